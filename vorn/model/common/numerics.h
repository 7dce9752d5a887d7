#pragma once
// The case model's number rules: the no-value marker, the zero test for divisors and the
// guarded power and exponential.
#include <cfloat>
#include <cmath>

namespace vorn::model {

// Unset fields, missing inputs and quotients over a zero divisor; plots skip it.
inline constexpr double kNoValue = DBL_MIN;
// Entered data that the user left empty.
inline constexpr double kNotEntered = -1.0;

// A divisor counts as zero when adding it to 1,000,000 leaves 1,000,000.
inline bool IsZeroDivisor(double d) { return 1000000.0 + d == 1000000.0; }

// n / d, or the no-value marker when d counts as zero.
inline double Quotient(double n, double d) { return IsZeroDivisor(d) ? kNoValue : n / d; }

// A value that is not the no-value marker.
inline bool HasValue(double v) { return v != kNoValue; }
// a + b, without a value when either has none.
inline double SumOfValues(double a, double b) { return HasValue(a) && HasValue(b) ? a + b : kNoValue; }

// n / d, without a value when either has none or d counts as zero.
inline double QuotientOfValues(double n, double d) { return HasValue(n) && HasValue(d) ? Quotient(n, d) : kNoValue; }

inline bool IsNotEntered(double value) { return value == kNotEntered || value == kNoValue; }

inline double SafePow(double x, double y) { return x > 1e-200 ? std::pow(x, y) : 0.0; }
inline double SafeExp(double x) { return x > -300.0 ? std::exp(x) : 0.0; }

}  // namespace vorn::model
