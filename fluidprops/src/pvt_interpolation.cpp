// Lagrange interpolation over a short run of table points, the lookup of every tabulated
// correlation (gas in water, surface tension, Lasater's gas fraction and oil weight).
#include <cstdlib>

#include "fluidprops/pvt_correlations.h"

int CPVTCorrelations::FLAGRN(const double x[], const double y[], double xv, int order, int n, double& result,
                             CString* /*message*/) {
  n = std::abs(n);
  if (n <= 0) return 0;
  if (n == 1) {
    result = y[0];
    return 0;
  }
  if (order > n - 1) order = n - 1;
  if (order < 1) order = 1;

  const bool ascending = x[0] < x[1];
  if (ascending ? xv <= x[0] : xv >= x[0]) {
    result = y[0];
    return 0;
  }
  if (ascending ? xv >= x[n - 1] : xv <= x[n - 1]) {
    result = y[n - 1];
    return 0;
  }
  int i = order;
  while (i < n - 1 && !(ascending ? xv < x[i] : xv > x[i])) ++i;

  const int first = i - order;
  for (int k = first; k <= i; ++k) {
    if (xv == x[k]) {
      result = y[k];
      return 0;
    }
  }
  double sum = 0.0;
  for (int k = first; k <= i; ++k) {
    double term = y[k];
    for (int j = first; j <= i; ++j) {
      if (j != k) term *= (xv - x[j]) / (x[k] - x[j]);
    }
    sum += term;
  }
  result = sum;
  return 0;
}
