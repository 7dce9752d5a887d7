#pragma once
// Message maps: each class that handles messages declares DECLARE_MESSAGE_MAP() and lists its
// handlers between BEGIN_MESSAGE_MAP(theClass, baseClass) and END_MESSAGE_MAP() in its source.
// A map is a static table of entries; a message is looked up from the most derived class's
// table to the base's, and the first entry that matches calls its handler. Each ON_ macro
// makes a small function that unpacks wParam and lParam into the handler's arguments.
#include "ui/winuser.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class CScrollBar;
class CMenu;
class CDC;

// What a handler is called with.
struct AFX_MSGCALL {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  UINT nID;       // the command or control id (commands and notifications)
  void* pExtra;   // CCmdUI* for update handlers
  BOOL handled;   // a handler that declines (the _EX forms returning FALSE) clears it
};

using AFX_MSG_THUNK = LRESULT (*)(CCmdTarget* target, AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_ message; WM_COMMAND for commands and notifications
  UINT nCode;     // notification or CN_ code
  UINT nID;       // first control or command id (0 for window messages)
  UINT nLastID;   // last id of the range
  AFX_MSG_THUNK pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// The first entry of one table for the message, code and id; nullptr when none.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* entries, UINT message, UINT code, UINT id);

// Codes of OnCmdMsg beyond the notification codes.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// The packed colour request a reflected colour handler receives.
struct AFX_CTLCOLOR {
  HWND hWnd;
  HDC hDC;
  UINT nCtlType;
};

// The header of a WM_NOTIFY notification.
struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};

// Window helpers the map entries use; defined with CWnd.
CWnd* AfxWndFromHandle(HWND hWnd);
CScrollBar* AfxScrollBarFromHandle(HWND hWnd);
CMenu* AfxMenuFromHandle(HMENU hMenu);

#define DECLARE_MESSAGE_MAP()                         \
 protected:                                           \
  static const AFX_MSGMAP* GetThisMessageMap();       \
  const AFX_MSGMAP* GetMessageMap() const override;   \
                                                      \
 private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass = theClass;                                                     \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                            \
  {0, 0, 0, 0, nullptr}                                                              \
  }                                                                                  \
  ;                                                                                  \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, messageEntries}; \
  return &messageMap;                                                                \
  }

// The call of a handler: the lambda has the class's access, so handlers may be protected.
#define VORN_MSG_ENTRY(msg, code, id, lastId, body) \
  {(msg), static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(lastId), \
   [](CCmdTarget* target_, AFX_MSGCALL& call_) -> LRESULT {                         \
     [[maybe_unused]] ThisClass* self_ = static_cast<ThisClass*>(target_);          \
     [[maybe_unused]] const WPARAM wParam_ = call_.wParam;                          \
     [[maybe_unused]] const LPARAM lParam_ = call_.lParam;                          \
     body                                                                           \
   }},
#define VORN_POINT_OF(l) CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l))
#define VORN_HWND_OF(v) reinterpret_cast<HWND>(v)

// ---- commands and notifications
#define ON_COMMAND(id, memberFxn) \
  VORN_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, self_->memberFxn(); return 0;)
#define ON_COMMAND_EX(id, memberFxn) \
  VORN_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, call_.handled = self_->memberFxn(call_.nID); return 0;)
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  VORN_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, self_->memberFxn(call_.nID); return 0;)
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
  VORN_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, self_->memberFxn(static_cast<CCmdUI*>(call_.pExtra)); return 0;)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                           \
  VORN_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast,                                      \
                 self_->memberFxn(static_cast<CCmdUI*>(call_.pExtra)); return 0;)
#define ON_CONTROL(code, id, memberFxn) \
  VORN_MSG_ENTRY(WM_COMMAND, code, id, id, self_->memberFxn(); return 0;)
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
  VORN_MSG_ENTRY(WM_COMMAND, code, id, idLast, self_->memberFxn(call_.nID); return 0;)
#define ON_CONTROL_REFLECT(code, memberFxn) \
  VORN_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, self_->memberFxn(); return 0;)
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
  VORN_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, call_.handled = self_->memberFxn(); return 0;)
