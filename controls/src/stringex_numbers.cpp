// CStringEx's numeric test and digit grouping.
#include <string>

#include "controls/double.h"
#include "controls/stringex.h"

namespace {

constexpr unsigned short kIntegerKind = 1;
constexpr unsigned short kScientificKind = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSignOrBlank(char c) { return c == ' ' || c == '-' || c == '+'; }

// Inserts a comma after every third digit of the whole part, reading from its end; signs and
// blanks are not digits and never get a comma before them. False on a second point.
bool GroupDigits(const std::string& text, std::string& grouped) {
  const std::size_t point = text.rfind('.');
  const std::size_t wholeEnd = point == std::string::npos ? text.size() : point;
  std::string reversed;
  reversed.reserve(text.size() + text.size() / 3);
  for (std::size_t i = text.size(); i > wholeEnd; --i) reversed += text[i - 1];
  int counted = 0;
  for (std::size_t i = wholeEnd; i > 0; --i) {
    const char c = text[i - 1];
    if (c == '.') return false;
    reversed += c;
    if (IsSignOrBlank(c)) continue;
    if (++counted == 3) {
      counted = 0;
      if (i > 1 && !IsSignOrBlank(text[i - 2])) reversed += ',';
    }
  }
  grouped.assign(reversed.rbegin(), reversed.rend());
  return true;
}

}  // namespace

BOOL CStringEx::IsNumeric(const char* text, unsigned short kind) {
  if (!text) return FALSE;
  bool digit = false, sign = false, point = false, exponent = false;
  for (const char* p = text; *p; ++p) {
    const char c = *p;
    if (IsDigit(c)) {
      digit = true;
    } else if (c == '+' || c == '-') {
      if (exponent ? sign : (digit || sign)) return FALSE;
      sign = true;
    } else if (c == '.') {
      if (point || kind == kIntegerKind || exponent) return FALSE;
      point = true;
    } else if (c == 'E' || c == 'e') {
      if (kind != kScientificKind || exponent || !digit) return FALSE;
      exponent = true;
      digit = false;
      sign = false;
    } else {
      return FALSE;
    }
  }
  return digit ? TRUE : FALSE;
}

BOOL CStringEx::IsNumeric(unsigned short kind) const { return IsNumeric(GetString(), kind); }

CStringEx& CStringEx::FormatWithCommas(int& error) {
  std::string grouped;
  error = GroupDigits(str(), grouped) ? 0 : 1;
  if (error == 0) str() = std::move(grouped);
  return *this;
}

CStringEx& CStringEx::FormatWithCommas(double value, int& error, int decimals) {
  if (decimals >= 0) {
    *this = CDouble::Format(value, decimals, 1, 0);
  } else {
    CString whole = CDouble::Format(value, 0, 1, 0);
    const int point = whole.Find('.');
    if (point >= 0) whole.Truncate(point);
    *this = whole;
  }
  return FormatWithCommas(error);
}

CString CStringEx::AddCommas(double value, int& error, int decimals) {
  CStringEx text;
  text.FormatWithCommas(value, error, decimals);
  return text;
}

CString CStringEx::AddCommas(const char* text, int& error) {
  CStringEx grouped(text);
  grouped.FormatWithCommas(error);
  return grouped;
}
