// The decorating frame and the decorated grid.
#include "controls/decorated_grid.h"

#include <algorithm>

namespace {
// The system sizes of a vertical scroll bar's width and a horizontal one's height.
constexpr int kScrollBarSize = 17;
constexpr DWORD kHorzToolBarStyle = 0x50002800;
constexpr DWORD kVertToolBarStyle = 0x50000200;
constexpr DWORD kBarStyleAdditions = 0x34;
constexpr DWORD kSizeBoxStyle = WS_CHILD | WS_VISIBLE | WS_DISABLED;
}  // namespace

CDecoratedLayout ComputeDecoratedLayout(int cx, int cy, CSize hToolBar, CSize vToolBar, int v, int h) {
  const int top = std::min(hToolBar.cy, cy);
  const int column = std::max(v, vToolBar.cx);
  const CRect r(0, top, std::max(0, cx - column), std::max(top, cy - h));
  CDecoratedLayout layout;
  layout.toolBarH = CRect(0, 0, cx, top);
  layout.toolBarV = CRect(r.right, top, cx, std::min(top + vToolBar.cy, int(r.bottom)));
  layout.decorated = r;
  layout.scrollH = CRect(0, r.bottom, r.right, cy);
  layout.scrollV = CRect(r.right, layout.toolBarV.bottom, cx, r.bottom);
  layout.sizeBox = CRect(r.right, r.bottom, cx, cy);
  return layout;
}

BEGIN_MESSAGE_MAP(CDecoratingFrame, CFrameWnd)
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CDecoratingFrame::CDecoratingFrame() = default;

bool CDecoratingFrame::Initialize(IDecoratable* decoratable) {
  m_pDecoratable = decoratable;
  decoratable->SetScrollBarCtrls(&m_wndHScrollBar, &m_wndVScrollBar);
  const CRect empty(0, 0, 0, 0);
  if (!m_wndHScrollBar.Create(WS_CHILD | WS_VISIBLE, empty, this, 0)) return false;
  if (!m_wndVScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, empty, this, 0)) return false;
  // The toolkit has no size-box control (a scroll bar that small is below its minimum): a
  // plain disabled window fills the corner between the bars.
  if (!m_wndSizeBox.CWnd::Create(nullptr, nullptr, kSizeBoxStyle, empty, this, 0)) return false;
  DoSize(-1, -1);
  return true;
}

bool CDecoratingFrame::LoadBar(CToolBar& bar, UINT id, DWORD style) {
  if (!bar.GetSafeHwnd() && !bar.Create(this, style, AFX_IDW_TOOLBAR)) return false;
  if (!bar.LoadToolBar(id)) return false;
  DoSize(-1, -1);
  return true;
}

bool CDecoratingFrame::SetHorizontalToolBar(UINT id, void*) { return LoadBar(m_wndHorzToolBar, id, kHorzToolBarStyle | kBarStyleAdditions); }
bool CDecoratingFrame::SetVerticalToolBar(UINT id, void*) { return LoadBar(m_wndVertToolBar, id, kVertToolBarStyle | kBarStyleAdditions); }

void CDecoratingFrame::ShowHorizontalToolBar() {
  if (m_wndHorzToolBar.GetSafeHwnd()) m_wndHorzToolBar.ShowWindow(SW_SHOW);
  DoSize(-1, -1);
}
void CDecoratingFrame::ShowVerticalToolBar() {
  if (m_wndVertToolBar.GetSafeHwnd()) m_wndVertToolBar.ShowWindow(SW_SHOW);
  DoSize(-1, -1);
}
void CDecoratingFrame::HideHorizontalToolBar() {
  if (m_wndHorzToolBar.GetSafeHwnd()) m_wndHorzToolBar.ShowWindow(SW_HIDE);
  DoSize(-1, -1);
}
void CDecoratingFrame::HideVerticalToolBar() {
  if (m_wndVertToolBar.GetSafeHwnd()) m_wndVertToolBar.ShowWindow(SW_HIDE);
  DoSize(-1, -1);
}

void CDecoratingFrame::OnUpdateCmdUI(BOOL disableIfNoHandler) {
  if (m_wndHorzToolBar.GetSafeHwnd()) m_wndHorzToolBar.OnUpdateCmdUI(this, disableIfNoHandler);
  if (m_wndVertToolBar.GetSafeHwnd()) m_wndVertToolBar.OnUpdateCmdUI(this, disableIfNoHandler);
}

CSize CDecoratingFrame::ButtonsExtent(CToolBar& bar) {
  if (!bar.GetSafeHwnd() || !(bar.GetStyle() & WS_VISIBLE)) return CSize(0, 0);
  return bar.CalcFixedLayout(FALSE, TRUE);
}