#define ON_NOTIFY(code, id, memberFxn)                                                         \
  VORN_MSG_ENTRY(WM_NOTIFY, code, id, id, LRESULT result_ = 0;                                 \
                 self_->memberFxn(reinterpret_cast<NMHDR*>(lParam_), &result_); return result_;)
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                     \
  VORN_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, LRESULT result_ = 0;                 \
                 self_->memberFxn(reinterpret_cast<NMHDR*>(lParam_), &result_); return result_;)

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

// ---- any message
#define ON_MESSAGE(message, memberFxn) \
  VORN_MSG_ENTRY(message, 0, 0, 0, return self_->memberFxn(wParam_, lParam_);)

// ---- window messages
#define ON_WM_CREATE() \
  VORN_MSG_ENTRY(WM_CREATE, 0, 0, 0, return self_->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam_));)
#define ON_WM_DESTROY() VORN_MSG_ENTRY(WM_DESTROY, 0, 0, 0, self_->OnDestroy(); return 0;)
#define ON_WM_NCDESTROY() VORN_MSG_ENTRY(WM_NCDESTROY, 0, 0, 0, self_->OnNcDestroy(); return 0;)
#define ON_WM_CLOSE() VORN_MSG_ENTRY(WM_CLOSE, 0, 0, 0, self_->OnClose(); return 0;)
#define ON_WM_PAINT() VORN_MSG_ENTRY(WM_PAINT, 0, 0, 0, self_->OnPaint(); return 0;)
#define ON_WM_ERASEBKGND() \
  VORN_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, return self_->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam_)));)
#define ON_WM_SIZE()                                                                              \
  VORN_MSG_ENTRY(WM_SIZE, 0, 0, 0,                                                                \
                 self_->OnSize(static_cast<UINT>(wParam_), static_cast<short>(LOWORD(lParam_)),   \
                               static_cast<short>(HIWORD(lParam_)));                              \
                 return 0;)
#define ON_WM_MOVE() \
  VORN_MSG_ENTRY(WM_MOVE, 0, 0, 0, self_->OnMove(GET_X_LPARAM(lParam_), GET_Y_LPARAM(lParam_)); return 0;)
#define ON_WM_SHOWWINDOW() \
  VORN_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, self_->OnShowWindow(static_cast<BOOL>(wParam_), static_cast<UINT>(lParam_)); return 0;)
#define ON_WM_SETFOCUS() \
  VORN_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, self_->OnSetFocus(AfxWndFromHandle(VORN_HWND_OF(wParam_))); return 0;)
#define ON_WM_KILLFOCUS() \
  VORN_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, self_->OnKillFocus(AfxWndFromHandle(VORN_HWND_OF(wParam_))); return 0;)
#define ON_WM_ENABLE() VORN_MSG_ENTRY(WM_ENABLE, 0, 0, 0, self_->OnEnable(static_cast<BOOL>(wParam_)); return 0;)
#define VORN_KEY_ENTRY(msg, memberFxn)                                                              \
  VORN_MSG_ENTRY(msg, 0, 0, 0,                                                                      \
                 self_->memberFxn(static_cast<UINT>(wParam_), LOWORD(lParam_), HIWORD(lParam_)); return 0;)
#define ON_WM_CHAR() VORN_KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_KEYDOWN() VORN_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() VORN_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_SYSKEYDOWN() VORN_KEY_ENTRY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_TIMER() VORN_MSG_ENTRY(WM_TIMER, 0, 0, 0, self_->OnTimer(static_cast<UINT_PTR>(wParam_)); return 0;)
#define VORN_SCROLL_ENTRY(msg, memberFxn)                                                          \
  VORN_MSG_ENTRY(msg, 0, 0, 0,                                                                     \
                 self_->memberFxn(LOWORD(wParam_), static_cast<short>(HIWORD(wParam_)),            \
                                  AfxScrollBarFromHandle(VORN_HWND_OF(lParam_)));                  \
                 return 0;)
