// The system's calls on window handles, over the window objects.
#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "keys.h"
#include "standard_proc.h"
#include "ui/wnd.h"
#include "window_record.h"

using vorn::ui::FromHwnd;

namespace {

CWnd* Wnd(HWND hWnd) { return CWnd::FromHandle(hWnd); }

}  // namespace

BOOL IsWindow(HWND hWnd) { return FromHwnd(hWnd) != nullptr; }

HWND GetDlgItem(HWND hDlg, int nID) {
  CWnd* dialog = Wnd(hDlg);
  CWnd* item = dialog ? dialog->GetDlgItem(nID) : nullptr;
  return item ? item->m_hWnd : nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
  CWnd* wnd = Wnd(hWnd);
  return wnd ? wnd->GetDlgCtrlID() : 0;
}

HWND GetParent(HWND hWnd) {
  CWnd* wnd = Wnd(hWnd);
  CWnd* parent = wnd ? wnd->GetParent() : nullptr;
  return parent ? parent->m_hWnd : nullptr;
}

HWND GetWindow(HWND hWnd, UINT nCmd) {
  CWnd* wnd = Wnd(hWnd);
  CWnd* other = wnd ? wnd->GetWindow(nCmd) : nullptr;
  return other ? other->m_hWnd : nullptr;
}

HWND GetFocus() {
  CWnd* focus = CWnd::GetFocus();
  return focus ? focus->m_hWnd : nullptr;
}

HWND SetFocus(HWND hWnd) {
  CWnd* wnd = Wnd(hWnd);
  CWnd* previous = wnd ? wnd->SetFocus() : nullptr;
  return previous ? previous->m_hWnd : nullptr;
}

int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount) {
  CWnd* wnd = Wnd(hWnd);
  return wnd ? vorn::ui::CopyToBuffer(wnd->GetClassName(), lpClassName, nMaxCount) : 0;
}

LONG GetWindowLong(HWND hWnd, int nIndex) {
  CWnd* wnd = Wnd(hWnd);
  if (!wnd) return 0;
  switch (nIndex) {
    case GWL_STYLE:
      return static_cast<LONG>(wnd->GetStyle());
    case GWL_EXSTYLE:
      return static_cast<LONG>(wnd->GetExStyle());
    case GWL_ID:
      return wnd->GetDlgCtrlID();
    default:
      return 0;
  }
}

LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong) {
  CWnd* wnd = Wnd(hWnd);
  if (!wnd) return 0;
  const LONG previous = GetWindowLong(hWnd, nIndex);
  const auto value = static_cast<DWORD>(dwNewLong);
  switch (nIndex) {
    case GWL_STYLE:
      wnd->ModifyStyle(~value, value);
      break;
    case GWL_EXSTYLE:
      wnd->ModifyStyleEx(~value, value);
      break;
    case GWL_ID:
      wnd->SetDlgCtrlID(dwNewLong);
      break;
    default:
      break;
  }
  return previous;
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount) {
  CWnd* wnd = Wnd(hWnd);
  return wnd ? wnd->GetWindowText(lpString, nMaxCount) : 0;
}

int GetWindowTextLength(HWND hWnd) {
  CWnd* wnd = Wnd(hWnd);
  return wnd ? wnd->GetWindowTextLength() : 0;
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString) {
  CWnd* wnd = Wnd(hWnd);
  if (!wnd) return FALSE;
  wnd->SetWindowText(lpString);
  return TRUE;
}

BOOL IsWindowEnabled(HWND hWnd) {
  CWnd* wnd = Wnd(hWnd);
  return wnd && wnd->IsWindowEnabled();
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
  CWnd* wnd = Wnd(hWnd);
  return wnd ? wnd->EnableWindow(bEnable) : FALSE;
}

BOOL IsWindowVisible(HWND hWnd) {
  CWnd* wnd = Wnd(hWnd);
  return wnd && wnd->IsWindowVisible();
}

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
  CWnd* wnd = Wnd(hWnd);
  return wnd ? wnd->ShowWindow(nCmdShow) : FALSE;
}

BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
  CWnd* wnd = Wnd(hWnd);
  if (!wnd) return FALSE;
  wnd->InvalidateRect(lpRect, bErase);
  return TRUE;
}

BOOL UpdateWindow(HWND hWnd) {
  CWnd* wnd = Wnd(hWnd);
  if (!wnd) return FALSE;
  wnd->UpdateWindow();
  return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
  CWnd* wnd = Wnd(hWnd);
  if (!wnd) return FALSE;
  wnd->GetClientRect(lpRect);
  return TRUE;
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
  CWnd* wnd = Wnd(hWnd);
  if (!wnd) return FALSE;
  wnd->GetWindowRect(lpRect);
  return TRUE;
}

BOOL ReleaseCapture() {
  if (!wxTheApp) return FALSE;
  wxWindow* captured = wxWindow::GetCapture();
  if (captured) captured->ReleaseMouse();
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  if (!wxTheApp) return FALSE;
  wxUIActionSimulator simulator;
  return simulator.MouseMove(x, y);
}

BOOL GetCursorPos(LPPOINT lpPoint) {
  if (!lpPoint) return FALSE;
  if (!wxTheApp) {
    *lpPoint = POINT{0, 0};
    return FALSE;
  }
  const wxPoint at = wxGetMousePosition();
  *lpPoint = POINT{at.x, at.y};
  return TRUE;
}

SHORT GetKeyState(int nVirtKey) {
  if (!wxTheApp) return 0;
  bool down = false;
  const wxMouseState mouse = wxGetMouseState();
  switch (nVirtKey) {
    case VK_LBUTTON:
      down = mouse.LeftIsDown();
      break;
    case VK_RBUTTON:
      down = mouse.RightIsDown();
      break;
    case VK_MBUTTON:
      down = mouse.MiddleIsDown();
      break;
    case VK_SHIFT:
      down = mouse.ShiftDown();
      break;
    case VK_CONTROL:
      down = mouse.ControlDown();
      break;
    case VK_MENU:
      down = mouse.AltDown();
      break;
    default: {
      const int key = vorn::ui::ToolkitKeyOf(static_cast<UINT>(nVirtKey));
      down = key != WXK_NONE && wxGetKeyState(static_cast<wxKeyCode>(key));
      break;
    }
  }
  return static_cast<SHORT>(down ? 0x8000 : 0);
}
