// The Havlena & Odeh curves: one point per eligible step (per selected step for the kinds with
// an influx term), and the slope-1 line of the kinds whose U comes from the aquifer data.
#include "analyses/havlena_odeh.h"

#include <cmath>
#include <memory>

#include "analyses/analysis_kinds.h"
#include "analyses/plane_fits.h"
#include "dataobjects/curve_obj.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/engine/calc_state.h"
#include "model/case/vorn_case.h"

namespace {

using vorn::analyses::CHavlenaOdehKind;
using vorn::analyses::HOLine;
using vorn::model::HasValue;
using vorn::model::kNoValue;

const CHavlenaOdehKind* RowOf(int kind) {
  const CHavlenaOdehKind* row = vorn::analyses::FindHavlenaOdehKind(kind);
  // A kind outside the table is a programming error of the maker; the first row keeps the
  // object usable.
  return row != nullptr ? row : &vorn::analyses::HavlenaOdehKinds().front();
}

}  // namespace

CHavlenaOdehAnalysis::CHavlenaOdehAnalysis(CVornCase* vornCase, int kind) : CApparentOHIP(vornCase), m_pRow(RowOf(kind)) {
  SetAnalysisType(m_pRow->kind);
}

int CHavlenaOdehAnalysis::GetXAxisTitleId(int) const { return static_cast<int>(m_pRow->xTitleId); }

int CHavlenaOdehAnalysis::GetYAxisTitleId() const { return static_cast<int>(m_pRow->yTitleId); }

void CHavlenaOdehAnalysis::StoreInflux() {
  CVornCase& vornCase = *GetCase();
  // The sums read the pressure history's selection and the bottom-water tables.
  vorn::model::CCalculationBracket bracket(vornCase);
  StoreInfluxSums(EPlotted::kSelected);
  if (m_pRow->line != HOLine::knownInflux) return;
  const double u = vorn::model::GetAquiferU(vornCase, 0);
  for (int i = 0; i < GetStepCount(); ++i) {
    CApparentOHIPStep& step = *GetWritableStep(i);
    if (step.eligible == 0 || step.selected == 0) continue;
    step.We = (HasValue(u) && HasValue(step.influxSum)) ? u * step.influxSum : kNoValue;
  }
}

void CHavlenaOdehAnalysis::CalculateCurve(CCurveObj* curve, CGraphAnnotation* labels) {
  const CHavlenaOdehKind& row = *m_pRow;
  CalculateSteps(row.kind, row.includeFirst, row.includeAtPi);
  if (GetCase() == nullptr) return;
  if (row.UsesInflux()) StoreInflux();
  FillCurveFromSteps(curve, labels, static_cast<int>(row.plotTitleId),
                     row.PlotsDeselected() ? EPlotted::kEligible : EPlotted::kSelected,
                     [&row](const CApparentOHIPStep& step) { return vorn::analyses::HavlenaOdehPoint(row, step); });
  if (curve != nullptr && row.FitsItself()) FitSlopeOne(*curve);
}

void CHavlenaOdehAnalysis::FitSlopeOne(const CCurveObj& curve) {
  CLinearFitUnknownSigmaPlaneIntercept fit(1);
  const Analysis::CVector none(0);
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    double x = 0.0;
    double y = 0.0;
    curve.GetCurveData(i, &x, &y);
    if (!HasValue(x) || !HasValue(y)) continue;
    fit.AddPoint(none, y - x);
  }
  if (!fit.Calculate()) return;
  // Points exactly on the line have no scatter, whatever their mean.
  const double error = fit.GetSigma() == 0.0 ? 0.0 : fit.GetCoefficientOfVariance() * 100.0;
  if (!std::isfinite(fit.GetIntercept()) || !std::isfinite(error)) return;
  SetLine(1.0, fit.GetIntercept(), error);
}

namespace {

template <vorn::model::EAnalysisKind... Kinds>
struct CHavlenaOdehMakers {
  CHavlenaOdehMakers() {
    (vorn::analyses::RegisterAnalysisKind(vorn::model::KindId(Kinds),
                                          [](CVornCase& vornCase, int) -> std::unique_ptr<CApparentOHIP> {
                                            return std::make_unique<THavlenaOdeh<Kinds>>(&vornCase);
                                          }),
     ...);
  }
};

using K = vorn::model::EAnalysisKind;
const CHavlenaOdehMakers<K::kOGIPHO, K::kOOIPHO, K::kOOIPHOMspec, K::kOHIPHO, K::kOGIPUHO, K::kOOIPUHO,
                         K::kOOIPUHOMspec, K::kOGIPHOUfromAqData, K::kOOIPHOUspec, K::kOOIPHOMspecUAqData>
    kMakers;

}  // namespace
