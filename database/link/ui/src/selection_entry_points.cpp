// The window part's dialogs as the link's selection dialogs.
#include "link/completion_selection_dlg.h"
#include "link/connection_info_dlg.h"
#include "link/interval_selection_dlg.h"
#include "link/selection_dialogs.h"
#include "link/well_selection_criteria_dlg.h"
#include "link_dialogs_install.h"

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

}  // namespace

void link_dialogs::InstallSelectionDialogs() {
  SetIdentifierSelectionDialog(SelectIdentifiers);
  SetWellSelectionCriteriaDialog(MakeCriteriaDialog);
  SetConnectionInfoDialog(ShowConnectionInfo);
}
