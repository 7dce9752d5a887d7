// The plot builders of the Roach (5) and Sills (30) kinds: the analysis fits its own line with
// intercept; the plot shows 1 / slope as OGIP or OOIP, the effective compressibility Er (the
// negated intercept), Cf and the error, and its Y axis starts at 0.85 times the intercept.
#include <cmath>

#include "analyses/analysis_kinds.h"
#include "analyses/in_place_cf.h"
#include "analyses/plot_builder.h"
#include "dataobjects/curve_obj.h"
#include "model/common/numerics.h"
#include "model/plotdata/plot_data.h"

namespace vorn::analyses {

namespace {

constexpr double kInterceptMargin = 0.85;

void Calculate(CApparentOHIP& analysis, CCurveObj* curve, CGraphAnnotation* labels) {
  if (auto* line = dynamic_cast<CInPlaceCfAnalysis*>(&analysis)) line->CalculateCurve(curve, labels);
}

double Negated(double v) { return vorn::model::HasValue(v) ? -v : v; }

// A compressibility to what the fit's data support, with its unit: below a thousandth of a
// microsip it is the fit's rounding (a zero Cf came out as -1.388e-018), shown as 0.
constexpr double kSmallestCompressibility = 1e-9;

CString CompressibilityText(double value, const CString& unit) {
  if (vorn::model::HasValue(value) && std::fabs(value) < kSmallestCompressibility) return "0 " + unit;
  const CString number = ResultNumber(value, 3, true);
  return number == "??" ? number : number + " " + unit;
}

// Er is the negated intercept, in the Y axis' unit: 1/psi for Roach's ce, RB/STB/psi for Sills'
// Boi ce; Cf is in 1/psi.
void AppendResults(const CApparentOHIP& analysis, CVornCase& vornCase, CStringArray& lines) {
  const auto* line = dynamic_cast<const CInPlaceCfAnalysis*>(&analysis);
  if (line == nullptr) return;
  const CInPlaceCfKind& kind = line->GetKindRow();
  const double inPlace = line->GetInPlace();
  lines.Add(kind.gas ? OGIPLine(inPlace) : OOIPLine(inPlace));
  const CString erUnit = AxisUnitText(kind.units.y, vornCase);
  const CString cfUnit = AxisUnitText(EAxisUnit::kPerPsi, vornCase);
  lines.Add(FormatString(" Er = %s", CompressibilityText(Negated(analysis.GetIntercept()), erUnit).GetString()));
  lines.Add(FormatString(" Cf = %s", CompressibilityText(line->GetCf(), cfUnit).GetString()));
  lines.Add(ErrorLine(analysis.GetError()));
}

void InterceptAxis(const CApparentOHIP& analysis, const CCurveObj& curve, CApparentOHIPPlotData& data) {
  const double intercept = analysis.GetIntercept();
  if (!vorn::model::HasValue(intercept) || !IsCurveValue(curve.GetYMax())) return;
  data.GetYAxis()->SetScale(CPlotAxisData::kNumeric, 1, kInterceptMargin * intercept, AxisMaximum(curve.GetYMax()));
}

CAnalysisPlotRow BuilderRow(const CInPlaceCfKind& kind) {
  CAnalysisPlotRow row;
  row.kind = kind.kind;
  row.titleId = kind.plotTitleId;
  row.fit = EPlotFit::kAnalysis;
  row.sensitivity = false;
  row.calculate = Calculate;
  row.results = [](const CApparentOHIP& analysis, CVornCase& vornCase, CStringArray& lines) {
    AppendResults(analysis, vornCase, lines);
  };
  row.axes = InterceptAxis;
  row.units = kind.units;
  return row;
}

const CAnalysisPlotRegistration kInPlaceCfPlots({BuilderRow(InPlaceCfKind(EAnalysisKind::kOGIPRoach)),
                                                 BuilderRow(InPlaceCfKind(EAnalysisKind::kOOIPSills))});

}  // namespace

}  // namespace vorn::analyses