void CDecoratingFrame::DoSize(int cx, int cy) {
  if (!m_pDecoratable || !GetSafeHwnd()) return;
  if (cx < 0 || cy < 0) {
    CRect client;
    GetClientRect(&client);
    cx = client.Width();
    cy = client.Height();
  }
  const CSize hBar = ButtonsExtent(m_wndHorzToolBar), vBar = ButtonsExtent(m_wndVertToolBar);
  const CDecoratedLayout layout = ComputeDecoratedLayout(cx, cy, hBar, vBar, kScrollBarSize, kScrollBarSize);
  if (hBar.cy > 0) m_wndHorzToolBar.MoveWindow(&layout.toolBarH);
  if (vBar.cy > 0) m_wndVertToolBar.MoveWindow(&layout.toolBarV);
  if (CWnd* wnd = m_pDecoratable->GetWnd(); wnd && wnd->GetSafeHwnd()) wnd->MoveWindow(&layout.decorated);
  if (m_wndHScrollBar.GetSafeHwnd()) m_wndHScrollBar.MoveWindow(&layout.scrollH);
  if (m_wndVScrollBar.GetSafeHwnd()) m_wndVScrollBar.MoveWindow(&layout.scrollV);
  if (m_wndSizeBox.GetSafeHwnd()) m_wndSizeBox.MoveWindow(&layout.sizeBox);
}

void CDecoratingFrame::OnSize(UINT type, int cx, int cy) {
  CFrameWnd::OnSize(type, cx, cy);
  DoSize(cx, cy);
}

void CDecoratingFrame::Forward(UINT message, UINT code, UINT position, CScrollBar* bar) {
  CWnd* wnd = m_pDecoratable ? m_pDecoratable->GetWnd() : nullptr;
  if (wnd && wnd->GetSafeHwnd())
    wnd->SendMessage(message, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(bar ? bar->GetSafeHwnd() : nullptr));
  else
    Default();
}

void CDecoratingFrame::OnHScroll(UINT code, UINT position, CScrollBar* bar) { Forward(WM_HSCROLL, code, position, bar); }
void CDecoratingFrame::OnVScroll(UINT code, UINT position, CScrollBar* bar) { Forward(WM_VSCROLL, code, position, bar); }

BOOL CDecoratingFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (m_pDecoratable)
    if (CWnd* wnd = m_pDecoratable->GetWnd(); wnd && wnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The frame is a member of its grid: its window goes without deleting it.
void CDecoratingFrame::PostNcDestroy() { CWnd::PostNcDestroy(); }

BEGIN_MESSAGE_MAP(CZebDecoratedGrid, CZebGrid)
  ON_COMMAND(ID_ZEBGRID_APPENDROW, OnZebgridAppendrow)
  ON_COMMAND(ID_ZEBGRID_DELETEROW, OnZebgridDeleterow)
  ON_COMMAND(ID_ZEBGRID_INSERTROW, OnZebgridInsertrow)
END_MESSAGE_MAP()

CZebDecoratedGrid::CZebDecoratedGrid() = default;

CZebDecoratedGrid::~CZebDecoratedGrid() {
  // The grid's window is a child of the frame: it goes first.
  if (GetSafeHwnd()) DestroyWindow();
  if (m_frame.GetSafeHwnd()) m_frame.DestroyWindow();
}

BOOL CZebDecoratedGrid::CreateDecorated(DWORD style, const RECT& rect, CWnd* parent) {
  if (!m_frame.Create(nullptr, "", style, rect, parent)) return FALSE;
  Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &m_frame, 0);
  return TRUE;
}

BOOL CZebDecoratedGrid::SubclassDecoratedDlgItem(UINT id, CWnd* parent) {
  if (!m_frame.SubclassDlgItem(id, parent)) return FALSE;
  Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &m_frame, id);
  return TRUE;
}

CScrollBar* CZebDecoratedGrid::GetScrollBarCtrl(int bar) const {
  if (bar == SB_HORZ) return m_pHScrollBar;
  if (bar == SB_VERT) return m_pVScrollBar;
  return nullptr;
}

void CZebDecoratedGrid::SetScrollBarCtrls(CScrollBar* horizontal, CScrollBar* vertical) {
  m_pHScrollBar = horizontal;
  m_pVScrollBar = vertical;
}

void CZebDecoratedGrid::OnGridInitialUpdate() {
  CZebGrid::OnGridInitialUpdate();
  if (!m_frame.GetSafeHwnd()) return;
  ModifyStyle(WS_VSCROLL | WS_HSCROLL | WS_BORDER, 0);
  if (!m_frame.Initialize(this)) return;
  m_frame.SetHorizontalToolBar(131);
  UpdateScrollBars();
}

void CZebDecoratedGrid::OnZebgridAppendrow() { AppendRowAndGo(); }
void CZebDecoratedGrid::OnZebgridDeleterow() { DeleteWholeSelectedRows(); }

void CZebDecoratedGrid::OnZebgridInsertrow() { InsertRow(-1); }
