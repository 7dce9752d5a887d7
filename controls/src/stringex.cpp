// CStringEx: assignment, numeric texts, string tables and formatting.
#include "controls/stringex.h"

#include <charconv>
#include <cmath>
#include <cstdarg>

#include "core/resources.h"
#include "decimal_digits.h"
#include "printf_format.h"

namespace {

template <class T>
CString IntegerText(T value) {
  char text[24];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return CString(text, static_cast<int>(end - text));
}

// The "%f" text: six decimals, no exponent.
CString SixDecimals(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char text[kaldor::kFixedTextCapacity];
  const std::size_t length = kaldor::WriteFixed(value, 6, text);
  return CString(text, static_cast<int>(length));
}

}  // namespace

CStringEx& CStringEx::operator=(const CString& other) {
  CString::operator=(other.str());
  return *this;
}
CStringEx& CStringEx::operator=(const char* text) {
  CString::operator=(text);
  return *this;
}
CStringEx& CStringEx::operator=(char ch) {
  CString::operator=(ch);
  return *this;
}
CStringEx& CStringEx::operator+=(const CString& text) {
  CString::operator+=(text);
  return *this;
}
CStringEx& CStringEx::operator+=(const char* text) {
  CString::operator+=(text);
  return *this;
}
CStringEx& CStringEx::operator+=(char ch) {
  CString::operator+=(ch);
  return *this;
}

CStringEx& CStringEx::operator=(unsigned char value) { return *this = IntegerText(static_cast<unsigned>(value)); }
CStringEx& CStringEx::operator=(short value) { return *this = IntegerText(value); }
CStringEx& CStringEx::operator=(unsigned short value) { return *this = IntegerText(value); }
CStringEx& CStringEx::operator=(int value) { return *this = IntegerText(value); }
CStringEx& CStringEx::operator=(unsigned int value) { return *this = IntegerText(value); }
CStringEx& CStringEx::operator=(long value) { return *this = IntegerText(value); }
CStringEx& CStringEx::operator=(unsigned long value) { return *this = IntegerText(value); }
CStringEx& CStringEx::operator=(double value) { return *this = SixDecimals(value); }
CStringEx& CStringEx::operator+=(unsigned char value) { return *this += IntegerText(static_cast<unsigned>(value)); }
CStringEx& CStringEx::operator+=(short value) { return *this += IntegerText(value); }
CStringEx& CStringEx::operator+=(unsigned short value) { return *this += IntegerText(value); }
CStringEx& CStringEx::operator+=(int value) { return *this += IntegerText(value); }
CStringEx& CStringEx::operator+=(unsigned int value) { return *this += IntegerText(value); }
CStringEx& CStringEx::operator+=(long value) { return *this += IntegerText(value); }
CStringEx& CStringEx::operator+=(unsigned long value) { return *this += IntegerText(value); }
CStringEx& CStringEx::operator+=(double value) { return *this += SixDecimals(value); }

CStringEx CStringEx::LoadStringS(UINT id) {
  CString text;
  LoadResourceString(id, text);
  return text;
}

CStringEx CStringEx::FormatS(const char* format, ...) {
  va_list args;
  va_start(args, format);
  CStringEx out(CString(kaldor::FormatPrintf(format ? format : "", args)));
  va_end(args);
  return out;
}
