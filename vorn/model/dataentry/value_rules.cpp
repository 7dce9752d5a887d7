#include "model/dataentry/value_rules.h"

#include <cmath>

#include "core/no_value.h"

namespace vorn::model {

namespace {

CString Limit(double value) {
  CString text;
  text.Format("%g", value);
  return text;
}

}  // namespace

bool Holds(const CValueRule& rule, double value) {
  if (!vorn::HasValue(value) || !std::isfinite(value)) return false;
  const bool aboveMinimum = rule.minimumAllowed ? value >= rule.minimum : value > rule.minimum;
  const bool belowMaximum = rule.maximumAllowed ? value <= rule.maximum : value < rule.maximum;
  return aboveMinimum && belowMaximum;
}

CString RuleMessage(const CValueRule& rule) {
  const CString minimum = Limit(rule.minimum);
  CString range;
  if (rule.maximum == kNoLimit) {
    range.Format("%s %s", rule.minimumAllowed ? "of at least" : "above", minimum.GetString());
  } else if (rule.minimumAllowed && rule.maximumAllowed) {
    range.Format("from %s to %s", minimum.GetString(), Limit(rule.maximum).GetString());
  } else {
    range.Format("%s %s and %s %s", rule.minimumAllowed ? "of at least" : "above", minimum.GetString(),
                 rule.maximumAllowed ? "at most" : "less than", Limit(rule.maximum).GetString());
  }
  CString message;
  message.Format("%s must be %s %s%s.", rule.field, rule.what, range.GetString(), rule.unit);
  return message;
}

CPageCommit CheckValue(const CValueRule& rule, double value, int focusId) {
  return Holds(rule, value) ? CPageCommit::Done() : CPageCommit::Refused(RuleMessage(rule), focusId);
}

}  // namespace vorn::model
