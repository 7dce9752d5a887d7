// The p/z curves, the water-out line, the fits by Pi option and the Pi iteration.
#include "analyses/pz_analysis.h"

#include <cmath>
#include <memory>

#include "analyses/analysis_kinds.h"
#include "analyses/curve_fit.h"
#include "analyses/plane_fits.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_case.h"
#include "model/common/numerics.h"
#include "model/engine/gas_in_place.h"
#include "model/plotdata/line_fit.h"
#include "vorn_resources.h"

namespace {

using vorn::model::HasValue;
using vorn::model::kNoValue;
using vorn::model::QuotientOfValues;

// The relative move of the Pi estimate below which it has settled.
constexpr double kPiTolerance = 0.00001;
constexpr int kWaterOutSteps = 50;

double PoverZ(const CApparentOHIPStep& step) { return QuotientOfValues(step.pressure, step.Z); }

double CorrectedPoverZ(const CApparentOHIPStep& step) {
  const double pz = PoverZ(step);
  return HasValue(pz) && HasValue(step.analysisA) ? (1.0 - step.analysisA) * pz : kNoValue;
}

bool IsUsablePressure(double p) { return HasValue(p) && std::isfinite(p) && p > 0.0; }

}  // namespace

COGIPPoverZ::COGIPPoverZ(CVornCase* vornCase, int kind) : CApparentOHIP(vornCase) {
  SetAnalysisType(kind == kWaterOutKind ? kWaterOutKind : kFitKind);
}

int COGIPPoverZ::GetTitleId() { return IDS_P_Z_VS_GP_OGIP; }

int COGIPPoverZ::GetXAxisTitleId(int) const { return IDS_GP; }

int COGIPPoverZ::GetYAxisTitleId() const { return IDS_PZ_OR_CORRECTED_PZ; }

void COGIPPoverZ::ResetPi() {
  m_dPiEstimate = GetCase() != nullptr ? GetCase()->GetReservoirData().GetInitialPressure() : 0.0;
  m_dPreviousPiEstimate = m_dPiEstimate;
  m_bPiFitted = false;
}

void COGIPPoverZ::CalculateCurves(CCurveObj* pz, CCurveObj* corrected, CCurveObj* waterOut, CGraphAnnotation* labels) {
  CalculateSteps(GetAnalysisType(), TRUE, TRUE);
  if (GetCase() == nullptr) return;
  for (int i = 0; i < GetStepCount(); ++i) {
    CApparentOHIPStep& step = *GetWritableStep(i);
    if (step.eligible != 0)
      step.analysisA = vorn::model::GetGasZoneExpansion(*GetCase(), step.pressure, m_dPiEstimate);
  }
  FillCurveFromSteps(pz, nullptr, IDS_PZ, EPlotted::kEligible,
                     [](const CApparentOHIPStep& step) { return DPOINT{step.Gt, PoverZ(step)}; });
  ::SetCurveTitles(pz, IDS_PZ, IDS_GP, IDS_PZ);
  FillCurveFromSteps(corrected, labels, IDS_CORRECTED_PZ, EPlotted::kEligible,
                     [](const CApparentOHIPStep& step) { return DPOINT{step.Gt, CorrectedPoverZ(step)}; });
  ::SetCurveTitles(corrected, IDS_CORRECTED_PZ, IDS_GP, IDS_CORRECTED_PZ);
  if (waterOut != nullptr) FillWaterOutLine(*waterOut);
}

void COGIPPoverZ::FillWaterOutLine(CCurveObj& waterOut) const {
  CVornCase& vornCase = *GetCase();
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  const double pzi = QuotientOfValues(pi, vornCase.GetPVTData().GetZ(pi));
  const double delta = QuotientOfValues(pzi, kWaterOutSteps);
  const double g = vorn::model::GetOGIPEstimate(vornCase, 0);
  const CApparentOHIPStep* first = GetStep(0);
  const CURVEPOINT start{1, first != nullptr ? first->Gt : kNoValue, first != nullptr ? PoverZ(*first) : kNoValue};
  waterOut.ResetCurveData(kWaterOutPoints);
  waterOut.SetCurvePoint(0, start);
  for (int i = 1; i <= kWaterOutSteps; ++i) {
    double y = kNoValue;
    if (i == kWaterOutSteps)
      y = 0.0;
    else if (HasValue(delta))
      y = pzi - (i - 1) * delta;
    const double x = HasValue(y) ? vorn::model::GetWaterDriveGp(vornCase, g, pzi, y) : kNoValue;
    waterOut.SetCurvePoint(i, CURVEPOINT{1, x, y});
  }
  waterOut.SetCurvePoint(kWaterOutPoints - 1, start);
  waterOut.SetNumPoints(kWaterOutPoints);
  waterOut.ScaleCurve();
}

