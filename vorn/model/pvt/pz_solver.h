#pragma once
// The pressure at which p/Z reaches a given value, for a gas of given pseudo-critical
// properties (Z by Dranchuk-Abou-Kassem): a bracket grown from the target, then Brent.
#include "analysis/brent.h"

namespace vorn::model {

class CRealFunctionGetZforP final : public Analysis::CRealFunction {
 public:
  // Tpc in degrees R, T in degrees F; the standard pressure is kept but not used.
  CRealFunctionGetZforP(double tpc, double ppc, double t, double standardPressure, double targetPoverZ)
      : m_dTpc(tpc), m_dPpc(ppc), m_dT(t), m_dStandardPressure(standardPressure), m_dTarget(targetPoverZ) {}

  // target - p / Z(p).
  double Evaluate(double p) override;
  double GetTarget() const { return m_dTarget; }

 private:
  double m_dTpc;
  double m_dPpc;
  double m_dT;
  [[maybe_unused]] double m_dStandardPressure;
  double m_dTarget;
};

// The bracket grows by factors of 1.6 (up) or 0.625 (down) from the target until the residual
// changes sign, then Brent to 1e-13. A target whose residual never changes sign within the
// growth limit, or a failed solve, leaves p at no value (DBL_MIN). True when p was found.
inline constexpr int kPoverZBracketSteps = 200;
bool FindPressureForPoverZ(CRealFunctionGetZforP& function, double& p);

}  // namespace vorn::model
