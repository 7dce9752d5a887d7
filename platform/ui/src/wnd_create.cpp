// Creating windows by class and destroying them.
#include <wx/app.h>
#include <wx/dialog.h>

#include "colours.h"
#include "ids.h"
#include "message_context.h"
#include "ui/wnd.h"
#include "window_classes.h"
#include "window_record.h"

using vorn::ui::FromHwnd;
using vorn::ui::WindowRecord;

namespace vorn::ui {

void DestroyToolkitWindow(wxWindow* window) {
  if (!window) return;
  if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
  window->Destroy();
}

}  // namespace vorn::ui

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void* pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  if (m_hWnd || !wxTheApp) return FALSE;
  CREATESTRUCT cs{lpParam,
                  AfxGetResourceHandle(),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)),
                  pParentWnd ? pParentWnd->m_hWnd : nullptr,
                  rect.bottom - rect.top,
                  rect.right - rect.left,
                  rect.top,
                  rect.left,
                  static_cast<LONG>(dwStyle),
                  lpszWindowName,
                  lpszClassName,
                  dwExStyle};
  if (!PreCreateWindow(cs)) return FALSE;
  const auto style = static_cast<DWORD>(cs.style);
  wxWindow* parent = cs.hwndParent ? CWnd::FromHandle(cs.hwndParent)->GetWxWindow() : nullptr;
  const CString className(cs.lpszClass ? cs.lpszClass : "");
  wxWindow* window = vorn::ui::CreateClassWindow(className, cs.lpszName ? cs.lpszName : "", style,
                                                 CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy), parent,
                                                 vorn::ui::WinToWxId(static_cast<int>(nID)));
  if (!window) return FALSE;
  if (!(style & WS_VISIBLE)) window->Hide();
  WindowRecord* record = vorn::ui::RecordOf(window);
  record->className = vorn::ui::RegisteredName(className);
  record->exStyle = cs.dwExStyle;
  // What the toolkit window cannot say about itself is kept with it.
  const DWORD kept = WS_GROUP | WS_TABSTOP | (style & 0xFFFF);
  record->styleAdded = style & kept & ~vorn::ui::StyleOf(record);
  if (record->kind == vorn::ui::Kind::ListBox) record->styleAdded &= 0xFFFF0000;
  AttachCreated(record->Handle());
  if (vorn::ui::Deliver(this, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  if (WindowRecord* still = FromHwnd(m_hWnd)) vorn::ui::RefreshColours(still);
  return m_hWnd != nullptr;
}

BOOL CWnd::DestroyWindow() {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record || record->IsEditPart()) return FALSE;
  wxWindow* window = record->wx;
  // The object may be gone after this (PostNcDestroy may delete it).
  vorn::ui::NotifyDestroyTree(record);
  vorn::ui::DestroyToolkitWindow(window);
  return TRUE;
}
