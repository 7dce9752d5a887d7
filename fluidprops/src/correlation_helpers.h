#pragma once
// Small helpers shared by the correlation sources.
#include "fluidprops/pvt_correlations.h"

namespace quarlo {

// Specific gravity of a stock-tank oil (or condensate) of the given API gravity.
inline double OilSpecificGravity(double API) { return 141.5 / (API + 131.5); }

// The tables of the correlations are read by quadratic Lagrange interpolation, end values beyond them.
inline double InterpolateTable(const double* x, const double* y, int n, double xv) {
  double result = 0.0;
  CPVTCorrelations::FLAGRN(x, y, xv, 2, n, result, nullptr);
  return result;
}

}  // namespace quarlo
