#pragma once
// MDI on GTK: the MDI frame is one top-level window with its tool bars in a row at the top, the
// status bar at the bottom and between them the MDI client, a book of tabs in which each child
// frame is a page. The active child's template menu takes the place of the frame's own menu
// while that child is active. Children show one at a time, so what needs overlapping windows
// (cascade, tile, arrange) has no handler and stays disabled.
//
// Command routing: the active child first (its view, its document, itself, the application),
// then the frame itself.
#include <memory>
#include <vector>

#include "ui/docview.h"
#include "ui/toolbar.h"

class CMenu;
class CMDIChildWnd;

constexpr DWORD CBRS_ALIGN_BOTTOM = 0x2000;
constexpr DWORD CBRS_ALIGN_LEFT = 0x4000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | 0x0100;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0400;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81E;

// A key of the frame's accelerator table: virtual key, the modifier flags and the command.
struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIFrameWnd)

 public:
  CMDIFrameWnd();
  ~CMDIFrameWnd() override;

  // The frame's window with the menu of nIDResource as its own menu.
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
  // Makes the MDI client.
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  CWnd* GetMDIClient() const { return m_pClient; }

  // The active child, or nullptr; children are always shown whole (maximised).
  CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
  void MDIActivate(CWnd* pWndActivate);
  void MDINext();
  void MDIPrev();
  // The children in the order of their tabs.
  std::vector<CMDIChildWnd*> GetChildren() const;
  CFrameWnd* GetActiveFrame() override;

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;

  // The menu shown now: the active child's, or the frame's own.
  CMenu* GetMenu() const { return m_pMenuShown; }
  CMenu* GetDefaultMenu() { return m_pMenuDefault.get(); }
  // Shows the menu (not owned; it must outlive its showing); nullptr shows the frame's own.
  void SetMenu(CMenu* pMenu);
  // Keys outside the menus' own shortcuts (Alt+Backspace, F5 ...).
  void SetAccelerators(const ACCEL* pTable, int nCount);
  // Files dropped on the frame reach OnDropFiles.
  void DragAcceptFiles(BOOL bAccept = TRUE);
  // Opens the first file through the application.
  virtual void OnDropFiles(const std::vector<CString>& paths);

  // Bars: every tool bar sits in the row at the top in the order docked; the status bar at
  // the bottom. Docking sides are not offered.
  void EnableDocking(DWORD dwDockStyle);
  void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
  void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
  CControlBar* GetControlBar(UINT nID) const;
  void RecalcLayout(BOOL bNotify = TRUE) override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnWindowNext();
  void OnBarCheck(UINT nID);
  void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

  // Told by the MDI client and the children.
  void ChildActivated(CMDIChildWnd* pChild);
  void ChildGoing(CMDIChildWnd* pChild);

  DECLARE_MESSAGE_MAP()

 private:
  void ShowMenuBar(CMenu* pMenu);
  // The shown menu bar's "Window" menu ends with the open windows, numbered, the active one
  // checked; choosing one brings it forward (commands kFirstWindowCommand and on).
  void ListWindows();
  static constexpr UINT kFirstWindowCommand = 0xFF00;
  static constexpr UINT kMostWindowsListed = 9;

  CWnd* m_pClient = nullptr;
  CMDIChildWnd* m_pActiveChild = nullptr;
  std::unique_ptr<CMenu> m_pMenuDefault;
  CMenu* m_pMenuShown = nullptr;
  std::vector<ACCEL> m_accelerators;

  friend class CMDIChildWnd;
  friend struct CMDIClientEvents;
};

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIChildWnd)

 public:
  CMDIChildWnd() = default;

  // A page of the main window's MDI client; the template's menu shows while it is active.
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      const RECT& rect = RECT{0, 0, 0, 0}, CMDIFrameWnd* pParentWnd = nullptr,
                      CCreateContext* pContext = nullptr);
  CMDIFrameWnd* GetMDIFrame() const;
  void MDIActivate();
  void MDIDestroy() { DestroyWindow(); }
  void MDIMaximize() {}
  void MDIRestore() {}

  void ActivateFrame(int nCmdShow = -1) override;
  // The document's title as the window text (the tab's text), then the MDI frame's title.
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  BOOL DestroyWindow() override;
  // The child became the active one or stopped being it: its active view is told.
  virtual void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);

  CMenu* m_pMenuShared = nullptr;
};
