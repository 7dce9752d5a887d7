// The analysis base: lifetime, the line and the point selection.
#include "analyses/apparent_ohip.h"

#include <cstdlib>

#include "analyses/analysis_kinds.h"
#include "analyses/curve_fit.h"
#include "analyses/sensitivity_defaults.h"
#include "dataobjects/curve_obj.h"
#include "model/aquifer/aquifer_influx.h"
#include "graph/graph_annotation.h"
#include "model/common/collected_messages.h"
#include "model/plotdata/default_annotation.h"
#include "model/plotdata/plot_data.h"
#include "model/commands/case_analysis_commands.h"
#include "model/case/vorn_case.h"

CApparentOHIP::CApparentOHIP(CVornCase* vornCase)
    : m_pCase(vornCase), m_pSensitivity(std::make_unique<CSensitivityData>()) {
  ResetSensitivityDefaults();
}

void CApparentOHIP::ResetSensitivityDefaults() {
  if (m_pCase == nullptr) return;
  const CAquiferData& aquifer = m_pCase->GetAquiferData();
  vorn::analyses::SetSensitivityDefaults(*m_pCase, *m_pSensitivity, aquifer.GetFlowModel(), aquifer.GetGeometry());
}

CApparentOHIP::~CApparentOHIP() { ClearSteps(); }

BOOL CApparentOHIP::IsThroughOrigin() const { return vorn::analyses::IsThroughOriginKind(m_nKind) ? TRUE : FALSE; }

int CApparentOHIP::IsStepSelected(int i) const {
  const CApparentOHIPStep* step = GetStep(i);
  return step != nullptr ? step->selected : 0;
}

void CApparentOHIP::ClearSteps() {
  m_Steps.clear();
  SetLine(vorn::model::kNoValue, vorn::model::kNoValue, vorn::model::kNoValue);
}

const CApparentOHIPStep* CApparentOHIP::GetStep(int i) const {
  return i >= 0 && i < GetStepCount() ? m_Steps[static_cast<std::size_t>(i)].get() : nullptr;
}

CApparentOHIPStep* CApparentOHIP::GetWritableStep(int i) {
  return i >= 0 && i < GetStepCount() ? m_Steps[static_cast<std::size_t>(i)].get() : nullptr;
}

void CApparentOHIP::StoreInfluxSums(EPlotted which) {
  // Aquifer data that cannot give an influx say so once, not once a step.
  const vorn::model::CCollectedMessages messages;
  for (int i = 0; i < GetStepCount(); ++i) {
    CApparentOHIPStep& step = *GetWritableStep(i);
    if (step.eligible == 0 || (which == EPlotted::kSelected && step.selected == 0)) continue;
    step.influxSum = vorn::model::CalcWaterInflux(*GetCase(), GetAnalysisType(), i);
  }
}

void CApparentOHIP::SetCurveTitles(CCurveObj* curve, int titleId) const {
  ::SetCurveTitles(curve, titleId, GetXAxisTitleId(0), GetYAxisTitleId());
}

BOOL CApparentOHIP::FitLine(CCurveObj* curve, BOOL withIntercept) {
  return FitCurveLine(curve, m_dSlope, m_dIntercept, m_dError, withIntercept);
}

void CApparentOHIP::SetLine(double slope, double intercept, double error) {
  m_dSlope = slope;
  m_dIntercept = intercept;
  m_dError = error;
}

void CApparentOHIP::FillCurveFromSteps(CCurveObj* curve, CGraphAnnotation* labels, int titleId, EPlotted plotted,
                                      const StepPoint& point) const {
  if (curve == nullptr) return;
  curve->ResetCurveData(GetStepCount());
  SetCurveTitles(curve, titleId);
  // A curve calculated again names its points anew.
  if (labels != nullptr) labels->Clean();
  int j = 0;
  for (int i = 0; i < GetStepCount(); ++i) {
    const CApparentOHIPStep& step = *m_Steps[static_cast<std::size_t>(i)];
    if (!step.eligible || (plotted == EPlotted::kSelected && !step.selected)) continue;
    const DPOINT at = point(step);
    curve->SetCurvePoint(j, CURVEPOINT{static_cast<char>(step.selected ? 1 : 0), at.x, at.y});
    if (labels != nullptr) labels->InsertAt(j, CreateTextAnnotation(FormatString("%d", i).GetString(), at));
    ++j;
  }
  curve->SetNumPoints(j);
  curve->ScaleCurve();
}

void CApparentOHIP::StorePointSelection(CCurveObj* curve, CGraphAnnotation* labels) {
  StorePointSelection(m_nKind, m_pCase, curve, labels);
}

void CApparentOHIP::StorePointSelection(int kind, CVornCase* vornCase, const CCurveObj* curve,
                                        const CGraphAnnotation* labels) {
  if (vornCase == nullptr || labels == nullptr) return;
  CPressureArray& history = vornCase->GetPressureArray();
  for (int i = 0; i < labels->GetSize(); ++i) {
    const CText* label = labels->GetAt(i);
    if (label == nullptr) continue;
    // A label that names no entry of the history (a damaged or foreign text) changes nothing.
    CPressure* entry = history.GetAt(std::atoi(label->GetText()));
    if (entry == nullptr) continue;
    const int selected = curve != nullptr && i < curve->GetNumPoints() ? curve->GetPointFlag(i) : 0;
    entry->SetSelected(kind, selected != 0 ? 1 : 0);
  }
  vorn::model::ApplyPiOption(*vornCase);
}

namespace vorn::analyses {

CApparentOHIP* GetPlotAnalysis(const CApparentOHIPPlotData& data) { return dynamic_cast<CApparentOHIP*>(data.GetAnalysis()); }

CApparentOHIP* GetPlotAnalysis(const CSensitivityPlotData& data) { return dynamic_cast<CApparentOHIP*>(data.GetAnalysis()); }

}  // namespace vorn::analyses
