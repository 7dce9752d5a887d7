// Dranchuk, P.M. and Abou-Kassem, J.H.: "Calculation of Z factors for natural gases using
// equations of state", JCPT (July-Sept. 1975). Newton's method on z from z = 1; many pressures
// are solved eight side by side, each lane stopping where the one-pressure form stops.
#include "dak_zfactor.h"

#include <algorithm>
#include <cmath>

#include "dak_terms.h"
#include "lane_math.h"
#include "zfactor_iteration.h"

namespace quarlo {
namespace {

// One Newton step on z: the next iterate from the current one, for one pressure or a lane of them.
template <class V>
V DakNewtonStep(const DakTerms& k, double Tpr, double Tpr3, const V& Ppr, const V& current) {
  const V r = 0.27 * Ppr / (current * Tpr);
  const V r2 = GuardedSquare(r);
  const V r5 = r * GuardedSquare(r2);
  const V a = 0.721 * r2;
  const V e = GuardedExp(-a);
  const V F = current - (1.0 + k.R1 * r + k.R2 * r2 - k.R3 * r5 + 0.6134 * k.t3 * r2 * (1.0 + a) * e);
  const V dF = 1.0 + (k.R1 * r + 2.0 * k.R2 * r2 - 5.0 * k.R3 * r5) / current +
               (1.2268 * r2 / (Tpr3 * current)) * (1.0 + a - GuardedSquare(a)) * e;
  return current - F / dF;
}

}  // namespace

int DakZfactor(double Tpr, double Ppr, double& z) {
  const DakTerms k(Tpr);
  const double Tpr3 = GuardedPow(Tpr, 3);
  double current = 1.0;
  for (int step = 0; step < kMaxRootEvaluations; ++step) {
    const double next = DakNewtonStep(k, Tpr, Tpr3, Ppr, current);
    if (std::fabs(next - current) <= kTolerance) {
      z = next;
      return 0;
    }
    current = next;
  }
  z = 1.0;
  return 1;
}

int DakZfactors(double Tpr, std::span<const double> P, double Ppc, std::span<double> z) {
  const DakTerms k(Tpr);
  const double Tpr3 = GuardedPow(Tpr, 3);
  const std::size_t count = std::min(P.size(), z.size());
  int status = 0;
  for (std::size_t first = 0; first < count; first += kLaneCount) {
    // A short last group repeats its last pressure in the lanes beyond the end.
    Lanes pressure = Broadcast(0.0);
    for (int lane = 0; lane < kLaneCount; ++lane) pressure.Set(lane, P[std::min(first + lane, count - 1)]);
    const Lanes Ppr = pressure / Ppc;
    Lanes current = Broadcast(1.0);
    Lanes result = current;
    LaneMask converged{};
    for (int step = 0; step < kMaxRootEvaluations && !AllSet(converged); ++step) {
      const Lanes next = DakNewtonStep(k, Tpr, Tpr3, Ppr, current);
      const Lanes change = next - current;
      const LaneMask now = (change <= kTolerance) & (change >= -kTolerance);
      result = Choose(now & ~converged, next, result);
      converged = converged | now;
      current = next;
    }
    for (std::size_t i = first; i < std::min(first + kLaneCount, count); ++i) {
      z[i] = result[int(i - first)];
      if (status == 0 && !converged[int(i - first)]) status = 1;
    }
  }
  return status;
}

}  // namespace quarlo
