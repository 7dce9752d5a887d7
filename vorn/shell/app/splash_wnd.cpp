#include "shell/app/splash_wnd.h"

#include "shell/app/bitmap_static.h"
#include "shell/app/main_frame.h"
#include "ui/app.h"
#include "shell/app/shell_ids.h"
#include "ui/windc.h"
#include "ui/wndclass.h"

BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
  ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr UINT_PTR kSplashTimer = 1;
constexpr UINT kSplashMilliseconds = 5000;

BOOL g_splashEnabled = FALSE;
int g_showCommand = SW_SHOWNORMAL;
CSplashWnd* g_splash = nullptr;

bool EndsSplash(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace

CSplashWnd::~CSplashWnd() {
  if (g_splash == this) g_splash = nullptr;
}

void CSplashWnd::EnableSplashScreen(int nShowCommand, BOOL bEnable) {
  g_showCommand = nShowCommand;
  g_splashEnabled = bEnable;
}

BOOL CSplashWnd::IsSplashEnabled() { return g_splashEnabled; }

CSplashWnd* CSplashWnd::GetSplash() { return g_splash; }

void CSplashWnd::ShowSplashScreen(CWnd* pParentWnd) {
  if (!g_splashEnabled || g_splash) return;
  auto* splash = new CSplashWnd;
  if (!splash->Create(pParentWnd)) {
    delete splash;
    return;
  }
  splash->UpdateWindow();
}

BOOL CSplashWnd::Create(CWnd* pParentWnd) {
  if (!m_bitmap.LoadBitmap(vorn::shell::IDB_SPLASH)) return FALSE;
  const CSize size = m_bitmap.GetSize();
  g_splash = this;
  if (!CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, size.cx, size.cy),
                pParentWnd, 0)) {
    g_splash = nullptr;
    return FALSE;
  }
  ShowWindow(SW_SHOWNOACTIVATE);
  return TRUE;
}

int CSplashWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  CenterWindow();
  SetTimer(kSplashTimer, kSplashMilliseconds);
  return 0;
}

void CSplashWnd::OnPaint() {
  CPaintDC dc(this);
  DrawBitmap(dc, m_bitmap, 0, 0);
}

void CSplashWnd::OnTimer(UINT_PTR) { HideSplashScreen(); }

BOOL CSplashWnd::PreTranslateAppMessage(MSG* pMsg) {
  if (!g_splash || !pMsg || !EndsSplash(pMsg->message)) return FALSE;
  g_splash->HideSplashScreen();
  return TRUE;
}

void CSplashWnd::HideSplashScreen() {
  KillTimer(kSplashTimer);
  DestroyWindow();
  CWnd* main = AfxGetMainWnd();
  if (!main) return;
  main->ShowWindow(g_showCommand);
  main->CenterWindow();
  main->UpdateWindow();
  // The picker runs once the press that ended the splash is done with.
  main->PostMessage(vorn::shell::WM_SHOW_PROJECT_PICKER);
}

void CSplashWnd::PostNcDestroy() { delete this; }
