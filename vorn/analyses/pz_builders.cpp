// The plot builders of the two p/z kinds. Kind 3: the uncorrected and the corrected p/z points
// and the fitted line, with the OGIP, the error, the ultimate gas at the abandonment pressure
// and Pi (the user's, or the one the regression found). Kind 6: the same points and the
// water-out line, with the OGIP estimates and the ultimate gas under full water drive.
#include <algorithm>
#include <memory>

#include "analyses/analysis_kinds.h"
#include "analyses/plot_builder.h"
#include "analyses/pz_analysis.h"
#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/case_analysis_commands.h"
#include "model/common/numerics.h"
#include "model/engine/gas_in_place.h"
#include "model/plotdata/default_annotation.h"
#include "model/plotdata/default_curve.h"
#include "model/plotdata/plot_data.h"
#include "vorn_resources.h"

namespace vorn::analyses {

namespace {

using vorn::model::HasValue;

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kBlack = 0x000000;
constexpr int kSymbolSize = 14;
constexpr int kUncorrectedSymbol = 9;
constexpr int kCorrectedSymbol = 4;
constexpr int kWaterOutDefaultPoints = 50;

std::unique_ptr<CCurveObj> PointCurve(int symbolType) {
  std::unique_ptr<CCurveObj> curve(CreateDefaultCurve(0));
  curve->SetSymbolType(symbolType);
  curve->SetSymbolFactor(kSymbolSize);
  curve->SetSymbolColor(kRed);
  curve->SetSymbolDeselectColor(kBlack);
  curve->SetSymbolOn(1);
  curve->SetLineOn(0);
  return curve;
}

// A computed line: drawn, never selected, out of the legend.
std::unique_ptr<CCurveObj> WaterOutCurve() {
  std::unique_ptr<CCurveObj> curve(CreateDefaultCurve(kWaterOutDefaultPoints));
  curve->SetLineColor(kBlue);
  curve->SetLineOn(1);
  curve->SetLineType(0);
  curve->SetSymbolOn(0);
  curve->SetHideFromLegend(1);
  curve->SetSelectable(0);
  return curve;
}

CString GasAmount(double value) {
  CString unit = GasUnit();
  AddParentheses(unit);
  return ResultNumber(value, 3) + " " + unit;
}

void FitResults(const COGIPPoverZ& analysis, CVornCase& vornCase, CStringArray& lines) {
  const bool regression = vornCase.GetPiOption() == CVornCase::kPiFromRegression;
  if (!regression) lines.Add(OGIPLine(analysis.GetOGIP()));
  lines.Add(ErrorLine(analysis.GetError()));
  if (regression) {
    lines.Add(FormatString(" Pi = %s psia (Regression Result)", ResultNumber(analysis.GetFittedPi(), 0).GetString()));
    return;
  }
  const vorn::model::CAnalysisLine line{analysis.GetSlope(), analysis.GetIntercept()};
  const bool fitted = HasValue(line.slope) && HasValue(line.intercept);
  const double ultimate = vorn::model::GetAbandonmentGpFromPoverZ(vornCase, fitted ? &line : nullptr);
  lines.Add(FormatString(" %s at %s psia = %s %s", CStringEx::LoadStringS(IDS_GP_ULT).GetString(),
                         ResultNumber(vornCase.GetAbandonmentPressure(), 0).GetString(),
                         ResultNumber(ultimate, 3).GetString(), GasUnit().GetString()));
  lines.Add(FormatString(" Pi = %s psia (User Specified)",
                         ResultNumber(vornCase.GetReservoirData().GetInitialPressure(), 0).GetString()));
}

void WaterOutResults(CVornCase& vornCase, CStringArray& lines) {
  lines.Add(" OGIP min = " + GasAmount(vorn::model::CalcOGIPEstimate(vornCase)));
  lines.Add(" OGIP est = " + GasAmount(vorn::model::GetOGIPEstimate(vornCase, 0)));
  lines.Add(" Gp Ult 100% W.D. = " + GasAmount(vorn::model::GetUltimateGpFullWaterDrive(vornCase)));
}

// The larger of the values that have one; no value when neither has.
double LargerValue(double a, double b) {
  if (!HasValue(a)) return b;
  if (!HasValue(b)) return a;
  return std::max(a, b);
}

// 0 to 1.15 times the gas in place the plot shows; the curve's own reach when there is none.
void SetGasAxis(CApparentOHIPPlotData& data, double inPlace, const CCurveObj& curve) {
  const double largest = HasValue(inPlace) && inPlace > 0.0 ? inPlace : curve.GetXMax();
  data.GetXAxis()->SetScale(CPlotAxisData::kNumeric, 1, 0.0, AxisMaximum(largest));
}

void BuildPoverZPlot(CVornCase& vornCase, int kind, CApparentOHIPPlotData* data) {
  auto* analysis = dynamic_cast<COGIPPoverZ*>(GetOrCreateAnalysis(vornCase, kind));
  if (analysis == nullptr) return;
  std::unique_ptr<CCurveObj> uncorrected = PointCurve(kUncorrectedSymbol);
  if (vornCase.GetShowUncorrectedPZ() == 0) {
    uncorrected->SetSymbolOn(0);
    uncorrected->SetHideFromLegend(1);
  }
  std::unique_ptr<CCurveObj> corrected = PointCurve(kCorrectedSymbol);
  std::unique_ptr<CCurveObj> waterOut = kind == COGIPPoverZ::kWaterOutKind ? WaterOutCurve() : nullptr;
  CGraphAnnotation* labels = data != nullptr ? CreateDefaultAnnotation(data->GetGraph()) : nullptr;
  analysis->CalculateUntilPiSettles(uncorrected.get(), corrected.get(), waterOut.get(), labels);
  if (data == nullptr) return;

  const double largestY = uncorrected->GetNumPoints() > 0 ? uncorrected->GetYMax() : corrected->GetYMax();
  data->AddCurve(uncorrected.release());
  if (waterOut) data->AddCurve(waterOut.release());
  const CCurveObj& shown = *corrected;
  data->SetAnalysisData(CAnalysisReference(vornCase, kind), corrected.release(), labels);
  data->SetTitle(static_cast<UINT>(COGIPPoverZ::GetTitleId()));
  data->GetXAxis()->m_csTitle = AxisTitle(static_cast<UINT>(analysis->GetXAxisTitleId(0)), EAxisUnit::kGasVolume, vornCase);
  CPlotAxisData* y = data->GetYAxis();
  y->m_csTitle = CStringEx::LoadStringS(static_cast<UINT>(analysis->GetYAxisTitleId()));
  y->SetScale(CPlotAxisData::kNumeric, 1, 0.0, AxisMaximum(largestY));
  CStringArray& lines = data->GetResultLines();
  if (kind == COGIPPoverZ::kFitKind) {
    SetGasAxis(*data, analysis->GetOGIP(), shown);
    FitResults(*analysis, vornCase, lines);
    return;
  }
  SetGasAxis(*data, LargerValue(vorn::model::CalcOGIPEstimate(vornCase), vorn::model::GetOGIPEstimate(vornCase, 0)),
             shown);
  WaterOutResults(vornCase, lines);
}

[[maybe_unused]] const bool kBuildersRegistered = [] {
  for (int kind : {COGIPPoverZ::kFitKind, COGIPPoverZ::kWaterOutKind})
    vorn::model::SetAnalysisPlotBuilder(
        kind, [kind](CVornCase& vornCase, CApparentOHIPPlotData* data) { BuildPoverZPlot(vornCase, kind, data); });
  return true;
}();

}  // namespace

}  // namespace vorn::analyses
