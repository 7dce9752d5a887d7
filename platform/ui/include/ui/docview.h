#pragma once
// The document, view and frame as command routing knows them: a frame gives a command to its
// active view, which asks its document, then to itself, then to the application. The later
// document/view layer builds the rest (templates, serialising, splitters) on these classes.
#include <vector>

#include "ui/wnd.h"

class CView;
class CPrintInfo;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)

 public:
  CDocument();
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : ""; }
  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
  // The file the document was read from or last saved to; empty for a new one.
  const CString& GetPathName() const { return m_strPathName; }
  virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
  // Writes the document to that file, which does not become its path. A document class that
  // can be saved does it here; the base writes nothing and answers FALSE.
  virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);

  void AddView(CView* pView);
  void RemoveView(CView* pView);
  const std::vector<CView*>& Views() const { return m_views; }
  // Calls OnUpdate of every view but the sender.
  void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

 protected:
  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;
  std::vector<CView*> m_views;
};

// Every document of the program that exists, in the order they were made: the open documents
// of the application.
std::vector<CDocument*> AfxGetOpenDocuments();

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

 public:
  CView() = default;
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  virtual void OnDraw(CDC* pDC) = 0;
  virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

  // Printing (ui/print.h): the print command runs these in turn. OnPreparePrinting calls
  // DoPreparePrinting, which checks the page range (the print dialog comes when the job
  // starts); OnPrint draws the page with OnDraw.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
  BOOL DoPreparePrinting(CPrintInfo* pInfo);
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
  // Stops a job whose page count is open after its first page.
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
  // The print command (with the dialog).
  void OnFilePrint();

  CDocument* m_pDocument = nullptr;

 protected:
  void OnPaint();
  DECLARE_MESSAGE_MAP()
};

// The window a child frame lays out below its tool bars.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// A frame made without WS_CHILD is a top-level window; with WS_CHILD it is a panel inside its
// parent whose tool bars take their own height at the top and whose pane window the rest.
class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)

 public:
  CFrameWnd() = default;

  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
              const RECT& rect = RECT{0, 0, 640, 480}, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
              DWORD dwExStyle = 0, void* pContext = nullptr);

  CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  CDocument* GetActiveDocument() const;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // Lays out a child frame: its visible tool bars one above the other from the top, each with
  // its own height, and the pane window in the rest. A top-level frame places its bar itself.
  virtual void RecalcLayout(BOOL bNotify = TRUE);
  // The client rectangle left below the visible tool bars.
  CRect GetPaneRect() const;
  // Shows the text in the first pane of the frame's status bar, when it has one.
  void SetMessageText(LPCTSTR lpszText);

  // Menu items and tool-bar buttons without a handler on the route are disabled.
  BOOL m_bAutoMenuEnable = TRUE;

 protected:
  void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  void OnClose();
  void OnSize(UINT nType, int cx, int cy);
  // Frames delete themselves when their window is gone.
  void PostNcDestroy() override;

  CView* m_pViewActive = nullptr;
  DECLARE_MESSAGE_MAP()
};
