#include "model/dataentry/point_selection_model.h"

#include "controls/stringex.h"
#include "model/case/vorn_case.h"
#include "model/commands/case_analysis_commands.h"

namespace vorn::model {

namespace {

CPageCommit Refused(unsigned messageId) { return CPageCommit::Refused(CStringEx::LoadStringS(messageId)); }

}  // namespace

unsigned AnalysisSelectionShortfall(bool throughOrigin, const std::vector<CSelectionRow>& rows) {
  int ticked = 0;
  for (size_t i = throughOrigin ? 1 : 0; i < rows.size(); ++i) {
    if (rows[i].selected && rows[i].usable) ++ticked;
  }
  if (throughOrigin) return ticked >= 1 ? 0 : kSelectAtLeastOneMessage;
  return ticked >= 2 ? 0 : kSelectAtLeastTwoMessage;
}

unsigned PredictionSelectionShortfall(const std::vector<UINT>& selection) {
  int ticked = 0;
  for (const UINT flag : selection) ticked += flag != 0 ? 1 : 0;
  return ticked >= 2 ? 0 : kSelectAtLeastTwoMessage;
}

CPageCommit CommitAnalysisSelection(CVornCase& vornCase, int kind, bool throughOrigin,
                                    const std::vector<CSelectionRow>& rows) {
  if (const unsigned shortfall = AnalysisSelectionShortfall(throughOrigin, rows)) return Refused(shortfall);
  CPressureArray& history = vornCase.GetPressureArray();
  for (const CSelectionRow& row : rows) {
    if (CPressure* entry = history.GetAt(row.point)) entry->SetSelected(kind, row.selected ? 1 : 0);
  }
  ApplyPiOption(vornCase);
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

CPageCommit CommitPredictionSelection(CVornCase& vornCase, int plotKind, const std::vector<UINT>& selection) {
  if (const unsigned shortfall = PredictionSelectionShortfall(selection)) return Refused(shortfall);
  if (plotKind == kPressureRecoveryPlot || plotKind == kWorRecoveryPlot) {
    vornCase.GetPredictionData().GetPointSelection(plotKind == kWorRecoveryPlot ? 1 : 0) = selection;
  }
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

}  // namespace vorn::model
