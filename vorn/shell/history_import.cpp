#include "shell/history_import.h"

#include <memory>

#include "core/messages.h"
#include "engine/database_link.h"
#include "engine/db_key_id.h"
#include "engine/first_run.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/production_import.h"
#include "shell/history_sheets.h"
#include "shell/vorn_app.h"

namespace vorn::shell {

namespace {

constexpr unsigned kConnectErrorMessage = 2438;
constexpr int kByName = 1;

// The application's link, connected; null after saying that it could not connect.
CDatabaseLink* ConnectedLink(CVornApp& app) {
  if (!app.GetDatabaseLink()) app.SetDatabaseLink(new CDatabaseLink);
  CDatabaseLink* link = app.GetDatabaseLink();
  if (link->IsConnected()) return link;
  // A first run has no databases yet: the default ones are made, then connected.
  EnsureDefaultDatabases();
  if (link->Connect(nullptr) == 0) return link;
  // An unconnected link kept would be taken as connected by the next import.
  app.FreeDatabaseLink();
  AfxMessageBox(kConnectErrorMessage, MB_OK | MB_ICONINFORMATION);
  return nullptr;
}

}  // namespace

int ImportProductionHistory(CVornCase& vornCase, CDatabaseLink& link, CDBKeyIDArray& identifiers) {
  CVornDoc* project = GetProjectDoc();
  if (identifiers.IsEmpty() || !project) return 0;
  const vorn::model::HistoryCurveReader read = [&](const CString& curveName, CCurveObjectArray& curves) {
    return link.GetCurveData(identifiers, curveName, curves, nullptr);
  };
  const vorn::model::EHistoryImport result = vorn::model::ImportProductionCurves(*project, vornCase, read);
  if (result == vorn::model::EHistoryImport::kReadFailed) {
    if (CVornApp* app = GetVornApp(); app && app->GetDatabaseLink() == &link) app->FreeDatabaseLink();
  }
  return result == vorn::model::EHistoryImport::kImported ? 1 : 0;
}

void ExtractProductionHistory(CVornCase& vornCase, int selectionMethod) {
  CVornApp* app = GetVornApp();
  if (!app) return;
  CDatabaseLink* link = ConnectedLink(*app);
  if (!link) return;
  if (selectionMethod != kByName) {
    app->ShowMapSelection();
    return;
  }
  CDBKeyIDArray& wells = app->GetSelectedWells();
  if (link->IdentifierSelectionDlg(wells) != 0) return;
  if (ImportProductionHistory(vornCase, *link, wells)) EditProductionHistory(vornCase, 1);
}

}  // namespace vorn::shell
