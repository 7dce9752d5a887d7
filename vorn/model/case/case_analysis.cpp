// The factory that makes a case's analysis objects while a file is read.
#include "model/case/case_analysis.h"

#include <utility>

namespace {

CaseAnalysisFactory& Factory() {
  static CaseAnalysisFactory factory;
  return factory;
}

}  // namespace

void SetCaseAnalysisFactory(CaseAnalysisFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<ICaseAnalysis> CreateCaseAnalysis(CVornCase& owner, int kind) {
  if (Factory()) {
    if (auto analysis = Factory()(owner, kind)) return analysis;
  }
  return std::make_unique<CStoredSensitivity>();
}
