#pragma once
// The number rules every computing layer shares: the no-value marker, the zero test for
// divisors, and the guarded power and exponential that give 0 where the plain functions would
// give NaN or underflow.
#include <cfloat>
#include <cmath>

namespace vorn {

// No value in a double: unset fields, missing inputs, quotients over a zero divisor. Plots skip
// it, number texts show it as "??" and files never store it as a number.
inline constexpr double kNoValue = DBL_MIN;

// A value that is not the no-value marker.
constexpr bool HasValue(double v) { return v != kNoValue; }

// A divisor counts as zero when adding it to 1,000,000 leaves 1,000,000.
inline bool IsZeroDivisor(double d) { return 1000000.0 + d == 1000000.0; }

// n / d, or the no-value marker when d counts as zero.
inline double Quotient(double n, double d) { return IsZeroDivisor(d) ? kNoValue : n / d; }

// x to the power y; 0 for a base at or below 1e-200 (zero, a -1 never entered, a negative
// number) rather than NaN.
inline double GuardedPow(double x, double y) { return x > 1e-200 ? std::pow(x, y) : 0.0; }

// The same for a whole-number exponent, by multiplication (the hot loops of the Z factor).
inline double GuardedPow(double x, int n) {
  if (!(x > 1e-200)) return 0.0;
  const bool invert = n < 0;
  unsigned k = invert ? unsigned(-n) : unsigned(n);
  double result = 1.0;
  double base = x;
  while (k != 0) {
    if (k & 1u) result *= base;
    base *= base;
    k >>= 1;
  }
  return invert ? 1.0 / result : result;
}

// e to the x; 0 for an argument at or below -300.
inline double GuardedExp(double x) { return x > -300.0 ? std::exp(x) : 0.0; }

}  // namespace vorn
