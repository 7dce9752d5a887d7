// The eigenvalues of the sealed radial aquifer, found by scanning for sign changes of their
// equation and halving each bracket.
#include "model/aquifer/radial_eigenvalues.h"

#include <cmath>
#include <numbers>

namespace vorn::model {
namespace {

double J0(double x) { return std::cyl_bessel_j(0.0, x); }
double J1(double x) { return std::cyl_bessel_j(1.0, x); }

double Eigenfunction(double beta, double rD) {
  return J1(beta * rD) * std::cyl_neumann(0.0, beta) - std::cyl_neumann(1.0, beta * rD) * J0(beta);
}

double Bisect(double lo, double hi, double rD) {
  const bool lowPositive = Eigenfunction(lo, rD) > 0.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    if ((Eigenfunction(mid, rD) > 0.0) == lowPositive) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

struct CDecayTermCache {
  double rD = 0.0;
  // How far the scan has come, and the equation's value there.
  double scanned = 0.0;
  double valueThere = 0.0;
  std::vector<CRadialDecayTerm> terms;
};

}  // namespace

const std::vector<CRadialDecayTerm>& RadialDecayTerms(double rD, double betaLimit) {
  thread_local CDecayTermCache cache;
  // Roots lie about pi / (rD - 1) apart; sixteen looks between two never miss one.
  const double step = std::numbers::pi / (rD - 1.0) / 16.0;
  if (cache.rD != rD) {
    cache = CDecayTermCache();
    cache.rD = rD;
    cache.scanned = step / 2.0;  // the equation is positive near 0
    cache.valueThere = Eigenfunction(cache.scanned, rD);
  }
  while (cache.terms.empty() || cache.terms.back().beta < betaLimit) {
    const double next = cache.scanned + step;
    const double value = Eigenfunction(next, rD);
    if ((value > 0.0) != (cache.valueThere > 0.0)) {
      const double beta = Bisect(cache.scanned, next, rD);
      const double j1 = J1(beta * rD);
      const double j0 = J0(beta);
      cache.terms.push_back({beta, 2.0 * j1 * j1 / (beta * beta * (j0 * j0 - j1 * j1))});
    }
    cache.scanned = next;
    cache.valueThere = value;
  }
  return cache.terms;
}

}  // namespace vorn::model
