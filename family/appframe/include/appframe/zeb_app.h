#pragma once
// CZebApp, the family's application object: the settings folder and the application's profile
// there (<NAME>.INI), the INI object over the family INI file, the version the application's
// files carry, and File Open.
#include "appframe/ini_file.h"
#include "ui/app.h"

class CZebApp : public CWinApp {
  DECLARE_DYNAMIC(CZebApp)

 public:
  explicit CZebApp(LPCTSTR lpszAppName = nullptr);
  ~CZebApp() override;

  // Its result is not used: a settings folder that cannot be made leaves the defaults.
  BOOL InitInstance() override;
  int ExitInstance() override;
  // The application's name as its profile and messages use it.
  virtual void GetApplName(CString& rName) const;

  // The family INI file (null before InitInstance) and the version of the application.
  CIniFile* m_pIniFile = nullptr;
  double m_dAppVersion = 0.0;

 protected:
  // File Open: the file dialog over the templates' files, then OpenDocumentFile.
  void OnFileOpen();
  // Print Setup: the paper of the current printer.
  void OnFilePrintSetup();
  DECLARE_MESSAGE_MAP()
};
