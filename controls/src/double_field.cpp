// Double fields: CDouble's parser with the field's decimals, rounding and notation, then the
// limits and the no-data rule.
#include <algorithm>
#include <array>
#include <string_view>

#include "check_messages.h"
#include "controls/value_fields.h"
#include "core/no_value.h"
#include "typing_rules.h"

namespace {

// The marker texts and every beginning of them, typed in capitals.
constexpr std::array<std::string_view, 11> kMarkerBeginnings = {"",   "?",   "+",   "-",    "??",  "+I",
                                                                "-I", "+IN", "-IN", "+INF", "-INF"};

bool IsMarkerBeginning(const CString& text) {
  return std::find(kMarkerBeginnings.begin(), kMarkerBeginnings.end(), std::string_view(text.str())) !=
         kMarkerBeginnings.end();
}

}  // namespace

CString CDoubleField::CheckEntry(const CString& name, const CString& text, double& value) const {
  CString message;
  double parsed = 0.0;
  // An exponent is read whatever notation the field shows, as the grid's cells read it: "1e308"
  // is that number (or out of the field's range), never the digits around a refused "e".
  const bool exponent = text.FindOneOf("eE") >= 0;
  if (!CDouble::ValidateAndGet(text, parsed, &message, m_nDecimalPlaces, m_bRound, m_bScientific || exponent)) {
    return message;
  }
  const bool hasMinimum = vorn::HasValue(m_dMinValue);
  const bool hasMaximum = m_dMaxValue != DBL_MAX;
  const bool outOfRange = (hasMinimum && parsed < m_dMinValue) || (hasMaximum && parsed > m_dMaxValue) ||
                          (!vorn::HasValue(parsed) && !m_bAllowNoData);
  if (outOfRange) {
    const CString minimum = CDouble::Format(m_dMinValue, -1, 0, 0);
    const CString maximum = CDouble::Format(m_dMaxValue, -1, 0, 0);
    return kaldor::OutOfRangeMessage(name, "value", hasMinimum ? &minimum : nullptr, hasMaximum ? &maximum : nullptr);
  }
  value = parsed;
  return CString();
}

BOOL CDoubleField::AcceptsWhileTyping(const CString& text) const {
  // Where no negative is allowed a minus sign is refused at once: "-" itself passes as "-0",
  // and every digit typed after it would then be refused.
  if (m_dMinValue != vorn::kNoValue && m_dMinValue >= 0.0 && kaldor::BeginsWithMinus(text)) return FALSE;
  CDoubleField widened = *this;
  kaldor::WidenToZero(widened.m_dMinValue, widened.m_dMaxValue, vorn::kNoValue, DBL_MAX);
  const auto accepts = [&widened](const CString& entry) {
    double ignored = 0.0;
    return widened.CheckEntry(CString(), entry, ignored).IsEmpty();
  };
  return IsMarkerBeginning(text) || kaldor::AcceptsAsBeginning(text, accepts);
}
