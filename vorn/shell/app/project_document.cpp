#include "shell/app/project_document.h"

#include <vector>

#include "shell/app/main_frame.h"
#include "shell/app/vorn_app.h"

IMPLEMENT_DYNCREATE(CProjectDocument, CDocument)

BEGIN_MESSAGE_MAP(CProjectDocument, CDocument)
  ON_COMMAND_RANGE(CVornDoc::kCloseCommand, CVornDoc::kCloseCommand, OnProjectCommand)
  ON_COMMAND_RANGE(CVornDoc::kCloseAllCommand, CVornDoc::kCloseAllCommand, OnProjectCommand)
  ON_COMMAND_RANGE(CVornDoc::kHelpCommand, CVornDoc::kHelpCommand, OnProjectCommand)
  ON_UPDATE_COMMAND_UI(CVornDoc::kCloseAllCommand, OnUpdateProjectCommand)
END_MESSAGE_MAP()

namespace {

std::uint64_t g_nextIdentity = 1;

std::vector<CProjectDocument*>& Documents() {
  static std::vector<CProjectDocument*> documents;
  return documents;
}

}  // namespace

CProjectDocument::CProjectDocument() : m_identity(g_nextIdentity++) {
  Documents().push_back(this);
  SetProjectDoc(&m_project);
}

CProjectDocument::~CProjectDocument() {
  std::erase(Documents(), this);
  if (GetProjectDoc() == &m_project) SetProjectDoc(nullptr);
}

CProjectDocument* CProjectDocument::Of(const CVornDoc* project) {
  for (CProjectDocument* document : Documents()) {
    if (&document->m_project == project) return document;
  }
  return nullptr;
}

void CProjectDocument::SetTitle(LPCTSTR lpszTitle) {
  CDocument::SetTitle(lpszTitle);
  m_project.SetTitle(m_strTitle);
  // The outline and the main window carry the project's title.
  if (CVornApp* app = GetVornApp()) {
    if (CMainFrame* frame = app->GetMainFrame()) frame->RefreshChildTitles();
  }
}

BOOL CProjectDocument::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  if (!m_project.OnNewDocument()) return FALSE;
  CDocument::SetTitle(m_project.GetTitle());
  return TRUE;
}

BOOL CProjectDocument::OnOpenDocument(LPCTSTR lpszPathName) {
  if (!m_project.OnOpenDocument(lpszPathName)) return FALSE;
  CDocument::SetTitle(m_project.GetTitle());
  return TRUE;
}

BOOL CProjectDocument::OnSaveDocument(LPCTSTR lpszPathName) { return m_project.OnSaveDocument(lpszPathName); }

void CProjectDocument::OnProjectCommand(UINT nID) {
  // Close may delete this document: nothing of it is touched after.
  m_project.OnCommand(nID);
}

void CProjectDocument::OnUpdateProjectCommand(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_project.IsCommandEnabled(pCmdUI->m_nID));
}
