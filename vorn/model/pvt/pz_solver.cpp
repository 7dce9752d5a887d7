// The p/Z solver.
#include "model/pvt/pz_solver.h"

#include <cmath>

#include "fluidprops/pvt_correlations.h"
#include "model/common/numerics.h"

namespace vorn::model {

double CRealFunctionGetZforP::Evaluate(double p) {
  double z = kNoValue;
  CPVTCorrelations::Zfactor(ZFAC_DRANCHUK_ABOU_KASSEM, m_dT, p, m_dTpc, m_dPpc, z);
  return m_dTarget - p / z;
}

bool FindPressureForPoverZ(CRealFunctionGetZforP& function, double& p) {
  p = kNoValue;
  const double target = function.GetTarget();
  double a = target;
  double b = target;
  // A residual that is not a number (no Z at all) never brackets anything.
  auto positive = [&](double x) { return function.Evaluate(x) > 0.0; };
  auto negative = [&](double x) { return function.Evaluate(x) < 0.0; };
  int steps = 0;
  if (positive(a)) {
    while (positive(b)) {
      if (++steps > kPoverZBracketSteps) return false;
      a = b;
      b *= 1.6;
    }
  } else {
    while (negative(a)) {
      if (++steps > kPoverZBracketSteps) return false;
      b = a;
      a *= 0.625;
    }
  }
  double root = kNoValue;
  if (!Analysis::FindZero_Brent(&function, a, b, 1e-13, root)) return false;
  p = root;
  return std::isfinite(root);
}

}  // namespace vorn::model
