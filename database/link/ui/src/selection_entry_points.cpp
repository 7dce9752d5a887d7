// Loading the window part makes its dialogs the link's selection dialogs.
#include "link/completion_selection_dlg.h"
#include "link/connection_info_dlg.h"
#include "link/interval_selection_dlg.h"
#include "link/selection_dialogs.h"
#include "link/well_selection_criteria_dlg.h"

namespace {

int SelectIdentifiers(CIdentifierSelection& request) {
  auto run = [&](auto& dialog) {
    dialog.SetEntityIdList(request.identifiers, request.selection);
    dialog.SetIdentifierDescription(request.description);
    dialog.SetDatabaseLink(request.link);
    return static_cast<int>(dialog.DoModal());
  };
  if (request.intervals) {
    CCompIntervalSelDlg dialog;
    return run(dialog);
  }
  CCompletionIDSelDlg dialog;
  return run(dialog);
}

std::unique_ptr<IWellSelectionCriteria> MakeCriteriaDialog(CDatabaseLink& link, const CStringArray& criteria,
                                                           CWnd* parent) {
  return std::make_unique<CWellSelectionCriteriaRun>(link, criteria, parent);
}

void ShowConnectionInfo(CDatabaseLink& link, CWnd* parent) {
  CConnectionInfoDlg dialog(&link, parent);
  dialog.DoModal();
}

const bool kInstalled = (SetIdentifierSelectionDialog(SelectIdentifiers),
                         SetWellSelectionCriteriaDialog(MakeCriteriaDialog), SetConnectionInfoDialog(ShowConnectionInfo),
                         true);

}  // namespace
