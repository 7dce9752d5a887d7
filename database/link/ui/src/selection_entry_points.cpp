// Loading the window part makes its dialogs the link's selection dialogs.
#include "link/completion_selection_dlg.h"
#include "link/interval_selection_dlg.h"
#include "link/selection_dialogs.h"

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

const bool kInstalled = (SetIdentifierSelectionDialog(SelectIdentifiers), true);

}  // namespace
