// The plot builders of the ten Havlena & Odeh kinds: one builder row per kind, made from the
// kind's row. The in-place value is the slope of the lines through the origin and the
// intercept of the others; the OOIP and OGIP kind also shows the slope as OGIP.
#include "analyses/havlena_odeh.h"
#include "analyses/plot_builder.h"

namespace vorn::analyses {

namespace {

EPlotFit FitOf(const CHavlenaOdehKind& kind) {
  if (kind.FitsItself()) return EPlotFit::kAnalysis;
  return kind.IsThroughOrigin() ? EPlotFit::kOrigin : EPlotFit::kIntercept;
}

// What the points are in: F against E; the gas cap's line F/E against (Eg + Efwg)/E; the influx
// lines F/E against S/E or We/E. Each slope or intercept then comes out in its result's unit.
CAxisUnits UnitsOf(const CHavlenaOdehKind& kind) {
  const bool gas = kind.FindsGas();
  const EAxisUnit inPlace = gas ? EAxisUnit::kGasVolume : EAxisUnit::kOilVolume;
  switch (kind.line) {
    case HOLine::withdrawalOnExpansion:
      return {gas ? EAxisUnit::kGasExpansion : EAxisUnit::kOilExpansion, EAxisUnit::kReservoirVolume};
    case HOLine::gasCapOnOil:
      return {EAxisUnit::kGasPerOilExpansion, inPlace};
    case HOLine::unknownInflux:
      return {gas ? EAxisUnit::kInfluxPerGasExpansion : EAxisUnit::kInfluxPerOilExpansion, inPlace};
    case HOLine::knownInflux:
      return {inPlace, inPlace};
  }
  return {};
}

void Calculate(CApparentOHIP& analysis, CCurveObj* curve, CGraphAnnotation* labels) {
  if (auto* havlenaOdeh = dynamic_cast<CHavlenaOdehAnalysis*>(&analysis)) havlenaOdeh->CalculateCurve(curve, labels);
}

void AppendResults(const CHavlenaOdehKind& kind, const CApparentOHIP& analysis, CStringArray& lines) {
  const double inPlace = kind.IsThroughOrigin() ? analysis.GetSlope() : analysis.GetIntercept();
  lines.Add(kind.FindsGas() ? OGIPLine(inPlace) : OOIPLine(inPlace));
  if (kind.FindsGasCapGas()) lines.Add(OGIPLine(analysis.GetSlope()));
  lines.Add(ErrorLine(analysis.GetError()));
}

CAnalysisPlotRow BuilderRow(const CHavlenaOdehKind& kind) {
  CAnalysisPlotRow row;
  row.kind = kind.kind;
  row.titleId = kind.plotTitleId;
  row.fit = FitOf(kind);
  row.sensitivity = kind.UsesInflux();
  row.calculate = Calculate;
  row.units = UnitsOf(kind);
  row.results = [&kind](const CApparentOHIP& analysis, CVornCase&, CStringArray& lines) {
    AppendResults(kind, analysis, lines);
  };
  return row;
}

[[maybe_unused]] const bool kBuildersRegistered = [] {
  for (const CHavlenaOdehKind& kind : HavlenaOdehKinds()) RegisterAnalysisPlot(BuilderRow(kind));
  return true;
}();

}  // namespace

}  // namespace vorn::analyses
