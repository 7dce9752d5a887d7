#pragma once
// A decorated grid: a CZebGrid framed by a small child frame that holds a row toolbar in a row
// of its own above the grid, an optional toolbar above the vertical scroll bar, both scroll
// bars (which scroll the grid in place of its own) and the size box, laid out around the grid
// whenever the frame is sized.
#include "controls/zeb_grid.h"
#include "ui/controls.h"
#include "ui/docview.h"
#include "ui/toolbar.h"

// The window a decorating frame lays out and passes scroll messages and commands to.
class IDecoratable {
 public:
  virtual ~IDecoratable() = default;
  virtual void SetScrollBarCtrls(CScrollBar* horizontal, CScrollBar* vertical) = 0;
  virtual CWnd* GetWnd() = 0;
};

// Where the frame puts its parts for a client size: rectangles in client coordinates.
struct CDecoratedLayout {
  CRect toolBarH, toolBarV, decorated, scrollH, scrollV, sizeBox;
};
// hToolBar, vToolBar: the room each toolbar's buttons need (0, 0 when hidden); v and h: the
// system scroll-bar sizes. The horizontal toolbar takes its own height across the top (the
// toolkit's buttons are taller than a scroll bar); a vertical toolbar widens the scroll bar's
// column to its own width.
CDecoratedLayout ComputeDecoratedLayout(int cx, int cy, CSize hToolBar, CSize vToolBar, int v, int h);

class CDecoratingFrame : public CFrameWnd {
 public:
  CDecoratingFrame();

  bool Initialize(IDecoratable* decoratable);
  // The toolbar resource of `id` in the current resource module; false when it is missing.
  bool SetHorizontalToolBar(UINT id, void* instance = nullptr);
  bool SetVerticalToolBar(UINT id, void* instance = nullptr);
  void ShowHorizontalToolBar();
  void ShowVerticalToolBar();
  void HideHorizontalToolBar();
  void HideVerticalToolBar();
  const CToolBar& GetHorizontalToolBar() const { return m_wndHorzToolBar; }
  const CToolBar& GetVerticalToolBar() const { return m_wndVertToolBar; }
  void OnUpdateCmdUI(BOOL disableIfNoHandler);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void PostNcDestroy() override;
  void OnSize(UINT type, int cx, int cy);
  void OnHScroll(UINT code, UINT position, CScrollBar* bar);
  void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  void DoSize(int cx, int cy);

 protected:
  bool LoadBar(CToolBar& bar, UINT id, DWORD style);
  void Forward(UINT message, UINT code, UINT position, CScrollBar* bar);
  static CSize ButtonsExtent(CToolBar& bar);

  CToolBar m_wndHorzToolBar;
  CToolBar m_wndVertToolBar;
  CScrollBar m_wndHScrollBar;
  CScrollBar m_wndVScrollBar;
  CScrollBar m_wndSizeBox;
  IDecoratable* m_pDecoratable = nullptr;

  DECLARE_MESSAGE_MAP()
};

class CZebDecoratedGrid : public CZebGrid, public IDecoratable {
 public:
  CZebDecoratedGrid();
  ~CZebDecoratedGrid() override;

  BOOL CreateDecorated(DWORD style, const RECT& rect, CWnd* parent);
  BOOL SubclassDecoratedDlgItem(UINT id, CWnd* parent);
  bool SetHorizontalToolBar(UINT id, void* instance = nullptr) { return m_frame.SetHorizontalToolBar(id, instance); }
  bool SetVerticalToolBar(UINT id, void* instance = nullptr) { return m_frame.SetVerticalToolBar(id, instance); }
  void ShowHorizontalToolBar() { m_frame.ShowHorizontalToolBar(); }
  void ShowVerticalToolBar() { m_frame.ShowVerticalToolBar(); }
  void HideHorizontalToolBar() { m_frame.HideHorizontalToolBar(); }
  void HideVerticalToolBar() { m_frame.HideVerticalToolBar(); }
  CDecoratingFrame& GetFrame() { return m_frame; }

  CScrollBar* GetScrollBarCtrl(int bar) const override;
  void SetScrollBarCtrls(CScrollBar* horizontal, CScrollBar* vertical) override;
  CWnd* GetWnd() override { return this; }
  void OnGridInitialUpdate() override;

  // The toolbar's commands: never offered to the parent first.
  void OnZebgridAppendrow();
  void OnZebgridDeleterow();
  void OnZebgridInsertrow();

 protected:
  CScrollBar* m_pHScrollBar = nullptr;
  CScrollBar* m_pVScrollBar = nullptr;
  CDecoratingFrame m_frame;

  DECLARE_MESSAGE_MAP()
};
