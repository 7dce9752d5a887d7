#include "appframe/zeb_app.h"

#include "core/messages.h"
#include "core/profile.h"
#include "ui/doctemplate.h"
#include "ui/file_dialog.h"
#include "ui/print.h"

IMPLEMENT_DYNAMIC(CZebApp, CWinApp)

BEGIN_MESSAGE_MAP(CZebApp, CWinApp)
  ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

CZebApp::CZebApp(LPCTSTR lpszAppName) : CWinApp(lpszAppName) {}

CZebApp::~CZebApp() { delete m_pIniFile; }

void CZebApp::GetApplName(CString& rName) const { rName = m_strAppName; }

BOOL CZebApp::InitInstance() {
  const BOOL folder = EnsureSettingsFolder() ? TRUE : FALSE;
  CString name;
  GetApplName(name);
  if (!name.IsEmpty()) {
    CString profile = name;
    profile.MakeUpper();
    SetApplicationProfilePath(GetSettingsFolder() + profile + ".INI");
    SetMessageCaption(name);
  }
  delete m_pIniFile;
  m_pIniFile = new CIniFile(GetFamilyIniPath());
  return folder;
}

int CZebApp::ExitInstance() {
  const int result = CWinApp::ExitInstance();
  delete m_pIniFile;
  m_pIniFile = nullptr;
  return result;
}

void CZebApp::OnFileOpen() {
  if (!m_pDocManager) return;
  CString path;
  if (m_pDocManager->DoPromptFileName(path, "Open", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) {
    OpenDocumentFile(path);
  }
}

// The paper every later print job starts on; each job's print dialog may still change it.
void CZebApp::OnFilePrintSetup() { AfxDoPrintSetup(AfxGetMainWnd()); }
