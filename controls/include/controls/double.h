#pragma once
// CDouble: the system's double parser and number formatter. Three values have fixed texts:
// no data (DBL_MIN) is "??", DBL_MAX is "+INF" and -DBL_MAX is "-INF"; a blank text reads as
// no data.
#include <charconv>
#include <string_view>
#include <system_error>

#include "core/cstring.h"
#include "core/wintypes.h"

class CDouble {
 public:
  CDouble() = default;
  CDouble(double value) : m_value(value) {}
  // The text's value; 0 when the text is not a number.
  CDouble(const CString& text);
  CDouble(const CDouble& other) = default;

  // Assignment gives the value only: the object keeps its decimals and rounding.
  CDouble& operator=(const CDouble& other) {
    m_value = other.m_value;
    return *this;
  }
  CDouble& operator=(double value) {
    m_value = value;
    return *this;
  }
  // The value of a number text; unchanged when the text is not one.
  CDouble& operator=(const CString& text);

  operator double() const { return m_value; }
  // Format with the object's decimals and rounding, fixed notation.
  operator CString() const;

  static BOOL Validate(const CString& text, CString* message);
  BOOL ValidateAndSet(const CString& text, CString* message);

  // Reads a number: leading blanks are skipped and commas dropped; the whole rest must be a
  // number (with an exponent only when `scientific` is nonzero) or one of the marker texts.
  // With `round` nonzero and `decimals` 0 or more the value is rounded to that many decimals.
  // On failure the message says why and `value` is not written.
  static BOOL ValidateAndGet(const CString& text, double& value, CString* message = nullptr, int decimals = -1,
                             int round = 0, int scientific = 0);

  // The number text. `decimals` 0 to 30 with `round` nonzero prints that many decimals,
  // rounded; otherwise the decimals follow the size of the value and are then cut to
  // `decimals` (0 or more), or, with -1, trailing zeros are dropped leaving the point ("5.").
  // `scientific` nonzero gives "1.235e+003". Decimals above 30 give "??". A fixed text that
  // would be longer than 255 characters is written in scientific notation instead.
  static CString Format(double value, int decimals = -1, int round = 0, int scientific = 0);
  static const char* Format(double value, CString& out, int decimals = -1, int round = 0, int scientific = 0);
  // `buffer` holds 256 characters; the text never needs more.
  static char* Format(double value, char* buffer, int decimals = -1, int round = 0, int scientific = 0);

  // Saved numbers: the shortest fixed text that reads back as the same double ("2." for whole
  // numbers, "0.1", "-0."), or "??", "+INF", "-INF". Not-a-number is saved as no data.
  static CString FormatExact(double value);
  // Reads what FormatExact (or any earlier writer of saved numbers) wrote: a fixed number
  // without exponent or a marker text; FALSE with a message otherwise.
  static BOOL ParseExact(const CString& text, double& value, CString* message = nullptr);
  // The same for a text viewed where it lies (a line in a read buffer). Inline, as a file is
  // read a number after another: saved numbers are plain fixed texts, taken straight when the
  // whole text is one; every other form (markers, commas, blanks, faults) goes to the full
  // reader.
  static BOOL ParseExactView(std::string_view text, double& value, CString* message = nullptr) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!text.empty() && (digit(text.front()) || text.front() == '-' || text.front() == '.') &&
        (digit(text.back()) || text.back() == '.')) {
      double parsed = 0.0;
      const char* end = text.data() + text.size();
      const auto [ptr, ec] = std::from_chars(text.data(), end, parsed, std::chars_format::fixed);
      if (ec == std::errc() && ptr == end) {
        value = parsed;
        if (message) message->Empty();
        return TRUE;
      }
    }
    return ValidateAndGet(CString(text), value, message, -1, 0, 0);
  }

  // The value rounded to `decimals` places, a half away from zero (-7.5 gives -8). The
  // marker values are returned as they are.
  static double RoundDouble(double value, double decimals);

 private:
  double m_value = 0.0;
  int m_round = 0;
  int m_decimals = -1;
};
