// The dimensionless water-influx functions and the pure terms of the influx sums.
#include "model/aquifer/influx_functions.h"

#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "model/common/numerics.h"

namespace vorn::model {
namespace {

constexpr double kPi = 3.141592654;
// The linear-aquifer series use this rounded pi.
constexpr double kLinearPi = 3.1416;

// Bessel functions of the first kind, also for negative arguments.
double BesselJ0(double x) { return std::cyl_bessel_j(0.0, std::fabs(x)); }
double BesselJ1(double x) { return x < 0.0 ? -std::cyl_bessel_j(1.0, -x) : std::cyl_bessel_j(1.0, x); }

// Fitted eigenvalue of a bounded radial aquifer as a function of rD.
struct EigenvalueFit {
  double b, c, d, e, f, g;
  double At(double rD) const {
    return b + c * 2.0 / (GuardedExp(rD) - GuardedExp(-rD)) + d * GuardedPow(rD, e) + f * GuardedPow(rD, g);
  }
};
constexpr EigenvalueFit kFirstEigenvalue{-0.00222107, -0.627638, 6.277915, -2.734405, 1.2708, -1.100417};
constexpr EigenvalueFit kSecondEigenvalue{-0.00796608, -1.85408, 18.71169, -2.758326, 4.829162, -1.009021};

// One decaying term of the bounded radial influx. The Bessel values are squared as they are:
// a negative J0 or J1 has a positive square, and the sum must reach (rD^2 - 1)/2.
double BoundedTerm(double beta, double tD, double rD) {
  const double beta2 = GuardedPow(beta, 2.0);
  const double j1 = BesselJ1(beta * rD);
  const double j0 = BesselJ0(beta);
  const double divisor = beta2 * (j0 * j0 - j1 * j1);
  if (IsZeroDivisor(divisor)) return 0.0;
  return 2.0 * GuardedExp(std::max(-beta2 * tD, -700.0)) * j1 * j1 / divisor;
}

}  // namespace

// The infinite radial aquifer of van Everdingen, A.F. and Hurst, W.: "The application of the
// Laplace transformation to flow problems in reservoirs", Trans. AIME 186 (1949); early and
// middle times by the fit of Edwardson, M.J. et al., JPT (April 1962).
double WD_radialInfinite(double tD) {
  if (tD < 0.01) return 2.0 * GuardedPow(tD / kPi, 0.5);
  if (tD < 200.0) {
    const double root = GuardedPow(tD, 0.5002034);
    return (1.129552 * root + 1.160436 * tD + 0.2642821 * GuardedPow(tD, 1.5) + 0.01131791 * GuardedPow(tD, 1.979139)) /
           (0.5900113 * root + 0.04589742 * tD + 1.0);
  }
  const double lnT = std::log(tD);
  return GuardedPow(10.0, 4.3989 + 0.43693 * lnT - 4.16078 * GuardedPow(lnT, 0.09));
}

double RadialBoundaryTime(double rD) {
  return 0.12368 * GuardedPow(rD, 2.25) - 0.606 * rD - 1.767 + 3.02 * GuardedPow(std::log(rD), 0.5);
}

// The bounded radial aquifer of van Everdingen and Hurst (1949): its first two decaying terms.
double WD_radialBounded(double tD, double rD) {
  return (GuardedPow(rD, 2.0) - 1.0) / 2.0 - BoundedTerm(kFirstEigenvalue.At(rD), tD, rD) -
         BoundedTerm(kSecondEigenvalue.At(rD), tD, rD);
}

double WD_radial(double tD, double rD) {
  if (rD < 2.0) {
    AfxMessageBox("Error - rD less than 2", MB_OK);
    return 0.0;
  }
  if (tD > kMaxRadialTD) {
    AfxMessageBox(" Error - tD greater than 2.0 E12", MB_OK);
    return 0.0;
  }
  if (RadialBoundaryTime(rD) > tD || rD > 25.0) return WD_radialInfinite(tD);
  return WD_radialBounded(tD, rD);
}

double WD_linearInfinite(double x) { return 2.0 * GuardedPow(x / kLinearPi, 0.5); }

double WD_linearBounded(double x, int boundary) {
  const double pi2 = kLinearPi * kLinearPi;
  if (boundary == kLinearConstantPressure) {
    if (x >= kLinearLateTime) return x + 1.0 / 3.0;
    double sum = 0.0;
    for (int j = 1; j <= 100; ++j) sum += GuardedExp(-pi2 * j * j * x) / (j * j);
    return x + 1.0 / 3.0 - 2.0 / pi2 * sum;
  }
  if (boundary == kLinearNoFlow) {
    if (x >= kLinearLateTime) return 1.0;
    double sum = 0.0;
    for (int j = 1; j <= 99; j += 2) sum += GuardedExp(-pi2 * j * j * x / 4.0) / (j * j);
    return 1.0 - 0.8105656782239715 * sum;
  }
  return 0.0;
}

double WD_linear(double x, int boundary) {
  return x <= kLinearInfiniteActingLimit ? WD_linearInfinite(x) : WD_linearBounded(x, boundary);
}

// Schilthuis, R.J.: "Active oil and reservoir energy", Trans. AIME 118 (1936).
double SchilthuisTerm(double initialPressure, double pressureI, double pressureJ, double elapsed) {
  return (initialPressure - (pressureJ + pressureI) / 2.0) * elapsed;
}

// Fetkovich, M.J.: "A simplified approach to water influx calculations - finite aquifer
// systems", JPT (July 1971).
double FetkovichAquiferPressure(double initialPressure, double influxSoFar, double initialEncroachable) {
  if (IsZeroDivisor(initialEncroachable)) return kNoValue;
  return (1.0 - influxSoFar / initialEncroachable) * initialPressure;
}

double FetkovichTerm(double initialPressure, double productivityIndex, double elapsed, double initialEncroachable,
                     double aquiferPressure, double pressureI, double pressureJ) {
  if (IsZeroDivisor(initialEncroachable) || IsZeroDivisor(initialPressure)) return kNoValue;
  const double decay = GuardedExp(-initialPressure * productivityIndex * elapsed / initialEncroachable);
  return (1.0 - decay) * initialEncroachable / initialPressure * (aquiferPressure - (pressureI + pressureJ) / 2.0);
}

}  // namespace vorn::model
