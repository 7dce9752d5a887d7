#include "shell/imports/history_import.h"

#include <memory>

#include "controls/stringex.h"
#include "core/messages.h"
#include "engine/database_link.h"
#include "engine/db_key_id.h"
#include "engine/first_run.h"
#include "general/ui/status_box.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/production_import.h"
#include "shell/sheets/history_sheets.h"
#include "shell/app/vorn_app.h"
#include "ui/app.h"
#include "ui/docview.h"

namespace vorn::shell {

namespace {

constexpr unsigned kConnectErrorMessage = 2438;
constexpr unsigned kInitializingTitle = 2445;
constexpr unsigned kConnectingLine = 2446;
constexpr unsigned kPleaseWaitLine = 2447;
constexpr unsigned kLoadingTitle = 2448;
constexpr unsigned kReadingLine = 2449;
constexpr int kByName = 1;

// The family's status box while the program's windows run (none without them): the title and
// two lines of the string table, not to be cancelled.
std::unique_ptr<CStatusBoxDlg> OpenStatusBox(unsigned title, unsigned line1) {
  if (!AfxIsUiRunning()) return nullptr;
  auto box = std::make_unique<CStatusBoxDlg>(TRUE, AfxGetMainWnd(), FALSE);
  box->SetDlgTitleText(CStringEx::LoadStringS(title));
  box->UpdateStatusLine(CStringEx::LoadStringS(line1), 1);
  box->UpdateStatusLine(CStringEx::LoadStringS(kPleaseWaitLine), 2);
  return box;
}

}  // namespace

CDatabaseLink* ConnectDatabaseLink() {
  CVornApp* app = GetVornApp();
  if (!app) return nullptr;
  if (!app->GetDatabaseLink()) app->SetDatabaseLink(new CDatabaseLink);
  CDatabaseLink* link = app->GetDatabaseLink();
  if (link->IsConnected()) return link;
  std::unique_ptr<CStatusBoxDlg> box = OpenStatusBox(kInitializingTitle, kConnectingLine);
  // A first run has no databases yet: the default ones are made, then connected.
  EnsureDefaultDatabases();
  const int connected = link->Connect(nullptr);
  box.reset();
  if (connected == 0) {
    // A new Data Pool filled as it connected: the status line says where the wells came from.
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()); frame && !link->GetDatapoolFillNote().IsEmpty()) {
      frame->SetMessageText(link->GetDatapoolFillNote());
    }
    return link;
  }
  // An unconnected link kept would be taken as connected by the next import.
  app->FreeDatabaseLink();
  AfxMessageBox(kConnectErrorMessage, MB_OK | MB_ICONINFORMATION);
  return nullptr;
}

int ImportProductionHistory(CVornCase& vornCase, CDatabaseLink& link, CDBKeyIDArray& identifiers) {
  CVornDoc* project = GetProjectDoc();
  if (identifiers.IsEmpty() || !project) return 0;
  const vorn::model::HistoryCurveReader read = [&](const CString& curveName, CCurveObjectArray& curves) {
    return link.GetCurveData(identifiers, curveName, curves, nullptr);
  };
  std::unique_ptr<CStatusBoxDlg> box = OpenStatusBox(kLoadingTitle, kReadingLine);
  if (box) {
    box->SetRange(0, vorn::model::HistoryImportSteps(project->GetReservoirType()));
    box->SetStep(1);
  }
  const vorn::model::EHistoryImport result = vorn::model::ImportProductionCurves(*project, vornCase, read, [&] {
    if (box) box->StepIt();
  });
  box.reset();
  if (result == vorn::model::EHistoryImport::kReadFailed) {
    if (CVornApp* app = GetVornApp(); app && app->GetDatabaseLink() == &link) app->FreeDatabaseLink();
  }
  return result == vorn::model::EHistoryImport::kImported ? 1 : 0;
}

void ExtractProductionHistory(CVornCase& vornCase, int selectionMethod) {
  CVornApp* app = GetVornApp();
  if (!app) return;
  CDatabaseLink* link = ConnectDatabaseLink();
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
