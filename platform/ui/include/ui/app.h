#pragma once
// The application object (the last stop of command routing and key pre-translation) and
// starting the toolkit. The program's application object derives from CWinApp and runs in
// AfxWinMain; tests and tools start the toolkit with AfxInitUi, without a main loop.
#include <vector>

#include "core/cstring.h"
#include "ui/cmdtarget.h"

class CWnd;
class CDocManager;
class CDocTemplate;
class CDocument;
class CRecentFileList;

// What the command line asks for: a file to open, and whether to show a splash window.
class CCommandLineInfo {
 public:
  enum { FileNew, FileOpen, FileNothing = -1 };
  virtual ~CCommandLineInfo() = default;
  // Called for each argument after the program's name; a flag starts with '-' or '/'. The first
  // argument that is no flag is the file; the flag "nologo" turns the splash off.
  virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

  BOOL m_bShowSplash = TRUE;
  int m_nShellCommand = FileNew;
  CString m_strFileName;
};

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)

 public:
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance();
  // The first pass (0) updates the command items and asks for one more pass (TRUE), for the
  // application's own work; later passes ask for none.
  virtual BOOL OnIdle(LONG lCount);
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // Help on a window: F1 in it, or the Help button of its sheet. Nothing unless the program has
  // a help book (HasHelpBook), which also gives every property sheet its Help button.
  virtual void ShowHelpFor(CWnd* pWnd);
  virtual BOOL HasHelpBook() const { return FALSE; }

  // ---- Documents (app_documents.cpp).
  void AddDocTemplate(CDocTemplate* pTemplate);
  virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
  // The recent-file list of nMaxMRU entries, read from the profile's "Recent File List".
  void LoadStdProfileSettings(UINT nMaxMRU = 4);
  virtual void AddToRecentFileList(LPCTSTR lpszPathName);
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL bEndSession);
  // The command line given to AfxWinMain.
  void ParseCommandLine(CCommandLineInfo& rCmdInfo) const;

  CWnd* m_pMainWnd = nullptr;
  CString m_strAppName;
  int m_nCmdShow = 1;  // SW_SHOWNORMAL
  CDocManager* m_pDocManager = nullptr;
  CRecentFileList* m_pRecentFileList = nullptr;
  std::vector<CString> m_arguments;

 protected:
  void OnFileNew();
  void OnFileOpen();
  // The recent-file commands: opens the entry, and drops it from the list when it fails.
  void OnOpenRecentFile(UINT nID);
  void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
  // Exit: the main window is asked to close.
  void OnAppExit();
  DECLARE_MESSAGE_MAP()
};

// The program's life: starts the toolkit, InitInstance, the main loop until the last top-level
// window is gone, ExitInstance. Returns ExitInstance's result, or 1 when the program did not start.
int AfxWinMain(int argc, char** argv);

// The application object (nullptr before one is made).
CWinApp* AfxGetApp();
// The application's main window (nullptr when there is none).
CWnd* AfxGetMainWnd();

// Starts the toolkit without running its main loop (for tests and tools); FALSE when there
// is no display. Safe to call again.
BOOL AfxInitUi(int argc = 0, char** argv = nullptr);
void AfxTermUi();
BOOL AfxIsUiRunning();
// Handles every pending event, posted message and idle update until none is left.
void AfxPumpMessages();
// Whether an event or a posted message is waiting, without handling it.
BOOL AfxMessagePending();
// Handles one waiting event (or the posted messages); FALSE when the event loop has been told
// to end, as the program is quitting.
BOOL AfxPumpMessage();
