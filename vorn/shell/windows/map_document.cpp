#include "shell/windows/map_document.h"

#include <vector>

#include "engine/database_link.h"
#include "engine/db_key_id.h"
#include "engine/well_objects.h"
#include "model/case/vorn_doc.h"
#include "shell/app/main_frame.h"
#include "shell/app/vorn_app.h"
#include "shell/app/window_registry.h"

IMPLEMENT_DYNCREATE(CMapDoc, CDocument)

CMapDoc::CMapDoc()
    : m_pLocations(std::make_unique<CWellLocationArray>()),
      m_pWellIds(std::make_unique<CDBKeyIDArray>()),
      m_pMap(std::make_unique<vorn::maps::CMapObject>(m_pLocations.get(), m_pWellIds.get())) {}

// The arrays delete their elements.
CMapDoc::~CMapDoc() = default;

BOOL CMapDoc::OnNewDocument() {
  CVornApp* app = GetVornApp();
  if (app) {
    m_pDatabaseLink = app->GetDatabaseLink();
    m_pIdentifiers = &app->GetSelectedWells();
    m_pReportTemplate = app->m_pMapReportTemplate;
  }
  if (!CDocument::OnNewDocument()) return FALSE;
  if (app) {
    app->SetMapDocument(this);
    if (CVornDoc* project = app->GetProjectDoc()) SetTitle(project->GetTitle());
  }
  return TRUE;
}

void CMapDoc::OnCloseDocument() {
  if (CVornApp* app = GetVornApp(); app && app->GetMapDocument() == this) app->SetMapDocument(nullptr);
  CDocument::OnCloseDocument();
}

CDatabaseLink* CMapDoc::GetMapDatabaseLink() {
  CVornApp* app = GetVornApp();
  m_pDatabaseLink = app ? app->GetDatabaseLink() : nullptr;
  return m_pDatabaseLink;
}

void CMapDoc::NotifyApplication() {
  if (CVornApp* app = GetVornApp()) app->ImportFromMapSelection();
}

namespace {

// The open map brought forward (restored unless the windows are maximised), or a new one.
int OpenMapSelection() {
  CVornApp* app = GetVornApp();
  if (!app) return FALSE;
  if (CMapDoc* open = app->GetMapDocument()) {
    const std::vector<CView*>& views = open->Views();
    auto* frame = views.empty() ? nullptr : dynamic_cast<CMDIChildWnd*>(views.front()->GetParentFrame());
    if (!frame) return FALSE;
    BOOL maximized = FALSE;
    if (CMainFrame* main = app->GetMainFrame()) main->MDIGetActive(&maximized);
    frame->MDIActivate();
    if (!maximized) frame->MDIRestore();
    return TRUE;
  }
  return app->m_pMapSelTemplate && app->m_pMapSelTemplate->OpenDocumentFile(nullptr) ? TRUE : FALSE;
}

const bool registered = [] {
  vorn::shell::RegisterWindowOpener(vorn::shell::EWindowKind::kMapSelection,
                                    [](const vorn::shell::CWindowRequest&) { return OpenMapSelection(); });
  return true;
}();

}  // namespace
