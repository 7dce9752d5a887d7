// The plot builders of the apparent OGIP and OOIP analyses (kinds 1, 2, 12 and 13): a line with
// intercept whose intercept is the in-place estimate; the Y axis carries the volume unit, the
// voidage axis the reservoir volume unit, and the time plots run 30 days past their last point.
#include "analyses/apparent_in_place.h"
#include "analyses/plot_builder.h"
#include "dataobjects/curve_obj.h"
#include "model/common/analysis_kind.h"
#include "model/plotdata/plot_data.h"
#include "model/case/vorn_doc.h"

namespace vorn::analyses {

namespace {

using K = vorn::model::EAnalysisKind;
using vorn::model::KindId;

constexpr double kDaysPastLastPoint = 30.0;

void Calculate(CApparentOHIP& analysis, CCurveObj* curve, CGraphAnnotation* labels) {
  if (auto* inPlace = dynamic_cast<CApparentInPlace*>(&analysis)) inPlace->CalculateCurve(curve, labels);
}

void GasResults(const CApparentOHIP& analysis, CVornCase&, CStringArray& lines) {
  AppendInPlaceResults(lines, true, analysis.GetIntercept(), analysis.GetError());
}

void OilResults(const CApparentOHIP& analysis, CVornCase&, CStringArray& lines) {
  AppendInPlaceResults(lines, false, analysis.GetIntercept(), analysis.GetError());
}

// Dates from the project start in calendar projects, days from 0 otherwise.
void TimeAxes(const CApparentOHIP&, const CCurveObj& curve, CApparentOHIPPlotData& data) {
  const bool dates = vorn::model::ProjectUsesDates();
  const double start = vorn::model::ProjectTimeOrigin();
  const double last = IsCurveValue(curve.GetXMax()) ? curve.GetXMax() : start;
  data.GetXAxis()->SetScale(dates ? CPlotAxisData::kDates : CPlotAxisData::kNumeric, 1, dates ? start : 0.0,
                            last + kDaysPastLastPoint);
}

// Time in days (or dates) or the voidage F against the apparent volume.
constexpr CAxisUnits kGasTimeUnits{EAxisUnit::kTime, EAxisUnit::kGasVolume};
constexpr CAxisUnits kGasVoidageUnits{EAxisUnit::kReservoirVolume, EAxisUnit::kGasVolume};
constexpr CAxisUnits kOilTimeUnits{EAxisUnit::kTime, EAxisUnit::kOilVolume};
constexpr CAxisUnits kOilVoidageUnits{EAxisUnit::kReservoirVolume, EAxisUnit::kOilVolume};

const CAnalysisPlotRegistration kApparentPlots({
    {KindId(K::kApparentOGIPvsTime), static_cast<UINT>(CApparentOGIPvsTime::GetTitleId()), EPlotFit::kIntercept, false,
     Calculate, GasResults, TimeAxes, kGasTimeUnits},
    {KindId(K::kApparentOGIPvsVoidage), static_cast<UINT>(CApparentOGIPvsVoidage::GetTitleId()), EPlotFit::kIntercept,
     false, Calculate, GasResults, nullptr, kGasVoidageUnits},
    {KindId(K::kApparentOOIPvsTime), static_cast<UINT>(CApparentOOIPvsTime::GetTitleId()), EPlotFit::kIntercept, false,
     Calculate, OilResults, TimeAxes, kOilTimeUnits},
    {KindId(K::kApparentOOIPvsVoidage), static_cast<UINT>(CApparentOOIPvsVoidage::GetTitleId()), EPlotFit::kIntercept,
     false, Calculate, OilResults, nullptr, kOilVoidageUnits},
});

}  // namespace

}  // namespace vorn::analyses
