#pragma once
// How long the iterative Z-factor methods run, and when their iterations count as converged.

namespace quarlo {

// Residual evaluations Dranchuk-Purvis-Robinson may take.
inline constexpr int kMaxEvaluations = 25;
// Hall-Yarborough and Dranchuk-Abou-Kassem run on until they converge. Near the critical
// temperature (Tpr 1.02 to 1.08) their Newton iterations take up to 42 evaluations, and at
// most 54 (Hall-Yarborough) and 93 (Dranchuk-Abou-Kassem) from Tpr 1.0 to 4 and Ppr up to 30:
// only an iteration that keeps circling a root reaches this bound.
inline constexpr int kMaxRootEvaluations = 200;
inline constexpr double kTolerance = 0.0001;

}  // namespace quarlo
