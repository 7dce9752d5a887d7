// The prediction plots: the step table's result curves with the axes and result lines of each
// kind.
#include "plots/prediction_plots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analyses/axis_units.h"
#include "controls/stringex.h"
#include "core/no_value.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_annotation.h"
#include "graph/graph_object.h"
#include "graph/graph_types.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/checks/project_kind.h"
#include "model/commands/case_analysis_commands.h"
#include "model/engine/engine.h"
#include "model/plotdata/default_annotation.h"
#include "model/plotdata/plot_data.h"
#include "model/plotdata/pressure_recovery_curves.h"
#include "model/plotdata/result_curves.h"
#include "plots/prediction_axes.h"
#include "plots/recovery_fit.h"

namespace vorn::plots {

namespace {

using vorn::HasValue;
using vorn::kNoValue;
using vorn::model::EResultCurve;
using R = EResultCurve;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr double kNoPressure = -1.0;

constexpr UINT kPrimaryTitle = 3181;
constexpr UINT kAssociatedTitle = 3195;
constexpr UINT kCumulativesTitle = 3185;
constexpr UINT kPressureHistoryTitle = 2031;
constexpr UINT kVoidageRatesTitle = 3177;
constexpr UINT kVoidageCumulativesTitle = 3178;
constexpr UINT kCumDriveTitle = 3175;
constexpr UINT kIncDriveTitle = 3176;
constexpr UINT kSweepTitle = 3143;
constexpr UINT kFluidVolumeTitle = 3179;
constexpr UINT kPressureRecoveryTitle = 3148;
constexpr UINT kWORRecoveryTitle = 3150;
constexpr UINT kRecoveryInfluxTitle = 3152;
constexpr UINT kLiquidRate = 2394;
constexpr UINT kGasRate = 2395;
constexpr UINT kLiquidVolume = 3183;
constexpr UINT kGasVolume = 3184;
constexpr UINT kRate = 2193;
constexpr UINT kCumulativeVolume = 3182;
constexpr UINT kPoreVolumeFraction = 3180;
constexpr UINT kRF = 3186;
constexpr UINT kNp = 2453;
constexpr UINT kWOR = 2184;
constexpr UINT kInjection = 2455;
constexpr UINT kInflux = 2456;
constexpr UINT kOOIP = 2087;
constexpr UINT kMeasuredPressure = 3187;
constexpr UINT kCalculatedPressure = 3188;

CString Text(UINT id) { return CStringEx::LoadStringS(id); }
CString Join(const char* format, const CString& a, const CString& b) {
  return CStringEx::FormatS(format, a.GetString(), b.GetString());
}
CString PressureTitle() { return Join("%s %s", "Pressure", "(psia)"); }

bool BlackOil() { return vorn::model::IsBlackOilProject(); }
bool GasCap() { return vorn::model::ProjectGasCap() != 0; }

CString RateUnit(int kind) {
  const CVornDoc* project = GetProjectDoc();
  return project ? project->GetRateUnit(kind, 1) : CString();
}
CString VolumeUnit(int kind, int parentheses) { return vorn::model::ProjectVolumeUnit(kind, parentheses); }

// What one build reads of the case.
struct CBuild {
  CVornCase& vornCase;
  CPredictionPlotData& data;
  CPredictionData& prediction;
  int n;

