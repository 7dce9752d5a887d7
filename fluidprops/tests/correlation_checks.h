#pragma once
// Helpers of the correlation tests: relative comparison against values worked by a second
// transcription of the published formulas, and the test data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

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
  const char* folder = std::getenv("VORN_TEST_DATA");
  return std::string(folder != nullptr ? folder : "tests/data") + "/" + name;
}

// The reference transcriptions take plain powers where the base is positive at every chosen
// point; this guard stands for the library's at the few points where it is not.
inline double RefPow(double x, double y) { return x > 1e-200 ? std::pow(x, y) : 0.0; }

}  // namespace vorn::fluidprops::testing
