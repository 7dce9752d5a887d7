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

// The toolkit's application object when the layer starts the toolkit itself.
class LayerApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName ? lpszAppName : "") {
  if (!g_app) g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::OnIdle(LONG) {
  if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
  return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG*) { return FALSE; }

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
  wxApp::SetInstance(new LayerApp);
  if (!wxEntryStart(argc, argv)) {
    return FALSE;
  }
  g_startedToolkit = true;
  wxSetAssertHandler(&ReportToolkitAssert);
  wxTheApp->CallOnInit();
  // Problems of the toolkit go to standard error, never to a box nobody asked for.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  // Windows update themselves; only menus and tool bars ask for command updates.
  wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
  const wxRect screen = wxDisplay(0u).GetGeometry();
  const wxSize ppi = wxGetDisplayPPI();
  SetGdiScreenInfo(CDeviceInfo::Screen(screen.width, screen.height, ppi.x > 0 ? ppi.x : 96, ppi.y > 0 ? ppi.y : 96));
  return TRUE;
}

void AfxTermUi() {
  if (!g_startedToolkit) return;
  AfxPumpMessages();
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
  if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
}
