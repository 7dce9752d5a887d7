#pragma once
// The temperature terms of the Dranchuk-Abou-Kassem equation, shared by its Z-factor solution
// and by the gas compressibility, which differentiates the same equation.
#include <cmath>

#include "fluidprops/pvt_math.h"

namespace quarlo {

struct DakTerms {
  double t;   // 1 / Tpr
  double t3;  // t^3
  double R1, R2, R3;

  explicit DakTerms(double Tpr) {
    t = std::fabs(Tpr) <= 1e-11 ? 0.0 : 1.0 / Tpr;
    t3 = GuardedPow(t, 3);
    R1 = 0.3265 - 1.07 * t - 0.5339 * t3 + 0.01569 * GuardedPow(t, 4) - 0.05165 * GuardedPow(t, 5);
    R2 = 0.5475 - 0.7361 * t + 0.1844 * GuardedPow(t, 2);
    R3 = 0.1056 * (-0.7361 * t + 0.1844 * GuardedPow(t, 2));
  }
};

}  // namespace quarlo