#define ON_WM_HSCROLL() VORN_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() VORN_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
#define VORN_MOUSE_ENTRY(msg, memberFxn) \
  VORN_MSG_ENTRY(msg, 0, 0, 0, self_->memberFxn(static_cast<UINT>(wParam_), VORN_POINT_OF(lParam_)); return 0;)
#define ON_WM_MOUSEMOVE() VORN_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() VORN_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() VORN_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() VORN_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() VORN_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() VORN_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() VORN_MOUSE_ENTRY(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() VORN_MOUSE_ENTRY(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() VORN_MOUSE_ENTRY(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEWHEEL()                                                                         \
  VORN_MSG_ENTRY(WM_MOUSEWHEEL, 0, 0, 0,                                                           \
                 return self_->OnMouseWheel(LOWORD(wParam_), static_cast<short>(HIWORD(wParam_)),  \
                                            VORN_POINT_OF(lParam_));)
#define ON_WM_CONTEXTMENU()                                                                        \
  VORN_MSG_ENTRY(WM_CONTEXTMENU, 0, 0, 0,                                                          \
                 self_->OnContextMenu(AfxWndFromHandle(VORN_HWND_OF(wParam_)), VORN_POINT_OF(lParam_)); return 0;)
#define ON_WM_PARENTNOTIFY()                                                                       \
  VORN_MSG_ENTRY(WM_PARENTNOTIFY, 0, 0, 0, self_->OnParentNotify(LOWORD(wParam_), lParam_); return 0;)
#define ON_WM_SETCURSOR()                                                                          \
  VORN_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0,                                                            \
                 return self_->OnSetCursor(AfxWndFromHandle(VORN_HWND_OF(wParam_)), LOWORD(lParam_),  \
                                           HIWORD(lParam_));)
#define ON_WM_GETDLGCODE() VORN_MSG_ENTRY(WM_GETDLGCODE, 0, 0, 0, return self_->OnGetDlgCode();)
#define ON_WM_SYSCOMMAND() \
  VORN_MSG_ENTRY(WM_SYSCOMMAND, 0, 0, 0, self_->OnSysCommand(static_cast<UINT>(wParam_), lParam_); return 0;)
#define ON_WM_INITMENUPOPUP()                                                                      \
  VORN_MSG_ENTRY(WM_INITMENUPOPUP, 0, 0, 0,                                                        \
                 self_->OnInitMenuPopup(AfxMenuFromHandle(reinterpret_cast<HMENU>(wParam_)),       \
                                        LOWORD(lParam_), static_cast<BOOL>(HIWORD(lParam_)));      \
                 return 0;)
// The parent's colour handler: every WM_CTLCOLOR... message arrives here with its kind.
#define ON_WM_CTLCOLOR()                                                                           \
  VORN_MSG_ENTRY(WM_CTLCOLOR, 0, 0, 0, const auto* ctl_ = reinterpret_cast<const AFX_CTLCOLOR*>(lParam_); \
                 return reinterpret_cast<LRESULT>(self_->OnCtlColor(                               \
                     CDC::FromHandle(ctl_->hDC), AfxWndFromHandle(ctl_->hWnd), ctl_->nCtlType));)
// The control's own colour handler; a null brush leaves the colours to the default handling.
#define ON_WM_CTLCOLOR_REFLECT()                                                                   \
  VORN_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0,                                           \
                 const auto* ctl_ = reinterpret_cast<const AFX_CTLCOLOR*>(lParam_);                \
                 HBRUSH brush_ = self_->CtlColor(CDC::FromHandle(ctl_->hDC), ctl_->nCtlType);      \
                 if (!brush_) call_.handled = FALSE; return reinterpret_cast<LRESULT>(brush_);)
#define ON_WM_DRAWITEM()                                                                           \
  VORN_MSG_ENTRY(WM_DRAWITEM, 0, 0, 0,                                                             \
                 self_->OnDrawItem(static_cast<int>(wParam_), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam_)); return 0;)
#define ON_WM_MEASUREITEM()                                                                        \
  VORN_MSG_ENTRY(WM_MEASUREITEM, 0, 0, 0,                                                          \
                 self_->OnMeasureItem(static_cast<int>(wParam_), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam_)); \
                 return 0;)