BOOL COGIPPoverZ::FitLine(CCurveObj* corrected) {
  CVornCase* vornCase = GetCase();
  if (vornCase == nullptr || corrected == nullptr) {
    SetLine(kNoValue, kNoValue, kNoValue);
    return FALSE;
  }
  const int option = vornCase->GetPiOption();
  if (option == CVornCase::kPiThroughInitial) return FitThroughFirstPoint(*corrected);
  const BOOL fitted = CApparentOHIP::FitLine(corrected, TRUE);
  if (option != CVornCase::kPiFromRegression) return fitted;
  // The estimate moves only to a pressure a fit produced; a failed fit or inversion ends the
  // iteration and leaves no found Pi.
  m_dPreviousPiEstimate = m_dPiEstimate;
  m_bPiFitted = false;
  if (!fitted) return FALSE;
  const double p = vornCase->GetPVTData().GetPressureForPoverZ(GetIntercept());
  if (!IsUsablePressure(p)) return fitted;
  m_dPiEstimate = p;
  m_bPiFitted = true;
  return fitted;
}

BOOL COGIPPoverZ::FitThroughFirstPoint(const CCurveObj& corrected) {
  SetLine(kNoValue, kNoValue, kNoValue);
  if (corrected.GetNumPoints() < 1) return FALSE;
  // y0 is the first point's, selected or not: the line always passes through it at Gp = 0.
  double x0 = 0.0;
  double y0 = 0.0;
  corrected.GetCurveData(0, &x0, &y0);
  if (!IsCurveValue(y0)) return FALSE;
  CLinearFitUnknownSigmaPlaneNoIntercept fit(2);
  Analysis::CVector x(1);
  for (int i = 0; i < corrected.GetNumPoints(); ++i) {
    CURVEPOINT point{};
    corrected.GetCurvePoint(i, &point);
    if (point.flag == 0 || !IsCurveValue(point.x) || !IsCurveValue(point.y)) continue;
    x[0] = point.x;
    fit.AddPoint(x, point.y - y0);
  }
  if (!fit.Calculate()) return FALSE;
  const double slope = fit.GetSlope(0);
  const double error = vorn::model::FitErrorPercent(fit);
  if (!std::isfinite(slope) || !HasValue(error)) return FALSE;
  SetLine(slope, y0, error);
  return TRUE;
}

BOOL COGIPPoverZ::IsPiChanging() const {
  if (GetCase() == nullptr || GetCase()->GetPiOption() != CVornCase::kPiFromRegression) return FALSE;
  const double d = m_dPreviousPiEstimate;
  if (!vorn::model::IsZeroDivisor(d)) return std::fabs((m_dPiEstimate - d) / d) >= kPiTolerance ? TRUE : FALSE;
  return vorn::model::IsZeroDivisor(m_dPiEstimate) ? FALSE : TRUE;
}

int COGIPPoverZ::CalculateUntilPiSettles(CCurveObj* pz, CCurveObj* corrected, CCurveObj* waterOut,
                                         CGraphAnnotation* labels) {
  ResetPi();
  int passes = 0;
  do {
    ++passes;
    CalculateCurves(pz, corrected, waterOut, labels);
    if (GetAnalysisType() == kFitKind) FitLine(corrected);
  } while (passes < kMaxPasses && IsPiChanging());
  return passes;
}

double COGIPPoverZ::GetFittedPi() const { return m_bPiFitted ? m_dPiEstimate : kNoValue; }

double COGIPPoverZ::GetOGIP() const {
  if (!HasValue(GetIntercept())) return kNoValue;
  const double ogip = QuotientOfValues(-GetIntercept(), GetSlope());
  return std::isfinite(ogip) ? ogip : kNoValue;
}

namespace {

std::unique_ptr<CApparentOHIP> MakePoverZ(CVornCase& vornCase, int kind) {
  return std::make_unique<COGIPPoverZ>(&vornCase, kind);
}

const vorn::analyses::CAnalysisKindRegistration kPoverZKinds({COGIPPoverZ::kFitKind, COGIPPoverZ::kWaterOutKind},
                                                             MakePoverZ);

}  // namespace
