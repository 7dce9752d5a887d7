// Invalidating, redrawing, device contexts and fonts.
#include <algorithm>

#include "colours.h"
#include "ui/windc.h"
#include "window_record.h"

using vorn::ui::FromHwnd;
using vorn::ui::ToolkitOf;
using vorn::ui::WindowRecord;

void CWnd::Invalidate(BOOL bErase) {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return;
  vorn::ui::RefreshColours(record);
  record->wx->Refresh(bErase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
  wxWindow* w = ToolkitOf(m_hWnd);
  if (!w) return;
  if (!lpRect) {
    Invalidate(bErase);
    return;
  }
  w->RefreshRect(wxRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top),
                 bErase != FALSE);
}

void CWnd::ValidateRect(LPCRECT) {}

void CWnd::UpdateWindow() {
  if (wxWindow* w = ToolkitOf(m_hWnd)) w->Update();
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn*, UINT flags) {
  wxWindow* w = ToolkitOf(m_hWnd);
  if (!w) return FALSE;
  if (flags & RDW_INVALIDATE) InvalidateRect(lpRectUpdate, (flags & RDW_ERASE) != 0);
  if (flags & RDW_UPDATENOW) w->Update();
  return TRUE;
}

void CWnd::SetRedraw(BOOL bRedraw) { SendMessage(WM_SETREDRAW, bRedraw); }

CDC* CWnd::GetDC() {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return nullptr;
  record->dcs.push_back(std::make_unique<CClientDC>(this));
  return record->dcs.back().get();
}

int CWnd::ReleaseDC(CDC* pDC) {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record || !pDC) return 0;
  auto& dcs = record->dcs;
  const auto found = std::find_if(dcs.begin(), dcs.end(), [pDC](const auto& dc) { return dc.get() == pDC; });
  if (found == dcs.end()) return 0;
  dcs.erase(found);
  return 1;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const {
  return CFont::FromHandle(reinterpret_cast<HFONT>(const_cast<CWnd*>(this)->SendMessage(WM_GETFONT)));
}
