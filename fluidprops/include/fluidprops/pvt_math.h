#pragma once
// The guarded numerics that every fluid-property correlation takes: a power of a base at or
// below 1e-200 (zero, a -1 that was never entered, a negative number) is 0 rather than NaN,
// an exponential of an argument at or below -300 is 0, and a quotient by a divisor that
// counts as zero has no value (DBL_MIN) rather than being infinite.
#include <cfloat>
#include <cmath>

namespace quarlo {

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

inline double GuardedExp(double x) { return x > -300.0 ? std::exp(x) : 0.0; }

// No value, as everywhere in the fluid properties and the engine.
inline constexpr double kNoValue = DBL_MIN;

// A divisor counts as zero when adding it to a million leaves a million.
inline bool IsZeroDivisor(double d) { return 1000000.0 + d == 1000000.0; }

// numerator / divisor, or no value for a divisor that counts as zero.
inline double Quotient(double numerator, double divisor) {
  return IsZeroDivisor(divisor) ? kNoValue : numerator / divisor;
}

}  // namespace quarlo
