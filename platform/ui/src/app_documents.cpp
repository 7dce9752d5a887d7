// The application's documents: templates, opening files, the recent-file list and the
// command line.
#include <filesystem>

#include "ui/app.h"
#include "ui/doctemplate.h"
#include "ui/file_dialog.h"
#include "ui/menu.h"
#include "ui/recentfiles.h"
#include "ui/wnd.h"

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
  ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, OnOpenRecentFile)
  ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
  ON_COMMAND(0xE141, OnAppExit)
END_MESSAGE_MAP()

void CWinApp::OnAppExit() {
  if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL) {
  if (!pszParam || !*pszParam) return;
  if (bFlag) {
    if (CString(pszParam).CompareNoCase("nologo") == 0) m_bShowSplash = FALSE;
    return;
  }
  if (!m_strFileName.IsEmpty()) return;
  m_strFileName = pszParam;
  m_nShellCommand = FileOpen;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) const {
  for (std::size_t i = 0; i < m_arguments.size(); ++i) {
    const CString& argument = m_arguments[i];
    const bool flag = argument.GetLength() > 1 && (argument[0] == '-' || argument[0] == '/') &&
                      !std::filesystem::exists(argument.GetString());
    rCmdInfo.ParseParam(flag ? argument.Mid(1).GetString() : argument.GetString(), flag,
                        i + 1 == m_arguments.size());
  }
}

int CWinApp::ExitInstance() {
  if (m_pRecentFileList) m_pRecentFileList->WriteList();
  return 0;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  if (!m_pDocManager) m_pDocManager = new CDocManager;
  m_pDocManager->AddDocTemplate(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
  if (!m_pDocManager || !lpszFileName) return nullptr;
  // Relative paths name files of the folder the program started in.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(lpszFileName, error);
  const CString path = error ? CString(lpszFileName) : CString(absolute.lexically_normal().string().c_str());
  return m_pDocManager->OpenDocumentFile(path);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  delete m_pRecentFileList;
  m_pRecentFileList = nullptr;
  if (nMaxMRU == 0) return;
  m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", static_cast<int>(nMaxMRU));
  m_pRecentFileList->ReadList();
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
  if (!m_pRecentFileList) return;
  m_pRecentFileList->Add(lpszPathName);
  m_pRecentFileList->WriteList();
}

BOOL CWinApp::SaveAllModified() { return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE; }

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
  if (m_pDocManager) m_pDocManager->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew() {
  if (!m_pDocManager || m_pDocManager->GetTemplates().empty()) return;
  m_pDocManager->GetTemplates().front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
  if (!m_pDocManager) return;
  CString path;
  if (m_pDocManager->DoPromptFileName(path, "Open", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) {
    OpenDocumentFile(path);
  }
}

void CWinApp::OnOpenRecentFile(UINT nID) {
  if (!m_pRecentFileList) return;
  const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
  const CString path = (*m_pRecentFileList)[index];
  if (path.IsEmpty()) return;
  if (!OpenDocumentFile(path) && std::filesystem::exists(path.GetString()) == false) {
    m_pRecentFileList->Remove(index);
    m_pRecentFileList->WriteList();
  }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pRecentFileList && m_pRecentFileList->GetCount() > 0);
}
