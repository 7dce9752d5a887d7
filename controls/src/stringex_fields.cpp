// CStringEx's field readers.
#include <cstring>
#include <string_view>

#include "controls/stringex.h"

namespace {

// A delimiter list also ends at its zero, which counts as a delimiter.
bool IsDelimiter(char c, const char* delimiters) { return c == '\0' || (delimiters && std::strchr(delimiters, c)); }
bool IsListed(char c, const char* characters) { return c != '\0' && characters && std::strchr(characters, c); }

}  // namespace

int CStringEx::Tokenize(CString text, CStringArray& out, const char* delimiters) {
  const std::string_view all = text.str();
  int stored = 0;
  std::size_t i = 0;
  while (i < all.size()) {
    while (i < all.size() && IsListed(all[i], delimiters)) ++i;
    const std::size_t start = i;
    while (i < all.size() && !IsListed(all[i], delimiters)) ++i;
    if (i > start) out.SetAtGrow(stored++, CString(all.substr(start, i - start)));
  }
  if (stored == 0) out.SetAtGrow(0, CString());
  return out.GetSize();
}

int CStringEx::Tokenize(CStringArray& out, const char* delimiters) const { return Tokenize(*this, out, delimiters); }

int CStringEx::csParseIt(const CString* source, CString* field, const char* delimiters, int start, int skipLeading) {
  field->Empty();
  const int length = source->GetLength();
  if (start < 0 || start >= length) return start;
  const char* text = source->GetString();
  int i = start;
  for (; i < length; ++i) {
    if (!IsDelimiter(text[i], delimiters)) {
      *field += text[i];
    } else if (!skipLeading || !field->IsEmpty()) {
      return i + 1;
    }
  }
  return length;
}

int CStringEx::ParseIt(const char* source, char* field, const char* delimiters, int start) {
  field[0] = '\0';
  const int length = static_cast<int>(std::strlen(source));
  // Past the terminating zero there is nothing left to read.
  if (start < 0 || start > length) return start;
  int copied = 0;
  int i = start;
  for (;; ++i) {
    const char c = source[i];
    if (IsDelimiter(c, delimiters)) {
      if (c == '\0' || copied > 0) break;
      continue;
    }
    field[copied++] = c;
  }
  field[copied] = '\0';
  return i + 1;
}

int CStringEx::ParseItem(const CString* source, CString* field, const char* delimiter, int number) {
  field->Empty();
  if (number < 1 || !delimiter || !*delimiter) {
    if (number == 1) *field = *source;
    return number == 1 ? 0 : -1;
  }
  int start = 0;
  for (int n = 1; n < number; ++n) {
    start = source->Find(delimiter, start + 1);
    // Fewer fields than asked for: an empty field rather than a search from a wrong place.
    if (start < 0) return -1;
  }
  const int end = source->Find(delimiter, start + 1);
  CString copied = end < 0 ? source->Mid(start) : source->Mid(start, end - start);
  for (const char* d = delimiter; *d; ++d) copied.Remove(*d);
  *field = copied;
  return start;
}

int CStringEx::csWSParseIt(const CString* source, CString* field, const char* skip, const char* delimiters, int start) {
  field->Empty();
  const int length = source->GetLength();
  if (start < 0 || start >= length) return start;
  const char* text = source->GetString();
  int i = start;
  while (i < length && IsListed(text[i], skip)) ++i;
  for (; i < length; ++i) {
    if (IsDelimiter(text[i], delimiters)) return i + 1;
    *field += text[i];
  }
  return length;
}
