// The plot builders of the CARET kinds (9, 20, 25): an active sensitivity study sets the
// aquifer of the run, the line runs through the origin and its slope is shown as OGIP (kind 9)
// or OOIP with the fit's error.
#include "analyses/caret_analysis.h"
#include "analyses/plot_builder.h"
#include "vorn_resources.h"

namespace vorn::analyses {

namespace {

void Calculate(CApparentOHIP& analysis, CCurveObj* curve, CGraphAnnotation* labels) {
  if (auto* caret = dynamic_cast<COHIPUCaret*>(&analysis)) caret->CalculateCurve(curve, labels);
}

CAnalysisPlotRow BuilderRow(int kind) {
  const bool gas = kind == COHIPUCaret::kGasKind;
  CAnalysisPlotRow row;
  row.kind = kind;
  row.titleId = gas ? IDS_CARET_OGIP_U : IDS_CARET_OOIP_U;
  row.fit = EPlotFit::kOrigin;
  row.sensitivity = true;
  row.calculate = Calculate;
  // The E-CARET term is an expansion, Eg + Efwg plus the aquifer's part (gas) or Eog plus it.
  row.units = {gas ? EAxisUnit::kGasExpansion : EAxisUnit::kOilExpansion, EAxisUnit::kReservoirVolume};
  row.results = [gas](const CApparentOHIP& analysis, CVornCase&, CStringArray& lines) {
    AppendInPlaceResults(lines, gas, analysis.GetSlope(), analysis.GetError());
  };
  return row;
}

const CAnalysisPlotRegistration kCaretPlots({BuilderRow(COHIPUCaret::kGasKind), BuilderRow(COHIPUCaret::kOilKind),
                                             BuilderRow(COHIPUCaret::kGasCapOilKind)});

}  // namespace

}  // namespace vorn::analyses
