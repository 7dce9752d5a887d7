#pragma once
// CStringEx: the system's string, a CString with the helpers every module uses: texts of the
// string tables by number, printf-style formatting, field readers, digit grouping, a numeric
// test and the one-line text form of a font record. It adds no data to CString.
#include "core/collections.h"
#include "core/cstring.h"
#include "core/logfont.h"
#include "core/wintypes.h"

class CStringEx : public CString {
 public:
  CStringEx() = default;
  CStringEx(const CStringEx& other) = default;
  CStringEx(const CString& other) : CString(other) {}
  CStringEx(char ch, int repeat) : CString(ch, repeat) {}
  CStringEx(const char* text) : CString(text) {}
  CStringEx(const char* text, int length) : CString(text, length) {}

  CStringEx& operator=(const CStringEx& other) = default;
  CStringEx& operator=(const CString& other);
  CStringEx& operator=(const char* text);
  CStringEx& operator=(char ch);
  CStringEx& operator+=(const CString& text);
  CStringEx& operator+=(const char* text);
  CStringEx& operator+=(char ch);

  // A number's decimal text replaces the string (=) or is appended (+=); a double is written
  // with six decimals and no exponent.
  CStringEx& operator=(unsigned char value);
  CStringEx& operator=(short value);
  CStringEx& operator=(unsigned short value);
  CStringEx& operator=(int value);
  CStringEx& operator=(unsigned int value);
  CStringEx& operator=(long value);
  CStringEx& operator=(unsigned long value);
  CStringEx& operator=(double value);
  CStringEx& operator+=(unsigned char value);
  CStringEx& operator+=(short value);
  CStringEx& operator+=(unsigned short value);
  CStringEx& operator+=(int value);
  CStringEx& operator+=(unsigned int value);
  CStringEx& operator+=(long value);
  CStringEx& operator+=(unsigned long value);
  CStringEx& operator+=(double value);

  // The text of string `id` of the string tables of the program and its libraries, in lookup
  // order (the current resource module first); empty when none holds it.
  static CStringEx LoadStringS(UINT id);
  // printf-style formatting with no length limit; %f, %e and %g give the system's number
  // texts (17 significant digits, halves away from zero, three-digit exponents).
  static CStringEx FormatS(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // Splits the text at any of the delimiter characters into `out` from index 0 on, skipping
  // empty fields; a text without a field stores one empty string. Elements of `out` beyond
  // those stored stay. Returns the size of `out`.
  static int Tokenize(CString text, CStringArray& out, const char* delimiters);
  int Tokenize(CStringArray& out, const char* delimiters) const;
  using CString::Tokenize;

  // Reads the field from `start` up to a delimiter (consumed; the end of the delimiter list
  // counts as one); with `skipLeading`, delimiters before the field's first character are
  // passed over. Returns the position after the field.
  static int csParseIt(const CString* source, CString* field, const char* delimiters, int start, int skipLeading);
  // The same on zero-terminated texts, always skipping leading delimiters. At the end of the
  // text it returns one past the terminating zero. `field` must hold the longest field.
  static int ParseIt(const char* source, char* field, const char* delimiters, int start);
  // Field `number` (from 1) of a text whose fields are separated by the whole string
  // `delimiter`; the delimiter's characters are removed from the field. Returns the field's
  // start (for later fields the position of the delimiter before them), or -1 with an empty
  // field when the text has fewer fields.
  static int ParseItem(const CString* source, CString* field, const char* delimiter, int number);
  // Skips the characters of `skip`, then reads up to a delimiter (consumed) or the end.
  static int csWSParseIt(const CString* source, CString* field, const char* skip, const char* delimiters, int start);

  // Kind 1: an integer; kind 3: a number that may have an exponent; other kinds: a decimal
  // number. An empty text is not numeric.
  static BOOL IsNumeric(const char* text, unsigned short kind);
  BOOL IsNumeric(unsigned short kind) const;

  // Groups the digits of the whole part with commas (1234567.891 gives 1,234,567.891). `error`
  // is 1, and the text unchanged, when the whole part holds a second '.'; else 0.
  CStringEx& FormatWithCommas(int& error);
  // The value with `decimals` decimals (rounded; negative decimals give a whole number), grouped.
  CStringEx& FormatWithCommas(double value, int& error, int decimals);
  static CString AddCommas(double value, int& error, int decimals);
  static CString AddCommas(const char* text, int& error);

  // A font record as one line: its fourteen members in order, separated by commas.
  static CString& FormatFromFont(const LOGFONT& font, CString& out);
  void FormatFromFont(const LOGFONT& font);
  // Reads that line back; false, and the record untouched, for a wrong field count, a field
  // that is not a number of its member's width, or a face name longer than 31 characters.
  static bool FormatToFont(const CString& text, LOGFONT& font);
  bool FormatToFont(LOGFONT& font) const;
};
