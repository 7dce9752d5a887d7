// Dranchuk, P.M. and Abou-Kassem, J.H.: "Calculation of Z factors for natural gases using
// equations of state", JCPT (July-Sept. 1975). Newton's method on z from z = 1, for one
// pressure or eight side by side in the same operations. A result is taken only where it
// solves the equation: near the critical temperature the Newton steps shrink below the
// tolerance close to z = 0 while the residual is huge. A pressure whose iteration stops
// elsewhere is solved by bisection.
#include "dak_zfactor.h"

#include <algorithm>
#include <cmath>

#include "dak_terms.h"
#include "lane_math.h"
#include "zfactor_iteration.h"

namespace quarlo {
namespace {

// The equation's residual z - (right-hand side) and its slope in z.
template <class V>
struct DakEquation {
  V F, dF;
};

template <class V>
DakEquation<V> Evaluate(const DakTerms& k, double Tpr, double Tpr3, const V& Ppr, const V& current) {
  const V r = 0.27 * Ppr / (current * Tpr);
  const V r2 = GuardedSquare(r);
  const V r5 = r * GuardedSquare(r2);
  const V a = 0.721 * r2;
  const V e = SeriesExp(-a);
  return {current - (1.0 + k.R1 * r + k.R2 * r2 - k.R3 * r5 + 0.6134 * k.t3 * r2 * (1.0 + a) * e),
          1.0 + (k.R1 * r + 2.0 * k.R2 * r2 - 5.0 * k.R3 * r5) / current +
              (1.2268 * r2 / (Tpr3 * current)) * (1.0 + a - GuardedSquare(a)) * e};
}

// The residual is below -1 as z goes to 0 at a positive pressure (the r^5 term) and is z - 1
// as z grows: the bracket widens upwards until the residual turns positive, then downwards
// until it turns negative. 1 when no bracket is found (a pressure at or below zero).
int BisectDak(const DakTerms& k, double Tpr, double Tpr3, double Ppr, double& z) {
  const auto residual = [&](double v) { return Evaluate<double>(k, Tpr, Tpr3, Ppr, v).F; };
  if (!(Ppr > 0.0)) return 1;
  double hi = 1.0;
  for (int step = 0; step < 60 && !(residual(hi) > 0.0); ++step) hi *= 2.0;
  double lo = 0.5 * hi;
  for (int step = 0; step < 1100 && !(residual(lo) < 0.0); ++step) {
    hi = lo;
    lo *= 0.5;
  }
  if (!(residual(lo) < 0.0) || !(residual(hi) > 0.0)) return 1;
  z = BisectRoot(residual, lo, hi);
  return 0;
}

// Newton's method from z = 1: where the step first falls within the tolerance, the next
// iterate and the residual there (the step is small where the slope is huge, so the residual
// tells whether it is a root). Lanes that converge early keep iterating with their result kept.
template <class V, class Mask>
void Newton(const DakTerms& k, double Tpr, double Tpr3, const V& Ppr, V& result, V& residual, Mask& converged) {
  V current = Filled<V>(1.0);
  result = current;
  converged = Mask{};
  for (int step = 0; step < kMaxRootEvaluations && !AllSet(converged); ++step) {
    const DakEquation<V> at = Evaluate(k, Tpr, Tpr3, Ppr, current);
    const V next = current - at.F / at.dF;
    const V change = next - current;
    const Mask now = Mask((change <= kTolerance) & (change >= -kTolerance));
    result = Choose(AndNot(now, converged), next, result);
    converged = Mask(converged | now);
    current = next;
  }
  residual = Evaluate(k, Tpr, Tpr3, Ppr, result).F;
}

// The result where it solves the equation, else the bisected root (z = 1, status 1, without one).
int Finish(const DakTerms& k, double Tpr, double Tpr3, double Ppr, bool converged, double result, double residual,
           double& z) {
  if (converged && result > 0.0 && std::fabs(residual) <= kTolerance) {
    z = result;
    return 0;
  }
  z = 1.0;
  return BisectDak(k, Tpr, Tpr3, Ppr, z);
}

}  // namespace

int DakZfactor(double Tpr, double Ppr, double& z) {
  const DakTerms k(Tpr);
  const double Tpr3 = GuardedPow(Tpr, 3);
  double result = 1.0, residual = 1.0;
  bool converged = false;
  Newton(k, Tpr, Tpr3, Ppr, result, residual, converged);
  return Finish(k, Tpr, Tpr3, Ppr, converged, result, residual, z);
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
    Lanes result, residual;
    LaneMask converged;
    Newton(k, Tpr, Tpr3, Ppr, result, residual, converged);
    for (std::size_t i = first; i < std::min(first + kLaneCount, count); ++i) {
      const int lane = int(i - first);
      const int each = Finish(k, Tpr, Tpr3, Ppr[lane], converged[lane], result[lane], residual[lane], z[i]);
      if (status == 0) status = each;
    }
  }
  return status;
}

}  // namespace quarlo
