#include "model/dataentry/pz_options_model.h"

#include "model/case/vorn_case.h"
#include "model/commands/case_analysis_commands.h"
#include "model/dataentry/page_commit.h"
#include "model/dataentry/value_rules.h"

namespace vorn::model {

namespace {

constexpr int kCalculateOGIP = 0;
constexpr int kCalculateInitialPressure = 1;
constexpr int kFreeFit = 0;

}  // namespace

CPoverZRegressionChoice RegressionChoiceOf(int piOption) {
  switch (piOption) {
    case CVornCase::kPiThroughInitial: return {kCalculateOGIP, 1};
    case CVornCase::kPiFromRegression: return {kCalculateInitialPressure, 1};
    default: return {kCalculateOGIP, 0};
  }
}

int PiOptionOf(const CPoverZRegressionChoice& choice) {
  if (choice.radio == kCalculateInitialPressure) return CVornCase::kPiFromRegression;
  return choice.force != 0 ? CVornCase::kPiThroughInitial : kFreeFit;
}

CPoverZOptions PoverZOptionsOf(const CVornCase& vornCase) {
  return {RegressionChoiceOf(vornCase.GetPiOption()), vornCase.GetAbandonmentPressure(),
          vornCase.GetShowAbandonmentLine(), vornCase.GetShowUncorrectedPZ()};
}

CPoverZWaterOutOptions PoverZWaterOutOptionsOf(const CVornCase& vornCase) {
  return {vornCase.GetSgt(), vornCase.GetEv(), vornCase.GetStoredOGIPEstimate(), vornCase.GetUseOGIPEstimate(),
          vornCase.GetShowUncorrectedPZ()};
}

CPageCommit CheckPoverZOptions(const CPoverZOptions& options) {
  return CheckValue(PressureRule("Abandonment pressure"), options.abandonmentPressure, kAbandonmentPressureEdit);
}

CPageCommit CheckPoverZWaterOutOptions(const CPoverZWaterOutOptions& options) {
  if (CPageCommit check = CheckValue(FractionRule("Ev"), options.ev, kEvEdit); !check.committed) return check;
  if (CPageCommit check = CheckValue(FractionRule("Sgt"), options.sgt, kSgtEdit); !check.committed) return check;
  // Typed only while the minimum is not used; 0 leaves the estimate to the program.
  if (options.useOGIPEstimate) return CPageCommit::Done();
  constexpr CValueRule kEstimate{"Est. OGIP", "a volume", 0.0, true, kNoLimit, false};
  return CheckValue(kEstimate, options.ogipEstimate, kOGIPEstimateEdit);
}

CPageCommit ApplyPoverZOptions(CVornCase& vornCase, const CPoverZOptions& options) {
  if (CPageCommit check = CheckPoverZOptions(options); !check.committed) return check;
  vornCase.SetPiOption(PiOptionOf(options.regression));
  vornCase.SetAbandonmentPressure(options.abandonmentPressure);
  vornCase.SetShowAbandonmentLine(options.showAbandonmentLine);
  vornCase.SetShowUncorrectedPZ(options.showUncorrected);
  ApplyPiOption(vornCase);
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

CPageCommit ApplyPoverZWaterOutOptions(CVornCase& vornCase, const CPoverZWaterOutOptions& options) {
  if (CPageCommit check = CheckPoverZWaterOutOptions(options); !check.committed) return check;
  vornCase.SetSgt(options.sgt);
  vornCase.SetEv(options.ev);
  vornCase.SetStoredOGIPEstimate(options.ogipEstimate);
  vornCase.SetUseOGIPEstimate(options.useOGIPEstimate);
  vornCase.SetShowUncorrectedPZ(options.showUncorrected);
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

}  // namespace vorn::model
