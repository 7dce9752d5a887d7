#pragma once
// How long the iterative Z-factor methods run, when their iterations count as converged, and
// the bracketed bisection they fall back on where Newton's method stops on something that is
// not a root.
#include <cmath>

namespace quarlo {

// Residual evaluations Dranchuk-Purvis-Robinson may take.
inline constexpr int kMaxEvaluations = 25;
// Hall-Yarborough and Dranchuk-Abou-Kassem run on until they converge. Near the critical
// temperature (Tpr 1.02 to 1.08) their Newton iterations take up to 42 evaluations, and at
// most 54 (Hall-Yarborough) and 93 (Dranchuk-Abou-Kassem) from Tpr 1.0 to 4 and Ppr up to 30:
// only an iteration that keeps circling a root reaches this bound.
inline constexpr int kMaxRootEvaluations = 200;
inline constexpr double kTolerance = 0.0001;

// The root of f between lo and hi, where f(lo) < 0 < f(hi), halved down to a width the
// doubles around it can no longer split (at most 200 halvings).
template <class F>
double BisectRoot(F&& f, double lo, double hi) {
  for (int step = 0; step < 200; ++step) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    (f(mid) < 0.0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace quarlo
