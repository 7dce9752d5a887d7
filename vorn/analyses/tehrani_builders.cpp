// The plot builders of the three Tehrani kinds with U known (8, 19, 24): the analysis fits its
// own line through the origin, an active sensitivity study sets the aquifer of the run, and
// the plot shows the slope as OGIP (kind 8) or OOIP with the fit's error.
#include "analyses/plot_builder.h"
#include "analyses/tehrani_analysis.h"

namespace vorn::analyses {

namespace {

void CalculateLine(CApparentOHIP& analysis, CCurveObj* curve, CGraphAnnotation* labels) {
  if (auto* line = dynamic_cast<CTehraniLineAnalysis*>(&analysis)) line->CalculateCurve(curve, labels);
}

CAnalysisPlotRow BuilderRow(const CTehraniKind& kind) {
  CAnalysisPlotRow row;
  row.kind = kind.kind;
  row.titleId = kind.plotTitleId;
  row.fit = EPlotFit::kAnalysis;
  row.sensitivity = true;
  row.calculate = CalculateLine;
  const bool gas = kind.terms[0] == TehraniTerm::gasExpansion;
  // The expansion against F - U S.
  row.units = {gas ? EAxisUnit::kGasExpansion : EAxisUnit::kOilExpansion, EAxisUnit::kReservoirVolume};
  row.results = [gas](const CApparentOHIP& analysis, CVornCase&, CStringArray& lines) {
    AppendInPlaceResults(lines, gas, analysis.GetSlope(), analysis.GetError());
  };
  return row;
}

[[maybe_unused]] const bool kBuildersRegistered = [] {
  for (const CTehraniKind& kind : TehraniKinds())
    if (kind.isLine) RegisterAnalysisPlot(BuilderRow(kind));
  return true;
}();

}  // namespace

}  // namespace vorn::analyses
