// Rectangles and positions. A child's position is in its parent's client coordinates, where
// the parent is the window the system counts as parent (a group box in between does not).
#include <wx/toplevel.h>

#include "ui/wnd.h"
#include "window_record.h"
#include "work_area.h"

using vorn::ui::FromHwnd;
using vorn::ui::ToolkitOf;
using vorn::ui::WindowRecord;

namespace {

// From the system parent's client coordinates to the toolkit parent's.
wxPoint ToToolkitParent(WindowRecord* record, int x, int y) {
  wxWindow* w = record->wx;
  if (w->IsTopLevel()) return wxPoint(x, y);
  WindowRecord* parent = vorn::ui::WinParent(record);
  if (!parent || parent->wx == w->GetParent()) return wxPoint(x, y);
  return w->GetParent()->ScreenToClient(parent->wx->ClientToScreen(wxPoint(x, y)));
}

}  // namespace

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record || record->IsEditPart()) return;
  const wxPoint at = ToToolkitParent(record, x, y);
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(record->wx); top && top->GetPosition() != at) {
    vorn::ui::ForgetCentring(top);
  }
  record->wx->SetSize(at.x, at.y, nWidth, nHeight, wxSIZE_ALLOW_MINUS_ONE);
  if (bRepaint) record->wx->Refresh();
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  if (lpRect) MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags) {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record || record->IsEditPart()) return FALSE;
  CRect rect;
  GetWindowRect(&rect);
  if (CWnd* parent = record->wx->IsTopLevel() ? nullptr : GetParent()) parent->ScreenToClient(&rect);
  if (nFlags & SWP_NOMOVE) {
    x = rect.left;
    y = rect.top;
  }
  if (nFlags & SWP_NOSIZE) {
    cx = rect.Width();
    cy = rect.Height();
  }
  if ((nFlags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
    MoveWindow(x, y, cx, cy, !(nFlags & SWP_NOREDRAW));
  }
  if (nFlags & SWP_SHOWWINDOW) record->wx->Show();
  if (nFlags & SWP_HIDEWINDOW) record->wx->Hide();
  return TRUE;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
  if (!lpRect) return;
  wxWindow* w = ToolkitOf(m_hWnd);
  const wxSize size = w ? w->GetClientSize() : wxSize(0, 0);
  *lpRect = RECT{0, 0, size.x, size.y};
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
  if (!lpRect) return;
  wxWindow* w = ToolkitOf(m_hWnd);
  const wxRect rect = w ? w->GetScreenRect() : wxRect();
  *lpRect = RECT{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const {
  wxWindow* w = ToolkitOf(m_hWnd);
  if (!w || !lpPoint) return;
  const wxPoint p = w->ClientToScreen(wxPoint(lpPoint->x, lpPoint->y));
  *lpPoint = POINT{p.x, p.y};
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
  if (!lpRect) return;
  ClientToScreen(reinterpret_cast<LPPOINT>(&lpRect->left));
  ClientToScreen(reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const {
  wxWindow* w = ToolkitOf(m_hWnd);
  if (!w || !lpPoint) return;
  const wxPoint p = w->ScreenToClient(wxPoint(lpPoint->x, lpPoint->y));
  *lpPoint = POINT{p.x, p.y};
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
  if (!lpRect) return;
  ScreenToClient(reinterpret_cast<LPPOINT>(&lpRect->left));
  ScreenToClient(reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  wxWindow* w = ToolkitOf(m_hWnd);
  if (!w) return;
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(w)) {
    // A top-level window stays inside the work area, whatever its owner's place.
    vorn::ui::CentreInWorkArea(top, pAlternateOwner ? pAlternateOwner->GetWxWindow() : w->GetParent());
  } else {
    w->Centre();
  }
}
