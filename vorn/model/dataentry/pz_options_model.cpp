#include "model/dataentry/pz_options_model.h"

#include "model/case/vorn_case.h"
#include "model/commands/case_analysis_commands.h"
#include "model/dataentry/page_commit.h"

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

void ApplyPoverZOptions(CVornCase& vornCase, const CPoverZOptions& options) {
  vornCase.SetPiOption(PiOptionOf(options.regression));
  vornCase.SetAbandonmentPressure(options.abandonmentPressure);
  vornCase.SetShowAbandonmentLine(options.showAbandonmentLine);
  vornCase.SetShowUncorrectedPZ(options.showUncorrected);
  ApplyPiOption(vornCase);
  NoteCaseEdited(vornCase);
}

void ApplyPoverZWaterOutOptions(CVornCase& vornCase, const CPoverZWaterOutOptions& options) {
  vornCase.SetSgt(options.sgt);
  vornCase.SetEv(options.ev);
  vornCase.SetStoredOGIPEstimate(options.ogipEstimate);
  vornCase.SetUseOGIPEstimate(options.useOGIPEstimate);
  vornCase.SetShowUncorrectedPZ(options.showUncorrected);
  NoteCaseEdited(vornCase);
}

}  // namespace vorn::model
