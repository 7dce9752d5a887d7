#pragma once
// The guarded power and exponential that every fluid-property correlation takes: a base at or
// below 1e-200 (zero, a -1 that was never entered, a negative number) gives 0 rather than NaN,
// and an exponent at or below -300 gives 0 rather than an underflow.
#include <cmath>

namespace quarlo {

inline double GuardedPow(double x, double y) { return x > 1e-200 ? std::pow(x, y) : 0.0; }

inline double GuardedExp(double x) { return x > -300.0 ? std::exp(x) : 0.0; }

}  // namespace quarlo
