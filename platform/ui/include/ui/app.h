#pragma once
// The application object (the last stop of command routing and key pre-translation) and
// starting the toolkit. The program's application object derives from CWinApp; tests and
// tools start the toolkit with AfxInitUi, without a main loop.
#include "ui/cmdtarget.h"

class CWnd;

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)

 public:
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  virtual BOOL OnIdle(LONG lCount);
  virtual BOOL PreTranslateMessage(MSG* pMsg);

  CWnd* m_pMainWnd = nullptr;
  CString m_strAppName;
};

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
