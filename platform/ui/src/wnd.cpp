// CWnd: attaching, message dispatch through the maps, reflection and the standard handlers.
#include "ui/wnd.h"

#include "colours.h"
#include "message_context.h"
#include "standard_proc.h"
#include "temp_wnd.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "window_record.h"
#include "wnd_access.h"

using vorn::ui::FromHwnd;
using vorn::ui::WindowRecord;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_WM_CTLCOLOR()
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace vorn::ui {

void WndAccess::DetachFrom(CWnd& wnd, WindowRecord* record) {
  if (record && record->permanent == &wnd) record->permanent = nullptr;
  wnd.m_hWnd = nullptr;
  wnd.m_ownsWindow = false;
}

namespace {

const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    if (const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(map->lpEntries, message, code, id)) return entry;
  }
  return nullptr;
}

// Gives a notification the child sent back to the child's own object.
BOOL ReflectTo(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  CWnd* child = CWnd::FromHandlePermanent(hWndChild);
  return child ? child->OnChildNotify(message, wParam, lParam, pResult) : FALSE;
}

bool IsColourMessage(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

// A command that no object on the route enables is not carried out.
class CTestCmdUI : public CCmdUI {
 public:
  BOOL m_bEnabled = TRUE;
  void Enable(BOOL bOn) override {
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int) override {}
  void SetRadio(BOOL) override {}
  void SetText(LPCTSTR) override {}
};

}  // namespace

bool HasMessageHandler(const CWnd& wnd, UINT message) {
  return FindEntry(WndAccess::MessageMap(wnd), message, 0, 0) != nullptr;
}

}  // namespace vorn::ui

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (!m_hWnd) return;
  WindowRecord* record = FromHwnd(m_hWnd);
  if (m_ownsWindow && record) {
    wxWindow* window = record->wx;
    vorn::ui::NotifyDestroyTree(record);
    vorn::ui::DestroyToolkitWindow(window);
  } else {
    vorn::ui::WndAccess::DetachFrom(*this, record);
  }
}

wxWindow* CWnd::GetWxWindow() const {
  WindowRecord* record = FromHwnd(m_hWnd);
  return record ? record->wx : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  WindowRecord* record = FromHwnd(hWnd);
  if (!record) return nullptr;
  if (record->permanent) return record->permanent;
  if (!record->temporary) {
    record->temporary = vorn::ui::MakeTemporaryWnd(record->kind);
    record->temporary->m_hWnd = hWnd;
  }
  return record->temporary.get();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  WindowRecord* record = FromHwnd(hWnd);
  return record ? record->permanent : nullptr;
}

CWnd* CWnd::FromWxWindow(wxWindow* window) { return window ? FromHandle(vorn::ui::HandleOf(window)) : nullptr; }

CWnd* AfxWndFromHandle(HWND hWnd) { return CWnd::FromHandle(hWnd); }

BOOL CWnd::Attach(HWND hWnd) {
  WindowRecord* record = FromHwnd(hWnd);
  if (!record || m_hWnd || (record->permanent && record->permanent != this)) return FALSE;
  record->permanent = this;
  m_hWnd = hWnd;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hWnd = m_hWnd;
  vorn::ui::WndAccess::DetachFrom(*this, FromHwnd(hWnd));
  return hWnd;
}

void CWnd::AttachCreated(HWND hWnd) {
  if (Attach(hWnd)) m_ownsWindow = true;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!Attach(hWnd)) return FALSE;
  PushKeptValue();
  PreSubclassWindow();
  if (WindowRecord* record = FromHwnd(m_hWnd)) vorn::ui::RefreshColours(record);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  if (!pParent || !pParent->m_hWnd) return FALSE;
  CWnd* item = pParent->GetDlgItem(static_cast<int>(nID));
  return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

// ---------------------------------------------------------------------------------------------
// Dispatch

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT result = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    if (pResult) *pResult = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    if (!OnNotify(wParam, lParam, &result)) return FALSE;
    if (pResult) *pResult = result;
    return TRUE;
  }
  // Every colour request goes to the one colour handler with its kind.
  AFX_CTLCOLOR colour{};
  UINT lookup = message;
  LPARAM param = lParam;
  if (vorn::ui::IsColourMessage(message)) {
    colour = {reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), message - WM_CTLCOLORMSGBOX};
    lookup = WM_CTLCOLOR;
    param = reinterpret_cast<LPARAM>(&colour);
  }
  const AFX_MSGMAP_ENTRY* entry = vorn::ui::FindEntry(GetMessageMap(), lookup, 0, 0);
  if (!entry) return FALSE;
  AFX_MSGCALL call{lookup, wParam, param, 0, nullptr, TRUE};
  result = entry->pfn(this, call);
  if (!call.handled) return FALSE;
  if (pResult) *pResult = result;
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return vorn::ui::WindowlessProc(m_kept, message, wParam, lParam);
  return vorn::ui::StandardProc(FromHwnd(m_hWnd), message, wParam, lParam);
}

