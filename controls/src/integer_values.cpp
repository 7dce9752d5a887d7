// Whole-number parsers: the wide types read the text, the narrow ones check their range on top.
#include <charconv>
#include <string_view>

#include "controls/integers.h"
#include "value_messages.h"

namespace {

namespace msg = kaldor::messages;

constexpr std::string_view kLongMinText = "-2147483648";
constexpr std::string_view kLongMaxText = "2147483647";
constexpr std::string_view kULongMaxText = "4294967295";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view AfterLeadingSpaces(const CString& text) {
  std::string_view rest = text.str();
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return rest;
}

// The limit test on the text itself: a longer text, or one of the same length that is greater
// in character order, is beyond the limit (so leading zeros count).
bool BeyondLimit(std::string_view number, std::string_view limit) {
  return number.size() > limit.size() || (number.size() == limit.size() && number > limit);
}

// Leading blanks are skipped and an empty rest reads as 0; otherwise `faultOf` judges the
// number text (an empty fault means none) and a sound text is converted.
template <class T, class FaultOf>
BOOL ReadWide(const CString& text, T& value, CString* message, FaultOf faultOf) {
  const std::string_view number = AfterLeadingSpaces(text);
  if (number.empty()) {
    value = 0;
    return TRUE;
  }
  const CString fault = faultOf(number);
  if (!fault.IsEmpty()) {
    if (message) *message = fault;
    return FALSE;
  }
  std::from_chars(number.data(), number.data() + number.size(), value);
  if (message) message->Empty();
  return TRUE;
}

// Digits with a '-' only in first place; the limit test replaces any other fault.
CString LongFault(std::string_view number) {
  CString fault;
  bool digits = false;
  for (std::size_t i = 0; i < number.size() && fault.IsEmpty(); ++i) {
    if (IsDigit(number[i])) {
      digits = true;
    } else if (number[i] == '-') {
      if (i != 0) fault = msg::kNegativeSignFirst;
    } else {
      fault = msg::kNonNumeric;
    }
  }
  // A lone sign is not a number.
  if (fault.IsEmpty() && !digits) fault = msg::kNonNumeric;
  if (number.front() == '-' && BeyondLimit(number, kLongMinText)) return msg::BelowMinimum(number, kLongMinText);
  if (number.front() != '-' && BeyondLimit(number, kLongMaxText)) return msg::AboveMaximum(number, kLongMaxText);
  return fault;
}

// Digits only; a leading '-' is below the minimum of 0.
CString ULongFault(std::string_view number) {
  CString fault;
  for (std::size_t i = 0; i < number.size() && fault.IsEmpty(); ++i) {
    if (!IsDigit(number[i]))
      fault = i == 0 && number[i] == '-' ? msg::BelowMinimum(number, "0") : CString(msg::kNonNumeric);
  }
  if (number.front() != '-' && BeyondLimit(number, kULongMaxText)) return msg::AboveMaximum(number, kULongMaxText);
  return fault;
}

template <class T>
CString DecimalText(T value) {
  char text[24];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return CString(text, static_cast<int>(end - text));
}

struct NarrowRange {
  long long minimum;
  long long maximum;
  const char* minimumText;
  const char* maximumText;
  bool maximumOfText;  // "The value of %s" or "The value %s"
};

// A narrow type reads with its wide parser, whose message (the empty one of success
// included) passes through, then checks its own range; messages name the caller's text.
template <class WideParser, class Narrow>
BOOL ReadNarrow(const CString& text, Narrow& value, CString* message, const NarrowRange& range) {
  typename WideParser::value_type wide = 0;
  if (!WideParser::ValidateAndGet(text, wide, message)) return FALSE;
  const auto v = static_cast<long long>(wide);
  if (v < range.minimum) {
    if (message) *message = msg::BelowMinimum(text.str(), range.minimumText);
    return FALSE;
  }
  if (v > range.maximum) {
    if (message) *message = msg::AboveMaximum(text.str(), range.maximumText, range.maximumOfText);
    return FALSE;
  }
  value = static_cast<Narrow>(wide);
  return TRUE;
}

constexpr NarrowRange kByteRange{0, 255, "0", "255", true};
constexpr NarrowRange kShortRange{-32768, 32767, "-32768", "32767", true};
constexpr NarrowRange kUShortRange{0, 65535, "0", "65535", false};

}  // namespace

BOOL CLong::ValidateAndGet(const CString& text, LONG& value, CString* message) {
  return ReadWide(text, value, message, LongFault);
}

BOOL CULong::ValidateAndGet(const CString& text, ULONG& value, CString* message) {
  return ReadWide(text, value, message, ULongFault);
}

BOOL CShort::ValidateAndGet(const CString& text, SHORT& value, CString* message) {
  return ReadNarrow<CLong>(text, value, message, kShortRange);
}

BOOL CUShort::ValidateAndGet(const CString& text, USHORT& value, CString* message) {
  return ReadNarrow<CULong>(text, value, message, kUShortRange);
}

BOOL CByte::ValidateAndGet(const CString& text, BYTE& value, CString* message) {
  return ReadNarrow<CLong>(text, value, message, kByteRange);
}

CString CLong::Format(LONG value) { return DecimalText(value); }
CString CULong::Format(ULONG value) { return DecimalText(value); }
CString CShort::Format(SHORT value) { return DecimalText(value); }
CString CUShort::Format(USHORT value) { return DecimalText(value); }
CString CByte::Format(BYTE value) { return DecimalText(static_cast<unsigned>(value)); }
