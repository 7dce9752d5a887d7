#pragma once
// What the two p/z options pages edit of a case: the regression choice ("Calculate OGIP",
// optionally forced through Pi/Zi, or "Calculate Initial Pressure") as the case's Pi option,
// the abandonment line, the water-out sweep values and the OGIP estimate; each value's range.
#include "model/dataentry/page_commit.h"

class CVornCase;

namespace vorn::model {

// The regression group of the p/z page: radio 0 "Calculate OGIP", 1 "Calculate Initial
// Pressure"; the force check "Force best-fit line through Pi/Zi".
struct CPoverZRegressionChoice {
  int radio = 0;
  int force = 0;

  bool operator==(const CPoverZRegressionChoice&) const = default;
};

// Pi option 0 gives radio 0 unforced, 1 radio 0 forced, 2 radio 1 forced; anything else is 0.
CPoverZRegressionChoice RegressionChoiceOf(int piOption);
// Radio 1 gives 2 whatever the check; else 1 with the check, 0 without.
int PiOptionOf(const CPoverZRegressionChoice& choice);

struct CPoverZOptions {
  CPoverZRegressionChoice regression;
  double abandonmentPressure = 0.0;
  int showAbandonmentLine = 0;
  int showUncorrected = 0;
};

struct CPoverZWaterOutOptions {
  double sgt = 0.0;
  double ev = 0.0;
  double ogipEstimate = 0.0;
  int useOGIPEstimate = 0;
  int showUncorrected = 0;
};

// The case's values as the pages open with them.
CPoverZOptions PoverZOptionsOf(const CVornCase& vornCase);
CPoverZWaterOutOptions PoverZWaterOutOptionsOf(const CVornCase& vornCase);

// The edits a refusal puts the focus on.
inline constexpr int kAbandonmentPressureEdit = 1081;
inline constexpr int kEvEdit = 1089;
inline constexpr int kSgtEdit = 1090;
inline constexpr int kOGIPEstimateEdit = 1034;

// Refused, with the field's message, unless the abandonment pressure is above 0 and at most
// 30000 psia; Ev and Sgt fractions from 0 to 1 and a typed estimated OGIP (while the minimum
// is not used) 0 or more. A value that is missing (a text that was no number) breaks its rule.
CPageCommit CheckPoverZOptions(const CPoverZOptions& options);
CPageCommit CheckPoverZWaterOutOptions(const CPoverZWaterOutOptions& options);

// Apply: every value checked first (a refusal writes nothing), then stored, the case marked
// changed, the Pi option carried into the first pressure entry's selection (p/z page), and the
// case's plots and reports told.
CPageCommit ApplyPoverZOptions(CVornCase& vornCase, const CPoverZOptions& options);
CPageCommit ApplyPoverZWaterOutOptions(CVornCase& vornCase, const CPoverZWaterOutOptions& options);

}  // namespace vorn::model