LRESULT CWnd::Default() {
  vorn::ui::CurrentMessage* current = vorn::ui::Current();
  return current ? DefWindowProc(current->message, current->wParam, current->lParam) : 0;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT nID = LOWORD(wParam);
  const HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
  int nCode = HIWORD(wParam);
  if (!hWndCtrl) {
    if (nID == 0) return FALSE;
    vorn::ui::CTestCmdUI state;
    state.m_nID = nID;
    OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
    if (!state.m_bEnabled) return TRUE;
    nCode = CN_COMMAND;
  } else {
    if (m_hWnd && vorn::ui::LockoutWindow() == m_hWnd) return TRUE;
    if (vorn::ui::ReflectTo(hWndCtrl, WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
    if (nID == 0) return FALSE;
  }
  return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  if (m_hWnd && vorn::ui::LockoutWindow() == m_hWnd) return TRUE;
  if (vorn::ui::ReflectTo(header->hwndFrom, WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
  const auto id = static_cast<UINT>(header->idFrom);
  const AFX_MSGMAP_ENTRY* entry = vorn::ui::FindEntry(GetMessageMap(), WM_NOTIFY, header->code, id);
  if (!entry) return FALSE;
  AFX_MSGCALL call{WM_NOTIFY, wParam, lParam, id, nullptr, TRUE};
  const LRESULT result = entry->pfn(this, call);
  if (pResult) *pResult = result;
  return call.handled;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_COMMAND: {
      const AFX_MSGMAP_ENTRY* entry =
          vorn::ui::FindEntry(GetMessageMap(), WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
      if (!entry) return FALSE;
      AFX_MSGCALL call{WM_REFLECT_BASE + WM_COMMAND, wParam, lParam, LOWORD(wParam), nullptr, TRUE};
      entry->pfn(this, call);
      if (call.handled && pResult) *pResult = 1;
      return call.handled;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      const AFX_MSGMAP_ENTRY* entry =
          header ? vorn::ui::FindEntry(GetMessageMap(), WM_REFLECT_BASE + WM_NOTIFY, header->code, 0) : nullptr;
      if (!entry) return FALSE;
      AFX_MSGCALL call{WM_REFLECT_BASE + WM_NOTIFY, wParam, lParam, 0, nullptr, TRUE};
      const LRESULT result = entry->pfn(this, call);
      if (pResult) *pResult = result;
      return call.handled;
    }
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
      return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    default:
      if (vorn::ui::IsColourMessage(message)) {
        AFX_CTLCOLOR colour{m_hWnd, reinterpret_cast<HDC>(wParam), message - WM_CTLCOLORMSGBOX};
        return OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&colour), pResult);
      }
      return FALSE;
  }
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
  vorn::ui::CurrentMessage* current = vorn::ui::Current();
  if (!current) return FALSE;
  return vorn::ui::ReflectTo(hWndChild, current->message, current->wParam, current->lParam, pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
  vorn::ui::CurrentMessage* current = vorn::ui::Current();
  if (!current) return FALSE;
  return OnChildNotify(current->message, current->wParam, current->lParam, pResult);
}

void CWnd::PreSubclassWindow() {}
BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }
void CWnd::PostNcDestroy() {}
BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// ---------------------------------------------------------------------------------------------
// The standard handlers

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }

void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }

void CWnd::OnNcDestroy() {
  vorn::ui::WndAccess::DetachFrom(*this, FromHwnd(m_hWnd));
  // The main window is gone: the application no longer names it (a frame deletes itself next).
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  PostNcDestroy();
}

HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  LRESULT result = 0;
  if (pWnd && pWnd->m_hWnd &&
      vorn::ui::ReflectTo(pWnd->m_hWnd, WM_CTLCOLORMSGBOX + nCtlColor,
                          reinterpret_cast<WPARAM>(pDC ? pDC->GetSafeHdc() : nullptr),
                          reinterpret_cast<LPARAM>(pWnd->m_hWnd), &result)) {
    return reinterpret_cast<HBRUSH>(result);
  }
  return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct && lpDrawItemStruct->CtlType != ODT_MENU &&
      vorn::ui::ReflectTo(lpDrawItemStruct->hwndItem, WM_DRAWITEM, static_cast<WPARAM>(nIDCtl),
                          reinterpret_cast<LPARAM>(lpDrawItemStruct), nullptr)) {
    return;
  }
  Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  if (lpMeasureItemStruct && lpMeasureItemStruct->CtlType != ODT_MENU) {
    CWnd* child = GetDescendantWindow(static_cast<int>(lpMeasureItemStruct->CtlID), TRUE);
    if (child && vorn::ui::ReflectTo(child->m_hWnd, WM_MEASUREITEM, static_cast<WPARAM>(nIDCtl),
                                     reinterpret_cast<LPARAM>(lpMeasureItemStruct), nullptr)) {
      return;
    }
  }
  Default();
}

void CWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (pScrollBar && vorn::ui::ReflectTo(pScrollBar->m_hWnd, WM_HSCROLL, MAKEWPARAM(static_cast<WORD>(nSBCode), static_cast<WORD>(nPos)),
                                        reinterpret_cast<LPARAM>(pScrollBar->m_hWnd), nullptr)) {
    return;
  }
  Default();
}

void CWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (pScrollBar && vorn::ui::ReflectTo(pScrollBar->m_hWnd, WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(nSBCode), static_cast<WORD>(nPos)),
                                        reinterpret_cast<LPARAM>(pScrollBar->m_hWnd), nullptr)) {
    return;
  }
  Default();
}
