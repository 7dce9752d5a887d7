#pragma once
// The case model's number rules: the shared no-value marker, zero test and guarded power and
// exponential (one definition for every layer, in core/no_value.h), and what the model adds:
// the not-entered marker and sums and quotients of values that may be missing.
#include "core/no_value.h"

namespace vorn::model {

using vorn::GuardedExp;
using vorn::GuardedPow;
using vorn::HasValue;
using vorn::IsZeroDivisor;
using vorn::kNoValue;
using vorn::Quotient;

// Entered data that the user left empty.
inline constexpr double kNotEntered = -1.0;

// a + b, a - b and a x b, without a value when either has none.
inline double SumOfValues(double a, double b) { return HasValue(a) && HasValue(b) ? a + b : kNoValue; }
inline double DifferenceOfValues(double a, double b) { return HasValue(a) && HasValue(b) ? a - b : kNoValue; }
inline double ProductOfValues(double a, double b) { return HasValue(a) && HasValue(b) ? a * b : kNoValue; }

// n / d, without a value when either has none or d counts as zero.
inline double QuotientOfValues(double n, double d) { return HasValue(n) && HasValue(d) ? Quotient(n, d) : kNoValue; }

inline bool IsNotEntered(double value) { return value == kNotEntered || !HasValue(value); }

}  // namespace vorn::model
