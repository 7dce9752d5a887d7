// The dimensionless water-influx functions and the pure terms of the influx sums.
#include "model/aquifer/influx_functions.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/messages.h"
#include "model/aquifer/radial_eigenvalues.h"
#include "model/common/numerics.h"

namespace vorn::model {
namespace {

constexpr double kPi = 3.141592654;
// The linear-aquifer series use this rounded pi.
constexpr double kLinearPi = 3.1416;

// Terms whose exponent is below -40 add nothing a double holds beside (rD^2 - 1)/2.
constexpr double kLargestDecayExponent = 40.0;

#include "model/aquifer/data/radial_infinite_table.inc"

// ln WD by the cubic through the four rows around ln tD (the first or last four at the ends):
// within 4e-7 of the exact WD (tools/radialinflux --check).
double RadialTableLookup(double tD) {
  constexpr int rows = int(std::size(kRadialLnWD));
  const double position = (std::log(tD) - kRadialFirstLnTime) / kRadialLnTimeStep;
  const int first = std::clamp(int(std::floor(position)) - 1, 0, rows - 4);
  const double u = position - first;
  const double* g = kRadialLnWD + first;
  const double lnWD = -g[0] * (u - 1.0) * (u - 2.0) * (u - 3.0) / 6.0 + g[1] * u * (u - 2.0) * (u - 3.0) / 2.0 -
                      g[2] * u * (u - 1.0) * (u - 3.0) / 2.0 + g[3] * u * (u - 1.0) * (u - 2.0) / 6.0;
  return std::exp(lnWD);
}

}  // namespace

// The infinite radial aquifer of van Everdingen, A.F. and Hurst, W.: "The application of the
// Laplace transformation to flow problems in reservoirs", Trans. AIME 186 (1949). The shortest
// times take the first four terms of the expansion of the Laplace-space solution
// K1(sqrt s) / (s^1.5 K0(sqrt s)) in powers of 1 / sqrt s (3e-6 below the exact WD at tD 0.01);
// from tD 0.01 on a table of that solution inverted numerically. The fit of Edwardson et al.
// and the long-time form it replaces were up to 0.1 % off near tD 1000, which showed as a step
// where a bounded aquifer's own form takes over.
double WD_radialInfinite(double tD) {
  if (!(tD > 0.0)) return 0.0;
  if (tD < kRadialShortTimeLimit) {
    return 2.0 * GuardedPow(tD / kPi, 0.5) + tD / 2.0 - GuardedPow(tD, 1.5) / (6.0 * std::sqrt(kPi)) + tD * tD / 16.0;
  }
  return RadialTableLookup(tD);
}

// Until then the outer boundary changes WD by less than 0.01 %.
double RadialBoundaryTime(double rD) { return GuardedPow(rD - 1.0, 2.0) / 12.0; }

// The sealed radial aquifer: its drained volume less its decay terms, each with its exact
// eigenvalue; from RadialBoundaryTime on a few terms reach full precision.
double WD_radialBounded(double tD, double rD) {
  if (!(tD > 0.0) || !(rD > 1.0)) return 0.0;
  const double drained = (GuardedPow(rD, 2.0) - 1.0) / 2.0;
  const double betaLimit = std::sqrt(kLargestDecayExponent / tD);
  double decay = 0.0;
  for (const CRadialDecayTerm& term : RadialDecayTerms(rD, betaLimit)) {
    if (term.beta > betaLimit) break;
    decay += term.weight * std::exp(-term.beta * term.beta * tD);
  }
  return drained - decay;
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
  if (tD < RadialBoundaryTime(rD)) return WD_radialInfinite(tD);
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
