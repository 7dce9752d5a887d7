// Showing, enabling, focus, activation and mouse capture.
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "colours.h"
#include "ui/wnd.h"
#include "window_record.h"

using vorn::ui::FromHwnd;
using vorn::ui::ToolkitOf;
using vorn::ui::WindowRecord;

namespace {

// The focus of a combo box with an edit field is in its field.
CWnd* FocusObject(wxWindow* focus) {
  if (!focus) return nullptr;
  // The toolkit may report an inner part of a control; the system sees the control.
  for (wxWindow* w = focus; w; w = w->GetParent()) {
    if (WindowRecord* record = vorn::ui::FindRecord(w)) {
      if (record->editPart) return CWnd::FromHandle(record->editPart->Handle());
      return CWnd::FromHandle(record->Handle());
    }
    if (w->IsTopLevel()) break;
  }
  return CWnd::FromWxWindow(focus);
}

}  // namespace

BOOL CWnd::ShowWindow(int nCmdShow) {
  wxWindow* w = ToolkitOf(m_hWnd);
  if (!w) return FALSE;
  const BOOL wasVisible = w->IsShown();
  auto* top = dynamic_cast<wxTopLevelWindow*>(w);
  switch (nCmdShow) {
    case SW_HIDE:
      w->Hide();
      break;
    case SW_SHOWMAXIMIZED:
      if (top) top->Maximize();
      w->Show();
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      if (top) top->Iconize();
      break;
    case SW_RESTORE:
      if (top) top->Restore();
      w->Show();
      break;
    default:
      w->Show();
      break;
  }
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
  for (wxWindow* w = ToolkitOf(m_hWnd); w; w = w->GetParent()) {
    if (!w->IsShown()) return FALSE;
    if (w->IsTopLevel()) return TRUE;
  }
  return FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
  wxWindow* w = ToolkitOf(m_hWnd);
  if (!w) return FALSE;
  const BOOL wasDisabled = !w->IsThisEnabled();
  w->Enable(bEnable != FALSE);
  // Its colours follow: a disabled field takes a static text's.
  if ((wasDisabled != FALSE) == (bEnable != FALSE)) vorn::ui::RefreshColours(vorn::ui::FindRecord(w));
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
  wxWindow* w = ToolkitOf(m_hWnd);
  return w && w->IsThisEnabled();
}

CWnd* CWnd::SetFocus() {
  CWnd* previous = GetFocus();
  if (wxWindow* w = ToolkitOf(m_hWnd)) w->SetFocus();
  return previous;
}

CWnd* CWnd::GetFocus() { return wxTheApp ? FocusObject(wxWindow::FindFocus()) : nullptr; }

CWnd* CWnd::GetActiveWindow() { return wxTheApp ? CWnd::FromWxWindow(wxGetActiveWindow()) : nullptr; }

CWnd* CWnd::SetActiveWindow() {
  CWnd* previous = GetActiveWindow();
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(ToolkitOf(m_hWnd))) top->Raise();
  return previous;
}

BOOL CWnd::SetForegroundWindow() {
  auto* top = dynamic_cast<wxTopLevelWindow*>(ToolkitOf(m_hWnd));
  if (!top) return FALSE;
  top->Raise();
  return TRUE;
}

BOOL CWnd::WaitUntilMapped(int timeoutMs) {
  auto* top = dynamic_cast<wxTopLevelWindow*>(ToolkitOf(m_hWnd));
  if (!top || !top->IsShown() || !wxTheApp) return FALSE;
  // Mapped once the server has said so: GDK clears "withdrawn" on the window's MapNotify.
  const auto mapped = [top] {
    GdkWindow* window = gtk_widget_get_window(top->GetHandle());
    return window && (gdk_window_get_state(window) & GDK_WINDOW_STATE_WITHDRAWN) == 0;
  };
  const wxStopWatch clock;
  while (!mapped()) {
    if (clock.Time() >= timeoutMs) return FALSE;
    wxTheApp->Yield(true);
    wxMilliSleep(10);
  }
  return TRUE;
}

void CWnd::BringWindowToTop() {
  if (wxWindow* w = ToolkitOf(m_hWnd)) w->Raise();
}

CWnd* CWnd::SetCapture() {
  CWnd* previous = GetCapture();
  wxWindow* w = ToolkitOf(m_hWnd);
  if (w && !w->HasCapture()) w->CaptureMouse();
  return previous;
}

CWnd* CWnd::GetCapture() { return wxTheApp ? CWnd::FromWxWindow(wxWindow::GetCapture()) : nullptr; }

BOOL CWnd::IsIconic() const {
  auto* top = dynamic_cast<wxTopLevelWindow*>(ToolkitOf(m_hWnd));
  return top && top->IsIconized();
}

BOOL CWnd::IsZoomed() const {
  auto* top = dynamic_cast<wxTopLevelWindow*>(ToolkitOf(m_hWnd));
  return top && top->IsMaximized();
}
