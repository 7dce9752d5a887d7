#include "ui/app.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/display.h>
#include <wx/window.h>

#include <cstdio>
#include <memory>

#include "gdi/deviceinfo.h"
#include "ui/doctemplate.h"
#include "ui/recentfiles.h"
#include "ui/wnd.h"
#include "xrc_templates.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

CWinApp* g_app = nullptr;
bool g_startedToolkit = false;

// A failed check inside the toolkit is reported, never shown in a box that waits for a user.
void ReportToolkitAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                         const wxString& message) {
  std::fprintf(stderr, "[ui] toolkit check failed: %s:%d %s: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
               static_cast<const char*>(function.utf8_str()), static_cast<const char*>(condition.utf8_str()),
               static_cast<const char*>(message.utf8_str()));
}

// What a press of a key or a mouse button is, as the system's messages say it.
bool PressMessage(const wxEvent& event, MSG& msg) {
  const wxEventType type = event.GetEventType();
  UINT message = 0;
  if (type == wxEVT_LEFT_DOWN) message = WM_LBUTTONDOWN;
  else if (type == wxEVT_RIGHT_DOWN) message = WM_RBUTTONDOWN;
  else if (type == wxEVT_MIDDLE_DOWN) message = WM_MBUTTONDOWN;
  if (message == 0) return false;
  auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  CWnd* wnd = window ? CWnd::FromWxWindow(window) : nullptr;
  msg = MSG{wnd ? wnd->GetSafeHwnd() : nullptr, message, 0, 0, 0, POINT{0, 0}};
  return true;
}

// The toolkit's application object when the layer starts the toolkit itself: idle passes and
// mouse presses go to the application object (keys reach it through the top-level window).
class LayerApp : public wxApp {
 public:
  LayerApp() { Bind(wxEVT_IDLE, &LayerApp::OnIdleEvent, this); }
  bool OnInit() override { return true; }
  int FilterEvent(wxEvent& event) override {
    CWinApp* app = AfxGetApp();
    MSG msg;
    if (app && PressMessage(event, msg) && app->PreTranslateMessage(&msg)) return Event_Processed;
    return Event_Skip;
  }

 private:
  void OnIdleEvent(wxIdleEvent& event) {
    event.Skip();
    CWinApp* app = AfxGetApp();
    if (!app) return;
    if (app->OnIdle(m_idleCount++)) {
      event.RequestMore();
    } else {
      m_idleCount = 0;
    }
  }
  LONG m_idleCount = 0;
};

// Starts the toolkit with the layer's application object.
bool StartToolkit(int argc, char** argv) {
  wxApp::SetInstance(new LayerApp);
  if (!wxEntryStart(argc, argv)) return false;
  g_startedToolkit = true;
  wxSetAssertHandler(&ReportToolkitAssert);
  wxTheApp->CallOnInit();
  // Problems of the toolkit go to standard error, never to a box nobody asked for.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  // The toolkit's notes to its own developers ("Debug: ScreenToClient cannot work when toplevel
  // window is not shown") are no problem of the program's: they stay off standard error.
  wxLog::SetLogLevel(wxLOG_Info);
  // Windows update themselves; only menus and tool bars ask for command updates.
  wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
  const wxRect screen = wxDisplay(0u).GetGeometry();
  const wxSize ppi = wxGetDisplayPPI();
  SetGdiScreenInfo(CDeviceInfo::Screen(screen.width, screen.height, ppi.x > 0 ? ppi.x : 96, ppi.y > 0 ? ppi.y : 96));
  return true;
}

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName ? lpszAppName : "") {
  if (!g_app) g_app = this;
}

CWinApp::~CWinApp() {
  delete m_pDocManager;
  delete m_pRecentFileList;
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::OnIdle(LONG lCount) {
  if (lCount <= 0 && m_pMainWnd && m_pMainWnd->m_hWnd) {
    m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
  }
  return lCount < 1;
}

BOOL CWinApp::PreTranslateMessage(MSG*) { return FALSE; }

void CWinApp::ShowHelpFor(CWnd*) {}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() {
  CWnd* main = g_app ? g_app->m_pMainWnd : nullptr;
  return main && main->m_hWnd ? main : nullptr;
}

BOOL AfxInitUi(int argc, char** argv) {
  if (wxTheApp) return TRUE;
  static char name[] = "vorn";
  static char* defaultArgv[] = {name, nullptr};
  if (argc == 0 || !argv) {
    argc = 1;
    argv = defaultArgv;
  }
  return StartToolkit(argc, argv) ? TRUE : FALSE;
}

void AfxTermUi() {
  if (!g_startedToolkit) return;
  AfxPumpMessages();
  vorn::ui::ReleaseHelpBooks();
  vorn::ui::ReleaseTemplates();
  wxEntryCleanup();
  g_startedToolkit = false;
}

BOOL AfxIsUiRunning() { return wxTheApp != nullptr; }

namespace {

// The running event loop, or one of our own for as long as the object lives (tests and tools
// run without the program's main loop).
class ActiveLoop {
 public:
  ActiveLoop() : loop_(wxEventLoopBase::GetActive()) {
    if (loop_) return;
    own_.reset(wxTheApp->GetTraits()->CreateEventLoop());
    activation_ = std::make_unique<wxEventLoopActivator>(own_.get());
    loop_ = own_.get();
  }
  wxEventLoopBase* operator->() const { return loop_; }

 private:
  wxEventLoopBase* loop_;
  std::unique_ptr<wxEventLoopBase> own_;
  std::unique_ptr<wxEventLoopActivator> activation_;
};

}  // namespace

BOOL AfxMessagePending() {
  if (!wxTheApp) return FALSE;
  ActiveLoop active;
  return active->Pending() || wxTheApp->HasPendingEvents();
}

BOOL AfxPumpMessage() {
  if (!wxTheApp) return FALSE;
  ActiveLoop active;
  if (active->Pending()) return active->Dispatch() ? TRUE : FALSE;
  if (wxTheApp->HasPendingEvents()) wxTheApp->ProcessPendingEvents();
  return TRUE;
}

void AfxPumpMessages() {
  if (!wxTheApp) return;
  ActiveLoop active;
  for (int round = 0; round < 100; ++round) {
    bool busy = false;
    while (active->Pending()) {
      active->Dispatch();
      busy = true;
    }
    if (wxTheApp->HasPendingEvents()) {
      wxTheApp->ProcessPendingEvents();
      busy = true;
    }
    wxTheApp->ProcessIdle();
    if (!busy) break;
  }
  if (CWinApp* app = AfxGetApp()) {
    for (LONG pass = 0; pass < 16 && app->OnIdle(pass); ++pass) {
    }
  }
}

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (!app || wxTheApp) return 1;
  if (!StartToolkit(argc, argv)) {
    std::fprintf(stderr, "%s: cannot open a display\n", argc > 0 ? argv[0] : "program");
    return 1;
  }
  for (int i = 1; i < argc; ++i) app->m_arguments.emplace_back(argv[i]);
  int result = 1;
  if (app->InitInstance()) {
    // The loop ends when the last top-level window is gone.
    wxTheApp->OnRun();
    result = app->ExitInstance();
  } else {
    app->ExitInstance();
  }
  AfxTermUi();
  return result;
}
