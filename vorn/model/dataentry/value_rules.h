#pragma once
// The ranges of the numbers the data pages take, with one message per field that names it and
// says what it must be. A value that is missing or was no number breaks every rule, so a
// typed text that does not parse is refused with the same message as one out of range.
#include <limits>

#include "core/cstring.h"
#include "model/dataentry/page_commit.h"

namespace vorn::model {

struct CValueRule {
  const char* field;     // as the page labels it
  const char* what;      // "a fraction", "a pressure", "a number"
  double minimum;
  bool minimumAllowed;
  double maximum;        // infinity: no upper limit
  bool maximumAllowed;
  const char* unit = "";  // after the limits, with its blank: " psia"
};

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();
inline constexpr double kMaximumPressure = 30000.0;

// A fraction from 0 to 1 (Ev, Sgt and the residual saturations).
constexpr CValueRule FractionRule(const char* field) { return {field, "a fraction", 0.0, true, 1.0, true}; }
// A saturation that leaves room for the hydrocarbon: 0 to less than 1 (Swo, Swg, Sog).
constexpr CValueRule SaturationRule(const char* field) { return {field, "a fraction", 0.0, true, 1.0, false}; }
// A pressure above 0 up to 30000 psia.
constexpr CValueRule PressureRule(const char* field) {
  return {field, "a pressure", 0.0, false, kMaximumPressure, true, " psia"};
}

bool Holds(const CValueRule& rule, double value);
// "Sgt must be a fraction from 0 to 1.", "Swo must be a fraction of at least 0 and less than
// 1.", "Abandonment pressure must be a pressure above 0 and at most 30000 psia."
CString RuleMessage(const CValueRule& rule);
CPageCommit CheckValue(const CValueRule& rule, double value, int focusId);

}  // namespace vorn::model