  CCurveObj* Add(CCurveObj* curve, int yAxis = 0) {
    if (curve == nullptr) return nullptr;
    if (yAxis != 0) curve->SetYAxis(yAxis);
    data.AddCurve(curve);
    return curve;
  }
  CCurveObj* Result(R kind, int yAxis = 0, int points = -1) {
    return Add(vorn::model::CreateResultCurve(vornCase, kind, points < 0 ? n : points), yAxis);
  }
  // One text per point, numbering the points from 0, right after its curve.
  void AddPointNumbers(const CCurveObj& curve, int yAxis) {
    CGraphAnnotation* numbers = CreateDefaultAnnotation(data.GetGraph());
    numbers->m_nYAxis = yAxis;
    for (int i = 0; i < curve.GetNumPoints(); ++i) {
      double x = 0.0;
      double y = 0.0;
      curve.GetCurveData(i, &x, &y);
      numbers->Add(CreateTextAnnotation(CStringEx::FormatS("%d", i), DPOINT{x, y}));
    }
    data.AddAnnotation(numbers);
  }
  // The pressure history as symbols without line, numbered; null without a survey.
  CCurveObj* Measured(const CString& name, int yAxis) {
    if (vornCase.GetPressureArray().GetSize() < 1) return nullptr;
    CCurveObj* curve = vornCase.GetPressureArray().CreatePressureCurve(kNoPressure);
    curve->SetName(name);
    curve->SetLineOn(0);
    curve->SetSymbolOn(1);
    Add(curve, yAxis);
    AddPointNumbers(*curve, yAxis);
    return curve;
  }
  // A copy of the step table's calculated pressures; null when the build stored none.
  CCurveObj* Calculated(const CString& name, COLORREF colour, int yAxis) {
    const CCurveObj* stored = prediction.GetStepTable().GetCalculatedPressureCurve();
    if (stored == nullptr) return nullptr;
    CCurveObj* curve = stored->CopyCurve();
    curve->SetName(name);
    curve->SetLineColor(colour);
    curve->SetLineOn(1);
    curve->SetSymbolOn(0);
    curve->ScaleCurve();
    return Add(curve, yAxis);
  }
  // Measured and calculated pressure on the second Y axis; the calculated curve, or null.
  CCurveObj* PressurePair() {
    Measured(Text(kMeasuredPressure), kAxisY2);
    CCurveObj* calculated = Calculated(Text(kCalculatedPressure), kBlack, kAxisY2);
    if (calculated != nullptr) FixAxis(*data.GetY2Axis(), PressureTitle(), CPlotAxisData::kNumeric, {0.0, 1.15 * calculated->GetYMax()});
    return calculated;
  }
  void Title(UINT id) { data.SetTitle(id); }
  void PlainXNumbers() {
    if (CGraphObject* graph = data.GetGraph()) graph->SetTickLabelNotation(kAxisX, NOTATION_DECIMAL);
  }
};

double PointX(const CCurveObj& curve, int i) {
  double x = kNoValue;
  double y = kNoValue;
  curve.GetCurveData(i, &x, &y);
  return x;
}

// From point 1 to the last step point of the calculated pressure, else over the base curve.
void DateRange(CBuild& b, const CCurveObj* calculated, const CCurveObj* base) {
  double first = 0.0;
  double last = 0.0;
  if (calculated != nullptr && calculated->GetNumPoints() > 1) {
    first = PointX(*calculated, 1);
    last = PointX(*calculated, std::min(b.n, calculated->GetNumPoints()) - 1);
  } else if (base != nullptr && base->GetNumPoints() > 0) {
    first = PointX(*base, 0);
    last = base->GetXMax();
  }
  SetDateRangeAxis(*b.data.GetXAxis(), first, last);
}

void BuildPrimaryRatesRatios(CBuild& b) {
  b.Title(kPrimaryTitle);
  const bool oil = BlackOil();
  CCurveObj* y1 = b.Result(oil ? R::kQoQw : R::kQg, kAxisY);
  CCurveObj* y2 = oil ? b.Result(R::kQwi, kAxisY) : nullptr;
  CCurveObj* y3 = oil ? b.Result(R::kQo, kAxisY) : nullptr;
  CCurveObj* gor = b.Result(R::kGOR, kAxisY2);
  CCurveObj* second = b.Result(R::kNetGOR, kAxisY2);
  SetTimeAxis(*b.data.GetXAxis(), XRangeOf({y1, y2, y3}).maximum);
  const CValueRange y = HeadroomRange(YRangeOf({y1, y2, y3}).minimum, YRangeOf({y1, y2, y3}).maximum, 0.1);
  const CString unit = oil ? RateUnit(CVornDoc::kOilVolume) : RateUnit(CVornDoc::kGasVolume);
  FixAxis(*b.data.GetYAxis(), TitleWithUnitInParentheses(Text(oil ? kLiquidRate : kGasRate), unit),
          CPlotAxisData::kNumeric, {y.minimum, 1.1 * y.maximum});
  const CValueRange ratios = YRangeOf({gor, second});
  FixAxis(*b.data.GetY2Axis(), Join("%s %s", "GOR", "(Mscf/STB)"), kLogScale,
          WidenedLogRange(ratios.minimum, ratios.maximum));
}

void BuildAssociatedRatesRatios(CBuild& b) {
  b.Title(kAssociatedTitle);
  const int type = vorn::model::ProjectReservoirType();
  std::vector<CCurveObj*> y;
  std::vector<CCurveObj*> y2;
  if (type == CVornDoc::kBlackOil) {
    y = {b.Result(R::kQw, kAxisY)};
    y2 = {b.Result(R::kQg, kAxisY2), b.Result(R::kQgi, kAxisY2)};
  } else if (type == CVornDoc::kWetGas || type == CVornDoc::kRetrogradeGas) {
    y = {b.Result(R::kQc, kAxisY), b.Result(R::kQw, kAxisY)};
    y2 = {b.Result(R::kQgi, kAxisY2)};
  } else {
    y = {b.Result(R::kQw, kAxisY)};
    y2 = {b.Result(R::kQgi, kAxisY2)};
  }
  const auto range = [](const std::vector<CCurveObj*>& curves, bool xs) {
    CValueRange r{0.0, 0.0};
    bool any = false;
    for (const CCurveObj* c : curves) {
      const CValueRange own = xs ? XRangeOf({c}) : YRangeOf({c});
      r = any ? CValueRange{std::min(r.minimum, own.minimum), std::max(r.maximum, own.maximum)} : own;
      any = true;
    }
    return r;
  };
  std::vector<CCurveObj*> all = y;
  all.insert(all.end(), y2.begin(), y2.end());
  SetTimeAxis(*b.data.GetXAxis(), range(all, true).maximum);
  const CValueRange ry = range(y, false);
  const CValueRange top = HeadroomRange(ry.minimum, ry.maximum, 0.1);
  FixAxis(*b.data.GetYAxis(), TitleWithUnitInParentheses(Text(kLiquidRate), RateUnit(CVornDoc::kOilVolume)),
          CPlotAxisData::kNumeric, {top.minimum, 1.1 * top.maximum});
  const CValueRange ry2 = range(y2, false);
  FixAxis(*b.data.GetY2Axis(), TitleWithUnitInParentheses(Text(kGasRate), RateUnit(CVornDoc::kGasVolume)),
          CPlotAxisData::kNumeric, HeadroomRange(ry2.minimum, ry2.maximum, 0.1));
}

void BuildCumulativeProduction(CBuild& b) {
  b.Title(kCumulativesTitle);
  CCurveObj* total = b.Result(R::kNpWp, kAxisY);
  CCurveObj* wi = b.Result(R::kWi, kAxisY);
  CCurveObj* np = b.Result(R::kNp, kAxisY);
  CCurveObj* gp = b.Result(R::kGp, kAxisY2);
  CCurveObj* gi = b.Result(R::kGi, kAxisY2);
  SetTimeAxis(*b.data.GetXAxis(), XRangeOf({total, wi, np}).maximum);
  const CValueRange y = YRangeOf({total, wi, np});
  FixAxis(*b.data.GetYAxis(), TitleWithUnitInParentheses(Text(kLiquidVolume), VolumeUnit(CVornDoc::kOilVolume, 1)),
          CPlotAxisData::kNumeric, HeadroomRange(y.minimum, y.maximum, 0.15));
  const CValueRange y2 = YRangeOf({gp, gi});
  FixAxis(*b.data.GetY2Axis(), TitleWithUnitInParentheses(Text(kGasVolume), VolumeUnit(CVornDoc::kGasVolume, 1)),
          CPlotAxisData::kNumeric, {y2.minimum, y2.maximum + 0.15 * (y2.maximum - y2.minimum)});
}

void BuildPressureHistory(CBuild& b) {
  b.Title(kPressureHistoryTitle);
  CCurveObj* measured = b.Measured("Measured", kAxisY);
  CCurveObj* calculated = nullptr;
  if (b.prediction.GetHistory() || b.prediction.GetPredictions()) calculated = b.Calculated("Calculated", kBlue, kAxisY);
  if (measured == nullptr && calculated == nullptr) return;
  const double xEnd = XRangeOf({measured, calculated}).maximum;
  if (vorn::model::ProjectUsesDates()) {
    SetTimeAxis(*b.data.GetXAxis(), xEnd);
  } else {
    SetTimeAxis(*b.data.GetXAxis(), 1.15 * xEnd);
  }
  FixAxis(*b.data.GetYAxis(), PressureTitle(), CPlotAxisData::kNumeric, {0.0, 1.15 * YRangeOf({measured, calculated}).maximum});
}

// Kinds 137 and 140: two step curves against the pressure pair.
void BuildVoidageInflux(CBuild& b, UINT title, R voidage, R influx, const CString& yTitle) {
  b.Title(title);
  CCurveObj* calculated = b.PressurePair();
  const CCurveObj* measured = b.data.GetCurveCount() > 0 ? b.data.GetCurve(0) : nullptr;
  CCurveObj* first = nullptr;
  CCurveObj* second = nullptr;
  if (calculated != nullptr) {
    first = b.Result(voidage, kAxisY, calculated->GetNumPoints());
    second = b.Result(influx, kAxisY, calculated->GetNumPoints());
  }
  const CCurveObj* timeCurve = calculated != nullptr ? calculated : measured;
  const double xEnd = timeCurve != nullptr ? timeCurve->GetXMax() : 0.0;
  SetTimeAxis(*b.data.GetXAxis(), vorn::model::ProjectUsesDates() ? xEnd : 1.05 * xEnd);
  const CValueRange y = YRangeOf({first, second});
  FixAxis(*b.data.GetYAxis(), yTitle, CPlotAxisData::kNumeric, HeadroomRange(y.minimum, y.maximum, 0.15));
}

void BuildVoidageInfluxRates(CBuild& b) {
  BuildVoidageInflux(b, kVoidageRatesTitle, R::kVoidageRate, R::kInfluxInjectionRate,
                     TitleWithUnitInParentheses(Text(kRate), RateUnit(CVornDoc::kReservoirVolume)));
}

void BuildVoidageInfluxCumulatives(CBuild& b) {
  BuildVoidageInflux(b, kVoidageCumulativesTitle, R::kVoidageCumulative, R::kInfluxInjectionCumulative,
                     Join("%s (%s)", Text(kCumulativeVolume), VolumeUnit(CVornDoc::kReservoirVolume, 0)));
}

// Kinds 144 and 153: stacked areas (bottom first, null where a layer does not apply) added top
// first, then the pressure pair.
void BuildStacked(CBuild& b, const std::vector<CCurveObj*>& bottomFirst) {
  StackAreaCurves(bottomFirst);
  for (auto it = bottomFirst.rbegin(); it != bottomFirst.rend(); ++it) b.Add(*it, kAxisY);
  CCurveObj* calculated = b.PressurePair();
  DateRange(b, calculated, bottomFirst.front());
}

CCurveObj* Maybe(CBuild& b, bool applies, R kind) {
  return applies ? vorn::model::CreateResultCurve(b.vornCase, kind, b.n) : nullptr;
}

void BuildCumulativeDriveIndex(CBuild& b) {
  b.Title(kCumDriveTitle);
  const bool oil = BlackOil();
  const bool aquifer = b.vornCase.GetAquiferData().IsActive();
  BuildStacked(b, {Maybe(b, true, R::kCumFDI), Maybe(b, aquifer || vorn::model::HasWaterInjection(b.vornCase), R::kCumWDI),
                   Maybe(b, oil, R::kCumSDI),
                   Maybe(b, !oil || GasCap() || vorn::model::HasGasInjection(b.vornCase), R::kCumGDI)});
  FixAxis(*b.data.GetYAxis(), Join("%s, %s", Text(kCumDriveTitle), "fraction"), CPlotAxisData::kNumeric, {0.0, 1.0});
}

void BuildIncrementalDriveIndex(CBuild& b) {
  b.Title(kIncDriveTitle);
  const bool oil = BlackOil();
  const bool aquifer = b.vornCase.GetAquiferData().IsActive();
  CCurveObj* calculated = b.PressurePair();
  CCurveObj* sdi = oil ? b.Result(R::kIncSDI, kAxisY) : nullptr;
  CCurveObj* gdi = !oil || GasCap() || vorn::model::HasGasInjection(b.vornCase) ? b.Result(R::kIncGDI, kAxisY) : nullptr;
  CCurveObj* wdi = aquifer || vorn::model::HasWaterInjection(b.vornCase) ? b.Result(R::kIncWDI, kAxisY) : nullptr;
  CCurveObj* fdi = b.Result(R::kIncFDI, kAxisY);
  DateRange(b, calculated, fdi);
  const CValueRange y = YRangeOf({sdi, gdi, wdi, fdi});
  FixAxis(*b.data.GetYAxis(), Join("%s, %s", Text(kIncDriveTitle), "fraction"), CPlotAxisData::kNumeric,
          HeadroomRange(y.minimum, y.maximum, 0.15));
}

void BuildSweep(CBuild& b) {
  b.Title(kSweepTitle);
  CCurveObj* aquifer = b.vornCase.GetAquiferData().IsActive() ? b.Result(R::kAquiferSweep, kAxisY) : nullptr;
  CCurveObj* gasCap = GasCap() ? b.Result(R::kGasCapSweep, kAxisY) : nullptr;
  const CValueRange x = XRangeOf({aquifer, gasCap});
  FixAxis(*b.data.GetXAxis(), vorn::analyses::TimeAxisTitle(), vorn::model::ProjectUsesDates() ? CPlotAxisData::kDates : CPlotAxisData::kNumeric,
          {x.minimum, x.maximum + 0.1 * (x.maximum - x.minimum)});
  const CString title = aquifer && gasCap ? CStringEx::FormatS("Fsw and 100-Fsg (%% PV)")
                        : aquifer         ? CStringEx::FormatS("Aquifer Sweep (%% PV)")
                                          : CStringEx::FormatS("100 - Gas Cap Sweep (%% PV)");
  FixAxis(*b.data.GetYAxis(), title, CPlotAxisData::kNumeric, {0.0, 100.0});
  b.PlainXNumbers();
}

void BuildReservoirFluidVolume(CBuild& b) {
  b.Title(kFluidVolumeTitle);
  BuildStacked(b, {Maybe(b, true, R::kVw), Maybe(b, BlackOil(), R::kVo), Maybe(b, true, R::kVg)});
  FixAxis(*b.data.GetYAxis(), Join("%s (%s)", Text(kFluidVolumeTitle), Text(kPoreVolumeFraction)),
          CPlotAxisData::kNumeric, {0.0, 1.0});
}

bool RecoveryInPercent(const CPredictionData& prediction) { return prediction.GetXAxis() != 0; }

CString RecoveryTitle(const CPredictionData& prediction) {
  if (RecoveryInPercent(prediction)) return CStringEx::FormatS("%s (%%)", Text(kRF).GetString());
  return Join("%s %s", Text(kNp), VolumeUnit(CVornDoc::kOilVolume, 1));
}

// A result number, or "Undefined" where the fit gave none.
CString Number(const char* format, double v) {
  return HasValue(v) && std::isfinite(v) ? CStringEx::FormatS(format, v) : CString("Undefined");
}

void BuildPressureVsRecovery(CBuild& b) {
  b.Title(kPressureRecoveryTitle);
  CCurveObj* curve = vorn::model::FitPressureVsRecovery(b.vornCase);
  b.Add(curve);
  b.AddPointNumbers(*curve, kAxisY);
  b.data.SetPredictionData(&b.prediction);
  const CRecoveryFit fit = StoredRecoveryFit(b.prediction, kPressureRecoveryKind);
  const double markerX = HasValue(fit.recovery) ? fit.recovery : 0.0;
  FixAxis(*b.data.GetXAxis(), RecoveryTitle(b.prediction), CPlotAxisData::kNumeric,
          {0.0, 1.1 * std::max(curve->GetXMax(), markerX)});
  const double p = b.prediction.GetFitResult(vorn::model::kFitReferencePressure);
  const double low = HasValue(p) ? std::min(curve->GetYMin(), p) : curve->GetYMin();
  const double high = HasValue(p) ? std::max(curve->GetYMax(), p) : curve->GetYMax();
  FixAxis(*b.data.GetYAxis(), CStringEx::FormatS("%s (psia)", "Pressure"), kLogScale, WidenedLogRange(low, high));
  b.PlainXNumbers();
  const bool percent = RecoveryInPercent(b.prediction);
  const CString unit = VolumeUnit(CVornDoc::kOilVolume, 0);
  const CString recovery = Number("%.3f", fit.recovery);
  const CString pressure = Number("%.0f", p);
  CString line;
  if (b.prediction.GetRegressionResult()) {
    line = percent ? CStringEx::FormatS(" RF = %s%% @ %s = %s psia", recovery.GetString(), "PAband", pressure.GetString())
                   : CStringEx::FormatS(" Np = %s %s @ %s = %s psia", recovery.GetString(), unit.GetString(), "PAband",
                                        pressure.GetString());
  } else {
    line = percent ? CStringEx::FormatS(" %s = %s psia @ RF = %s%% ", "P Initial", pressure.GetString(), recovery.GetString())
                   : CStringEx::FormatS(" %s = %s psia @ Np = %s %s", "P Initial", pressure.GetString(),
                                        recovery.GetString(), unit.GetString());
  }
  b.data.GetResultLines().Add(line);
}

void BuildWORVsRecovery(CBuild& b) {
  b.Title(kWORRecoveryTitle);
  CCurveObj* curve = vorn::model::CreateWORvsRecoveryCurve(b.vornCase, b.n);
  b.Add(curve);
  b.AddPointNumbers(*curve, kAxisY);
  b.data.SetPredictionData(&b.prediction);
  const double recovery = FitWORVsRecovery(b.prediction, *curve);
  const double limit = b.prediction.GetWORLimit();
  const bool points = HasValue(b.prediction.GetFitResult(vorn::model::kFitSlope));
  if (points) {
    // Without a line there is no recovery at the limit: the curve's own range.
    const double right = HasValue(recovery) ? std::max(curve->GetXMax(), recovery) : curve->GetXMax();
    FixAxis(*b.data.GetXAxis(), RecoveryTitle(b.prediction), CPlotAxisData::kNumeric, {0.0, 1.1 * right});
    FixAxis(*b.data.GetYAxis(), Text(kWOR), kLogScale,
            WidenedLogRange(curve->GetYPosMin(), std::max(curve->GetYMax(), limit)));
  } else {
    FixAxis(*b.data.GetXAxis(), RecoveryTitle(b.prediction), CPlotAxisData::kNumeric, {0.0, 1.0});
    FixAxis(*b.data.GetYAxis(), Text(kWOR), kLogScale, {0.1, 1.0});
  }
  b.PlainXNumbers();
  const CString value = Number("%.3f", recovery);
  const CString line =
      RecoveryInPercent(b.prediction)
          ? CStringEx::FormatS(" RF = %s%% @ WOR = %.3f", value.GetString(), limit)
          : CStringEx::FormatS(" Np = %s %s @ WOR = %.3f", value.GetString(),
                               VolumeUnit(CVornDoc::kOilVolume, 0).GetString(), limit);
  b.data.GetResultLines().Add(line);
}

void BuildRecoveryVsInflux(CBuild& b) {
  b.Title(kRecoveryInfluxTitle);
  CCurveObj* net = b.Result(R::kNet, kAxisY);
  CCurveObj* gross = b.Result(R::kGross, kAxisY);
  b.data.SetPredictionData(&b.prediction);
  const CString influx = b.prediction.GetWaterInflux() ? CStringEx::FormatS(" (+ %s)", Text(kInflux).GetString()) : CString();
  const CValueRange x = XRangeOf({net, gross});
  FixAxis(*b.data.GetXAxis(), Join("%s%s (DHPVI)", Text(kInjection), influx), CPlotAxisData::kNumeric,
          {x.minimum, x.maximum + 0.1 * (x.maximum - x.minimum)});
  const double rfMax = b.prediction.GetStepTable().GetMaximumRecovery();
  const double top = std::max(YRangeOf({net, gross}).maximum, HasValue(rfMax) ? rfMax : 0.0);
  FixAxis(*b.data.GetYAxis(), Join("%s (%% %s)", Text(kRF), Text(kOOIP)), CPlotAxisData::kNumeric, {0.0, 1.1 * top});
  b.PlainXNumbers();
  b.data.GetResultLines().Add(CStringEx::FormatS("RFMax = %s%%", Number("%.3f", rfMax).GetString()));
}

struct CPredictionBuilder {
  int kind;
  void (*build)(CBuild&);
};

constexpr CPredictionBuilder kBuilders[] = {
    {126, BuildPrimaryRatesRatios},  {128, BuildAssociatedRatesRatios}, {130, BuildCumulativeProduction},
    {133, BuildPressureHistory},     {137, BuildVoidageInfluxRates},     {140, BuildVoidageInfluxCumulatives},
    {144, BuildCumulativeDriveIndex}, {147, BuildIncrementalDriveIndex}, {150, BuildSweep},
    {153, BuildReservoirFluidVolume}, {157, BuildPressureVsRecovery},    {160, BuildWORVsRecovery},
    {163, BuildRecoveryVsInflux},
};

const bool registered = [] {
  for (const CPredictionBuilder& builder : kBuilders) {
    const int kind = builder.kind;
    vorn::model::SetPredictionPlotBuilder(kind, [kind](CVornCase& vornCase, CPredictionPlotData* data) {
      if (data != nullptr) BuildPredictionPlot(vornCase, kind, *data);
    });
  }
  return true;
}();

}  // namespace

bool BuildPredictionPlot(CVornCase& vornCase, int kind, CPredictionPlotData& data) {
  for (const CPredictionBuilder& builder : kBuilders) {
    if (builder.kind != kind) continue;
    CPredictionData& prediction = vornCase.GetPredictionData();
    CBuild build{vornCase, data, prediction, prediction.GetStepTable().GetSize()};
    builder.build(build);
    return true;
  }
  return false;
}

void StackAreaCurves(const std::vector<CCurveObj*>& bottomFirst) {
  const CCurveObj* below = nullptr;
  for (CCurveObj* curve : bottomFirst) {
    if (curve == nullptr) continue;
    const int points = curve->GetNumPoints();
    if (below != nullptr) {
      for (int u = 0; u < points && u < below->GetNumPoints() - 2; ++u) {
        CURVEPOINT own{};
        CURVEPOINT under{};
        curve->GetCurvePoint(u, &own);
        below->GetCurvePoint(u, &under);
        own.y = HasValue(own.y) && HasValue(under.y) ? own.y + under.y : kNoValue;
        curve->SetCurvePoint(u, own);
      }
    }
    if (points > 0) {
      std::vector<CURVEPOINT> closed(static_cast<std::size_t>(points));
      for (int u = 0; u < points; ++u) curve->GetCurvePoint(u, &closed[static_cast<std::size_t>(u)]);
      closed.push_back(CURVEPOINT{1, closed.back().x, 0.0});
      closed.push_back(CURVEPOINT{1, closed.front().x, 0.0});
      curve->ResetCurveData(static_cast<int>(closed.size()));
      for (std::size_t u = 0; u < closed.size(); ++u) curve->SetCurvePoint(static_cast<int>(u), closed[u]);
    }
    curve->ScaleCurve();
    below = curve;
  }
}

}  // namespace vorn::plots
