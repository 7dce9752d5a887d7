#pragma once
// A least-squares straight line y = intercept + slope x, for data whose scatter gives its error.
#include <optional>
#include <span>

#include "core/geometry.h"

namespace Analysis {
class CLinearFitUnknownSigma;
}

namespace vorn::model {

struct CFittedLine {
  double slope = 0.0;
  double intercept = 0.0;
  // The coefficient of variation of y about the line, in percent.
  double error = 0.0;
};

// The error of a calculated fit in percent: 0 for points exactly on it whatever their mean,
// else sigma over the size of the mean; no value when that is not a finite number.
double FitErrorPercent(const Analysis::CLinearFitUnknownSigma& fit);

// No line from fewer than two points or from points that all share one x.
std::optional<CFittedLine> FitLineWithIntercept(std::span<const DPOINT> points);

}  // namespace vorn::model
