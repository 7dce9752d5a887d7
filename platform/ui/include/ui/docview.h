#pragma once
// The document, view and frame as command routing knows them: a frame gives a command to its
// active view, which asks its document, then to itself, then to the application. Templates
// (ui/doctemplate.h) make documents with their frames and views; a document they made saves
// and opens its file, asks to save before it closes, and goes when its last view goes.
#include <vector>

#include "ui/oledata.h"
#include "ui/wnd.h"

class CView;
class CDocTemplate;
class CFrameWnd;
class CPrintInfo;
struct CCreateContext;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)

 public:
  CDocument();
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : ""; }
  // Virtual: a document may keep its modified state in the data it wraps.
  virtual BOOL IsModified() const { return m_bModified; }
  virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

  void AddView(CView* pView);
  void RemoveView(CView* pView);
  const std::vector<CView*>& Views() const { return m_views; }
  // Calls OnUpdate of every view but the sender.
  void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

  // ---- The file (document_files.cpp).
  // The file the document was read from or last saved to; empty for a new one.
  const CString& GetPathName() const { return m_strPathName; }
  // Also sets the title to the file's name and, with bAddToMRU, puts the path on the recent-file list.
  virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  virtual BOOL OnNewDocument();
  // Reading and writing the file (which does not become the document's path: DoSave and the
  // templates make it so). A document class that can be saved does it here, or says so
  // (IsSerializable) and writes itself in Serialize; for others the base reads and writes
  // nothing and answers FALSE.
  virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
  virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
  // Closes every frame of its views and deletes the document when it is the template's.
  virtual void OnCloseDocument();
  virtual void DeleteContents() {}
  // A modified document asks "Save changes to ...?": Yes saves (FALSE when the save failed),
  // No goes on, Cancel returns FALSE.
  virtual BOOL SaveModified();
  // Closing the last frame of the document first asks to save.
  virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
  // Saves under the path, or asks for one (Save As) when it is null; bReplace makes it the
  // document's path.
  virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
  BOOL DoFileSave();

  BOOL m_bAutoDelete = TRUE;
  CDocTemplate* m_pDocTemplate = nullptr;

 protected:
  void OnFileClose();
  void OnFileSave();
  void OnFileSaveAs();

  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;
  std::vector<CView*> m_views;
  DECLARE_MESSAGE_MAP()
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
  // The frame made this view its active one, or another one.
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
  // The nearest frame around the view.
  CFrameWnd* GetParentFrame() const;

  // A drag over a view whose COleDropTarget is registered: no effect and no drop unless the
  // view takes them.
  virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  virtual void OnDragLeave();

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
  // The name of the view's print jobs: its document's title unless the view says more.
  virtual CString GetTitle() const;
  // The print command (with the dialog).
  void OnFilePrint();

  CDocument* m_pDocument = nullptr;

 protected:
  void OnPaint();
  // Joins the document of the creation context; leaving happens in the destructor.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // Clicking into a view makes it its frame's active view.
  void OnSetFocus(CWnd* pOldWnd);
  void OnDestroy();
  // Views a frame made from a creation context delete themselves with their window; others
  // belong to whoever made them.
  void PostNcDestroy() override;
  bool m_bMadeByFrame = false;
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

  // ---- Frames of documents (frame_views.cpp).
  // Creates the frame's window with the title of string nIDResource (its first line) and,
  // from the context, its view.
  virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW, CWnd* pParentWnd = nullptr,
                         CCreateContext* pContext = nullptr);
  // Makes the view of the context as the pane window (AFX_IDW_PANE_FIRST); FALSE when it fails.
  virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
  // Makes a view active, runs OnInitialUpdate of every view of the frame and shows it.
  virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  virtual void ActivateFrame(int nCmdShow = -1);
  // Sets the window text from the document's title (FWS_ADDTOTITLE frames).
  virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
  const CString& GetTitle() const { return m_strTitle; }
  void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : ""; }
  // The frame whose views take commands: itself, or an MDI frame's active child.
  virtual CFrameWnd* GetActiveFrame() { return this; }
  // Every view of the frame (in splitters too), in window order.
  std::vector<CView*> GetViews() const;
  // Lays out a child frame: its visible tool bars one above the other from the top, each with
  // its own height, and the pane window in the rest. A top-level frame places its bar itself.
  virtual void RecalcLayout(BOOL bNotify = TRUE);
  // The client rectangle left below the visible tool bars.
  CRect GetPaneRect() const;
  // Shows the text in the first pane of the frame's status bar, when it has one.
  void SetMessageText(LPCTSTR lpszText);

  // Menu items and tool-bar buttons without a handler on the route are disabled.
  BOOL m_bAutoMenuEnable = TRUE;
  UINT m_nIDHelp = 0;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  // A frame of a document asks the document first (CanCloseFrame).
  void OnClose();
  void OnSize(UINT nType, int cx, int cy);
  // Frames delete themselves when their window is gone.
  void PostNcDestroy() override;

  CView* m_pViewActive = nullptr;
  CString m_strTitle;
  DECLARE_MESSAGE_MAP()
};

// Frame styles: the document's title is added to the frame's.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
