#pragma once
// CWnd: a C++ object over a window of the toolkit. The object outlives its window: without a
// window (m_hWnd is nullptr) it keeps the text, check state and selection that are set on it,
// and when its window is destroyed it keeps the window's last text, check state and selection,
// so a dialog can be filled before it opens and read after it closes.
//
// Messages reach the object through WindowProc, which looks them up in its message map (most
// derived class first) and otherwise gives them the window's standard handling
// (DefWindowProc). Window events of the toolkit are turned into these messages in one place;
// SendMessage dispatches at once, PostMessage queues.
#include <map>
#include <memory>
#include <vector>

#include "core/cstring.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "ui/cmdtarget.h"

class wxWindow;
class CDataExchange;

namespace vorn::ui {
struct WndAccess;
}

// What a window-layer object remembers while it has no window.
struct CWindowlessValue {
  CString text;
  int check = 0;
  int curSel = -1;
  std::vector<int> selection;  // the selected items of a multiple-selection list
  int dlgCtrlId = 0;
  DWORD style = 0;
  // Which of them were set while there was no window (pushed into the next window).
  bool textSet = false;
  bool checkSet = false;
  bool curSelSet = false;
  bool selectionSet = false;
};

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)

 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // Non-null exactly while the object has a window.
  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }
  // The toolkit's window (nullptr when there is none), for code that builds on wx directly.
  wxWindow* GetWxWindow() const;

  // The object attached to a window, or a temporary one that lives as long as the window.
  static CWnd* FromHandle(HWND hWnd);
  static CWnd* FromHandlePermanent(HWND hWnd);
  static CWnd* FromWxWindow(wxWindow* window);
  static void DeleteTempMap() {}

  // Attaching: the object receives the window's messages from now on.
  BOOL Attach(HWND hWnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  HWND UnsubclassWindow();

  // Creation by window class: "Button", "Edit", "Static", "ListBox", "ComboBox", "ScrollBar"
  // (any case), a class registered with RegisterWindowClass, or any other name for a plain
  // window that paints itself.
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                      CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
  BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  virtual BOOL DestroyWindow();

  // Relations, in the order of the dialog template (group boxes and page frames do not
  // count as parents: their controls are children of the dialog).
  CWnd* GetParent() const;
  CWnd* GetOwner() const;
  void SetOwner(CWnd* pOwnerWnd) { m_pOwner = pOwnerWnd; }
  CWnd* GetTopLevelParent() const;
  CWnd* GetWindow(UINT nCmd) const;
  CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return GetWindow(nFlag); }
  CWnd* GetTopWindow() const { return GetWindow(GW_CHILD); }
  BOOL IsChild(const CWnd* pWnd) const;
  CWnd* GetDlgItem(int nID) const;
  CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int nID);
  CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;

  // Text.
  void SetWindowText(LPCTSTR lpszString);
  // A top-level window's icon, big or small; the one set before in that size comes back. The
  // handle stays the caller's: the window shows a copy of its picture.
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int nID, LPCTSTR lpszString);
  int GetDlgItemText(int nID, CString& rString) const;
  int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Styles: the window's kind and state as style bits; ModifyStyle changes what the window
  // can change (visibility, enabling, read-only, grouping) and keeps the rest as set.
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  // The window class: "Button", "Edit", "Static", "ListBox", "ComboBox", "ScrollBar",
  // "#32770" for dialogs, the registered name of a custom control.
  CString GetClassName() const;

  // State.
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  static CWnd* GetActiveWindow();
  CWnd* SetActiveWindow();
  BOOL SetForegroundWindow();
  // Handles events until the window system has put this shown top-level window on the screen,
  // at most timeoutMs: a window manager maps a window some time after it is shown (wx waits
  // for the frame's extents first), so a dialog shown for it before then would be mapped
  // first and end up behind it. FALSE when the window is not shown or the time ran out.
  BOOL WaitUntilMapped(int timeoutMs);
  void BringWindowToTop();
  CWnd* SetCapture();
  static CWnd* GetCapture();
  BOOL IsIconic() const;
  BOOL IsZoomed() const;

  // Geometry: client coordinates of the parent for children, screen coordinates for
  // top-level windows.
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void GetClientRect(LPRECT lpRect) const;
  void GetWindowRect(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void CenterWindow(CWnd* pAlternateOwner = nullptr);

  // Painting. Invalidate also asks the parent again for the window's colours.
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void ValidateRect(LPCRECT lpRect);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  void SetRedraw(BOOL bRedraw = TRUE);
  // A context that measures like the window and reads its background; what is drawn on it
  // is not shown (windows draw in OnPaint). Freed by ReleaseDC.
  CDC* GetDC();
  CDC* GetWindowDC() { return GetDC(); }
  int ReleaseDC(CDC* pDC);
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
  CFont* GetFont() const;

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                BOOL bOnlyPerm = FALSE);
  int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

  // Timers: WM_TIMER with the id every nElapse milliseconds until KillTimer.
  using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
  BOOL KillTimer(UINT_PTR nIDEvent);

  // The window's own scroll bars (SB_HORZ, SB_VERT).
  int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
  int GetScrollPos(int nBar) const;
  void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
  void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
  void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);

  // Overridables.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // A notification or colour request this window sent its parent, given back to it first.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // Hands the message being handled to the child it came from; TRUE when the child took it.
  static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
  BOOL SendChildNotifyLastMsg(LRESULT* pResult = nullptr);
  virtual void PreSubclassWindow();
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PostNcDestroy();
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // The standard handling of the message being handled.
  LRESULT Default();

  // Dialog data exchange (see ui/ddx.h): controls to members with the checks (TRUE), or
  // members to controls. FALSE when a check failed; the user has been told.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  // The control object bound to a control id while this window does not exist (DDX_Control).
  CWnd* WindowlessControl(int nID) const;
  void BindWindowlessControl(int nID, CWnd* pControl);

  // What the object keeps while it has no window (and after).
  const CWindowlessValue& Kept() const { return m_kept; }

  // The standard handlers, for derived handlers that pass a message on.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnNcDestroy();
  void OnClose();
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnSize(UINT nType, int cx, int cy);
  void OnMove(int x, int y);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  void OnSetFocus(CWnd* pOldWnd);
  void OnKillFocus(CWnd* pNewWnd);
  void OnEnable(BOOL bEnable);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnTimer(UINT_PTR nIDEvent);
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnRButtonDown(UINT nFlags, CPoint point);
  void OnRButtonUp(UINT nFlags, CPoint point);
  void OnRButtonDblClk(UINT nFlags, CPoint point);
  void OnMButtonDown(UINT nFlags, CPoint point);
  void OnMButtonUp(UINT nFlags, CPoint point);
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  void OnContextMenu(CWnd* pWnd, CPoint pos);
  // message: the button message the child gets; lParam: the point in this window's client area.
  void OnParentNotify(UINT message, LPARAM lParam);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  UINT OnGetDlgCode();
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  // Reflects the request to the control; the control's answer, else the standard colours.
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);

 protected:
  DECLARE_MESSAGE_MAP()

 protected:
  // For the layer: the window this object made (and destroys with itself).
  void AttachCreated(HWND hWnd);
  // Pushes values set while windowless into the new window; reads them back before it goes.
  virtual void PushKeptValue();
  virtual void CaptureKeptValue();
  virtual void DoDataExchange(CDataExchange* pDX);

  CWindowlessValue m_kept;
  CWnd* m_pOwner = nullptr;
  bool m_ownsWindow = false;
  std::map<int, CWnd*> m_windowlessControls;

  friend struct vorn::ui::WndAccess;
};

// Win32 calls on handles.
BOOL IsWindow(HWND hWnd);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
HWND GetDlgItem(HWND hDlg, int nID);
int GetDlgCtrlID(HWND hWnd);
HWND GetParent(HWND hWnd);
HWND GetWindow(HWND hWnd, UINT nCmd);
HWND GetFocus();
HWND SetFocus(HWND hWnd);
int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount);
LONG GetWindowLong(HWND hWnd, int nIndex);
LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong);
int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount);
int GetWindowTextLength(HWND hWnd);
BOOL SetWindowText(HWND hWnd, LPCTSTR lpString);
BOOL IsWindowEnabled(HWND hWnd);
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL IsWindowVisible(HWND hWnd);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL UpdateWindow(HWND hWnd);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL ReleaseCapture();
int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType);
BOOL SetCursorPos(int x, int y);
BOOL GetCursorPos(LPPOINT lpPoint);
// Down keys have the high bit set (negative); toggled keys the low bit.
SHORT GetKeyState(int nVirtKey);
