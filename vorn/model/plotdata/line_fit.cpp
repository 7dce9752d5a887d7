#include "model/plotdata/line_fit.h"

#include <cmath>

#include "analysis/linear_fit.h"
#include "model/common/numerics.h"

namespace vorn::model {
namespace {

// The basis (1, x): parameter 0 is the intercept, parameter 1 the slope.
class CInterceptLineFit final : public Analysis::TLinearFitUnknownSigma<double> {
 public:
  CInterceptLineFit() : TLinearFitUnknownSigma(2) {}
  Analysis::CVector GetBasis(double x) override {
    Analysis::CVector basis(2);
    basis[0] = 1.0;
    basis[1] = x;
    return basis;
  }
  double GetIntercept() const { return GetParameter(0); }
  double GetSlope() const { return GetParameter(1); }
};

}  // namespace

double FitErrorPercent(const Analysis::CLinearFitUnknownSigma& fit) {
  if (fit.GetSigma() == 0.0) return 0.0;
  const double error = fit.GetCoefficientOfVariance() * 100.0;
  return std::isfinite(error) ? error : kNoValue;
}

std::optional<CFittedLine> FitLineWithIntercept(std::span<const DPOINT> points) {
  CInterceptLineFit fit;
  for (const DPOINT& p : points) fit.AddPoint(p.x, p.y);
  if (!fit.Calculate()) return std::nullopt;
  return CFittedLine{fit.GetSlope(), fit.GetIntercept(), FitErrorPercent(fit)};
}

}  // namespace vorn::model
