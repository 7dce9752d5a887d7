#include "analyses/caret_analysis.h"

#include <memory>

#include "analyses/analysis_kinds.h"
#include "analyses/caret_terms.h"
#include "model/checks/project_kind.h"
#include "model/engine/calc_state.h"
#include "model/case/vorn_case.h"
#include "vorn_resources.h"

COHIPUCaret::COHIPUCaret(CVornCase* vornCase) : CApparentOHIP(vornCase) { SetAnalysisType(KindOfProject()); }

int COHIPUCaret::KindOfProject() {
  if (!vorn::model::IsBlackOilProject()) return kGasKind;
  return vorn::model::HasGasCapProject() ? kGasCapOilKind : kOilKind;
}

int COHIPUCaret::GetTitleId() { return vorn::model::IsBlackOilProject() ? IDS_CARET_OOIP_U : IDS_CARET_OGIP_U; }

int COHIPUCaret::GetXAxisTitleId(int) const { return IDS_ECARET; }

int COHIPUCaret::GetYAxisTitleId() const { return IDS_VOIDAGE; }

void COHIPUCaret::CalculateCurve(CCurveObj* curve, CGraphAnnotation* labels) {
  // A project whose fluid changed since the object was made gets the kind of its new fluid.
  SetAnalysisType(KindOfProject());
  CalculateSteps(GetAnalysisType(), FALSE, TRUE);
  if (GetCase() == nullptr) return;
  CVornCase& vornCase = *GetCase();
  // The influx sums read the pressure history's selection and the bottom-water tables.
  vorn::model::CCalculationBracket bracket(vornCase);
  StoreInfluxSums(EPlotted::kSelected);
  for (int i = 0; i < GetStepCount(); ++i) {
    CApparentOHIPStep& step = *GetWritableStep(i);
    if (step.eligible != 0 && step.selected != 0) step.analysisC = vorn::analyses::GetEcaretTerm(vornCase, step);
  }
  FillCurveFromSteps(curve, labels, GetTitleId(), EPlotted::kSelected,
                     [](const CApparentOHIPStep& step) { return DPOINT{step.analysisC, step.F}; });
}

double COHIPUCaret::GetCaretU() const {
  if (GetCase() == nullptr) return vorn::model::kNoValue;
  return vorn::analyses::GetCaretU(*GetCase(), GetSlope());
}

namespace {

const vorn::analyses::CAnalysisKindRegistration kCaretKinds(
    {COHIPUCaret::kGasKind, COHIPUCaret::kOilKind, COHIPUCaret::kGasCapOilKind},
    [](CVornCase& vornCase, int) -> std::unique_ptr<CApparentOHIP> { return std::make_unique<COHIPUCaret>(&vornCase); });

}  // namespace
