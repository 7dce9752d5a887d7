#include "analyses/tehrani_runs.h"

#include "analyses/analysis_kinds.h"
#include "analyses/plot_builder.h"
#include "analyses/tehrani_analysis.h"
#include "model/case/vorn_case.h"

namespace vorn::analyses {

BOOL RunTehraniAnalysis(CVornCase& vornCase, int kind) {
  const CTehraniKind* row = FindTehraniKind(kind);
  if (row == nullptr || row->isLine) return FALSE;
  // A plot build without plot data: the same making, sensitivity run and calculation, and
  // nothing left behind but the analysis' results.
  CAnalysisPlotRow run;
  run.kind = kind;
  run.titleId = row->plotTitleId;
  run.fit = EPlotFit::kAnalysis;
  run.sensitivity = true;
  run.calculate = [](CApparentOHIP& analysis, CCurveObj*, CGraphAnnotation*) { analysis.Calculate(); };
  BuildAnalysisPlot(vornCase, run, nullptr);
  const CApparentOHIP* analysis = dynamic_cast<CApparentOHIP*>(vornCase.GetAnalysis(kind));
  return analysis != nullptr && analysis->GetSensitivity()->GetActive() ? TRUE : FALSE;
}

}  // namespace vorn::analyses
