#pragma once
// The one rule for a value the user has not given: the no-value marker, or -1 (what the case
// and rock data hold until a value is entered). Pages and sheet checks all ask this.
#include "core/no_value.h"

namespace vorn::model {

constexpr bool IsMissing(double v) { return v == vorn::kNoValue || v == -1.0; }
// A pressure or temperature of 0 is no value either.
constexpr bool IsMissingOrZero(double v) { return IsMissing(v) || v == 0.0; }
// What an edit shows: the value, or the no-value marker (blank) for a missing one.
constexpr double ShownValue(double v) { return IsMissing(v) ? vorn::kNoValue : v; }

}  // namespace vorn::model
