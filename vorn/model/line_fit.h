#pragma once
// A least-squares straight line y = intercept + slope x, for data whose scatter gives its error.
#include <optional>
#include <span>

#include "archive/dpoint.h"

namespace vorn::model {

struct CFittedLine {
  double slope = 0.0;
  double intercept = 0.0;
  // The coefficient of variation of y about the line, in percent.
  double error = 0.0;
};

// No line from fewer than two points or from points that all share one x.
std::optional<CFittedLine> FitLineWithIntercept(std::span<const DPOINT> points);

}  // namespace vorn::model
