#pragma once
// The guarded numerics that every fluid-property correlation takes (defined once for every
// layer): a power of a base at or below 1e-200 (zero, a -1 that was never entered, a negative
// number) is 0 rather than NaN, an exponential of an argument at or below -300 is 0, and a
// quotient by a divisor that counts as zero has no value (DBL_MIN) rather than being infinite.
#include "core/no_value.h"

namespace quarlo {

using vorn::GuardedExp;
using vorn::GuardedPow;
using vorn::HasValue;
using vorn::IsZeroDivisor;
using vorn::kNoValue;
using vorn::Quotient;

}  // namespace quarlo
