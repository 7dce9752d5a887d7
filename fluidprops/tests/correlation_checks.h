#pragma once
// Helpers of the correlation tests: relative comparison against values worked by a second
// transcription of the published formulas, and the test data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "test_data.h"

namespace vorn::fluidprops::testing {

// Reference values are worked independently of the library; they must agree to 1e-9.
inline constexpr double kReferenceTolerance = 1e-9;

inline ::testing::AssertionResult RelativelyNear(double actual, double expected,
                                                 double tolerance = kReferenceTolerance) {
  const double scale = std::fabs(expected) > 1e-300 ? std::fabs(expected) : 1.0;
  if (std::isfinite(actual) && std::fabs(actual - expected) <= tolerance * scale) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "actual " << actual << " against " << expected << " (relative "
                                       << std::fabs(actual - expected) / scale << ", allowed " << tolerance << ")";
}

inline std::string TestDataPath(const std::string& name) {
  return TestDataFile(name);
}

// The reference transcriptions take plain powers where the base is positive at every chosen
// point; this guard stands for the library's at the few points where it is not.
inline double RefPow(double x, double y) { return x > 1e-200 ? std::pow(x, y) : 0.0; }

// Quadratic Lagrange interpolation through the three points ending at the first one past xv;
// the end values beyond the table.
inline double RefLagrange(const double* x, const double* y, int n, double xv) {
  const bool up = x[0] < x[1];
  if (up ? xv <= x[0] : xv >= x[0]) return y[0];
  if (up ? xv >= x[n - 1] : xv <= x[n - 1]) return y[n - 1];
  int i = 2;
  while (up ? !(xv < x[i]) : !(xv > x[i])) ++i;
  for (int k = i - 2; k <= i; ++k) {
    if (xv == x[k]) return y[k];
  }
  double sum = 0.0;
  for (int k = i - 2; k <= i; ++k) {
    double term = y[k];
    for (int j = i - 2; j <= i; ++j) {
      if (j != k) term = term * (xv - x[j]) / (x[k] - x[j]);
    }
    sum += term;
  }
  return sum;
}

}  // namespace vorn::fluidprops::testing
