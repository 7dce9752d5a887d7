// CDouble's parser: the marker texts, then a whole-text number check and an exact conversion
// that does not depend on the locale.
#include <charconv>
#include <cmath>
#include <string>

#include "controls/double.h"
#include "core/no_value.h"
#include "decimal_digits.h"
#include "marker_values.h"
#include "value_messages.h"

namespace kaldor {

bool ReadMarkerText(std::string_view text, double& value) {
  struct Marker {
    std::string_view text;
    double value;
  };
  static constexpr Marker kMarkers[] = {
      {kNoDataText, vorn::kNoValue},         {kPlusInfinityText, DBL_MAX}, {"1.#INF", DBL_MAX},   {"1.#IND", DBL_MAX},
      {kMinusInfinityText, -DBL_MAX}, {"-1.#INF", -DBL_MAX},        {"-1.#IND", -DBL_MAX},
  };
  for (const Marker& s : kMarkers) {
    if (text == s.text) {
      value = s.value;
      return true;
    }
  }
  return false;
}

}  // namespace kaldor

namespace {

namespace msg = kaldor::messages;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// The value of a number too large or too small for a double: beyond the largest it is the
// largest (the text of values above any scale), below the smallest it is zero.
double OutOfRange(std::string_view mantissa, long long exponent, bool negative) {
  std::size_t i = 0;
  while (i < mantissa.size() && (mantissa[i] == '0' || mantissa[i] == '.')) ++i;
  const std::size_t point = mantissa.find('.');
  const long long pointAt = static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point);
  const long long firstDigitPlace = pointAt - static_cast<long long>(i) - (static_cast<long long>(i) < pointAt ? 1 : 0);
  const double magnitude = firstDigitPlace + exponent > 0 ? DBL_MAX : 0.0;
  return negative ? -magnitude : magnitude;
}

// True when the whole text is one number: [sign] digits [. [digits]] | [sign] . digits, then,
// when scientific, an optional exponent with at least one digit.
bool ReadWholeNumber(std::string_view s, bool scientific, double& value) {
  std::size_t i = 0;
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++i;
  const std::size_t mantissaStart = i;
  std::size_t end = SkipDigits(s, i);
  std::size_t digits = end - i;
  if (end < s.size() && s[end] == '.') {
    const std::size_t fractionEnd = SkipDigits(s, end + 1);
    digits += fractionEnd - end - 1;
    end = fractionEnd;
  }
  if (digits == 0) return false;
  const std::size_t mantissaEnd = end;
  long long exponent = 0;
  if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
    if (!scientific) return false;
    std::size_t e = end + 1;
    const bool negativeExponent = e < s.size() && s[e] == '-';
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    const std::size_t exponentEnd = SkipDigits(s, e);
    if (exponentEnd == e) return false;
    for (std::size_t k = e; k < exponentEnd && exponent < 100000; ++k) exponent = exponent * 10 + (s[k] - '0');
    if (negativeExponent) exponent = -exponent;
    end = exponentEnd;
  }
  if (end != s.size()) return false;

  // from_chars takes a '-' but no '+'.
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  const auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    value = OutOfRange(s.substr(mantissaStart, mantissaEnd - mantissaStart), exponent, negative);
    return true;
  }
  return ec == std::errc() && ptr == s.data() + s.size();
}

// The value of its own fixed text with that many decimals: the rounding of the shown number.
double RoundedAsShown(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  char text[kaldor::kFixedTextCapacity];
  const std::size_t length = kaldor::WriteFixed(value, std::min(decimals, kaldor::kMaxFixedDecimals), text);
  double rounded = value;
  std::from_chars(text, text + length, rounded, std::chars_format::fixed);
  return rounded;
}

}  // namespace

BOOL CDouble::ValidateAndGet(const CString& text, double& value, CString* message, int decimals, int round,
                             int scientific) {
  std::string_view rest = text.str();
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty()) {
    value = vorn::kNoValue;
    return TRUE;
  }
  if (kaldor::ReadMarkerText(rest, value)) return TRUE;

  std::string number;
  number.reserve(rest.size());
  for (char c : rest) {
    if (c != ',') number += c;
  }
  // Every character is checked and the last fault is the one reported.
  const char* fault = nullptr;
  bool point = false;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if (IsDigit(c)) continue;
    if (c == '+' || c == 'E' || c == 'e') {
      if (!scientific) fault = msg::kNonNumeric;
    } else if (c == '-') {
      if (i != 0 && !scientific) fault = msg::kNegativeSignFirst;
    } else if (c == '.') {
      if (point) fault = msg::kMoreThanOnePoint;
      point = true;
    } else {
      fault = msg::kNonNumeric;
    }
  }
  double parsed = 0.0;
  if (!fault && !ReadWholeNumber(number, scientific != 0, parsed)) fault = msg::kNonNumeric;
  if (fault) {
    if (message) *message = fault;
    return FALSE;
  }
  value = round != 0 && decimals >= 0 ? RoundedAsShown(parsed, decimals) : parsed;
  if (message) message->Empty();
  return TRUE;
}

BOOL CDouble::ParseExact(const CString& text, double& value, CString* message) {
  return ParseExactView(text.str(), value, message);
}

CDouble::CDouble(const CString& text) { ValidateAndGet(text, m_value, nullptr, m_decimals, m_round, 0); }

CDouble& CDouble::operator=(const CString& text) {
  ValidateAndSet(text, nullptr);
  return *this;
}

BOOL CDouble::Validate(const CString& text, CString* message) {
  double ignored = 0.0;
  return ValidateAndGet(text, ignored, message, -1, 0, 0);
}

BOOL CDouble::ValidateAndSet(const CString& text, CString* message) {
  return ValidateAndGet(text, m_value, message, m_decimals, m_round, 0);
}

double CDouble::RoundDouble(double value, double decimals) {
  if (!kaldor::MarkerText(value).empty() || !std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  double whole = 0.0;
  const double fraction = std::modf(value, &whole);
  const double scaled = fraction * scale;
  // Nothing left to round when the scale is lost or the fraction already has no more places.
  constexpr double kExactWholeNumbers = 4503599627370496.0;  // 2^52
  if (scale == 0.0 || !std::isfinite(scaled) || std::fabs(scaled) >= kExactWholeNumbers) return value;
  const double places = std::trunc(scaled + (fraction < 0.0 ? -0.5 : 0.5));
  return whole + places / scale;
}
