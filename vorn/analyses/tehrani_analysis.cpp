// The Tehrani regressions of the plane kinds and the curve and line of the kinds with U known.
#include "analyses/tehrani_analysis.h"

#include <vector>

#include "analyses/analysis_kinds.h"
#include "analyses/tehrani_plane_fit.h"
#include "dataobjects/curve_obj.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/engine/calc_state.h"
#include "model/case/vorn_case.h"

namespace {

using vorn::analyses::CTehraniKind;
using vorn::model::KindId;
using vorn::model::kNoValue;
using K = vorn::model::EAnalysisKind;

}  // namespace

CTehraniAnalysis::CTehraniAnalysis(CVornCase* vornCase, int kind)
    : CApparentOHIP(vornCase), m_pKind(vorn::analyses::FindTehraniKind(kind)) {
  SetAnalysisType(kind);
  ClearOwnResults();
}

UINT CTehraniAnalysis::GetPlotTitleId(int kind) {
  const CTehraniKind* row = vorn::analyses::FindTehraniKind(kind);
  return row != nullptr ? row->plotTitleId : 0;
}

int CTehraniAnalysis::GetXAxisTitleId(int) const {
  return m_pKind != nullptr ? static_cast<int>(m_pKind->xTitleId) : 0;
}

int CTehraniAnalysis::GetYAxisTitleId() const { return m_pKind != nullptr ? static_cast<int>(m_pKind->yTitleId) : 0; }

BOOL CTehraniAnalysis::UsesInflux() const { return m_pKind != nullptr && m_pKind->UsesInflux() ? TRUE : FALSE; }

void CTehraniAnalysis::ClearOwnResults() {
  m_dFittedU = kNoValue;
  m_dMRatio = kNoValue;
  m_dSecondCoefficient = kNoValue;
}

void CTehraniAnalysis::Calculate() {
  // The first entry is left out, entries at Pi stay; the line has no value until it is fitted.
  CalculateSteps(GetAnalysisType(), FALSE, TRUE);
  ClearOwnResults();
  if (GetCase() == nullptr) return;
  CVornCase& vornCase = *GetCase();
  vorn::model::CCalculationBracket bracket(vornCase);
  if (UsesInflux()) StoreInfluxSums(EPlotted::kEligible);
  if (m_pKind == nullptr || m_pKind->isLine) return;

  const double knownU = m_pKind->subtractsKnownInflux ? vorn::model::GetAquiferU(vornCase, 0) : 0.0;
  std::vector<const CApparentOHIPStep*> steps;
  for (int i = 0; i < GetStepCount(); ++i) steps.push_back(GetStep(i));
  const vorn::analyses::CTehraniPlaneResult result = vorn::analyses::FitTehraniPlane(*m_pKind, steps, knownU);
  // A failed fit leaves every result without a value, the G kept in the intercept included.
  m_dFittedU = result.fittedU;
  m_dSecondCoefficient = result.secondInPlace;
  m_dMRatio = result.mRatio;
  if (result.fitted) SetLine(result.inPlace, 0.0, result.error);
  if (m_pKind->findsMRatio) SetLine(GetSlope(), m_dSecondCoefficient, GetError());
}

void CTehraniLineAnalysis::CalculateCurve(CCurveObj* curve, CGraphAnnotation* labels) {
  CalculateSteps(GetAnalysisType(), FALSE, TRUE);
  ClearOwnResults();
  const CTehraniKind* row = Kind();
  if (curve == nullptr || GetCase() == nullptr || row == nullptr) return;
  // The influx sums read the pressure history's selection and the bottom-water tables.
  vorn::model::CCalculationBracket bracket(*GetCase());
  const double u = vorn::model::GetAquiferU(*GetCase(), 0);
  const EPlotted plotted = row->plotsDeselected ? EPlotted::kEligible : EPlotted::kSelected;
  StoreInfluxSums(plotted);
  FillCurveFromSteps(curve, labels, static_cast<int>(row->plotTitleId), plotted,
                     [row, u](const CApparentOHIPStep& step) {
                       return DPOINT{vorn::analyses::TehraniTermValue(row->terms[0], step),
                                     vorn::analyses::TehraniRegressedValue(*row, step, u)};
                     });
  FitLine(curve, FALSE);
}

namespace {

template <class Analysis>
std::unique_ptr<CApparentOHIP> Make(CVornCase& vornCase, int kind) {
  return std::make_unique<Analysis>(&vornCase, kind);
}

const vorn::analyses::CAnalysisKindRegistration kPlaneKinds({KindId(K::kOGIPUTehrani), KindId(K::kOHIPTehrani),
                                                             KindId(K::kOOIPUTehrani), KindId(K::kOOIPUTehraniMspec),
                                                             KindId(K::kOHIPTehraniUspec), KindId(K::kOHIPUTehrani)},
                                                            Make<CTehraniAnalysis>);
const vorn::analyses::CAnalysisKindRegistration kGasLine({KindId(K::kOGIPTehraniUspec)},
                                                         Make<COGIPTehraniUspecAnalysis>);
const vorn::analyses::CAnalysisKindRegistration kOilLine({KindId(K::kOOIPTehraniUspec)},
                                                         Make<COOIPTehraniUspecAnalysis>);
const vorn::analyses::CAnalysisKindRegistration kOilZoneLine({KindId(K::kOOIPTehraniMUspec)},
                                                             Make<COOIPTehraniMUspecAnalysis>);

}  // namespace
