#include "ui/splitter.h"

#include <wx/splitter.h>

#include "ui/doctemplate.h"
#include "ui/wndclass.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

namespace {

constexpr const char* kSplitterClass = "VornSplitter";

void RegisterSplitterClass() {
  if (IsWindowClassRegistered(kSplitterClass)) return;
  RegisterWindowClass(kSplitterClass, [](wxWindow* parent, int id, DWORD, const CSize&) -> wxWindow* {
    if (!parent) return nullptr;
    auto* splitter = new wxSplitterWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE | wxSP_3DSASH);
    // Both panes keep their share when the frame grows.
    splitter->SetSashGravity(0.5);
    return splitter;
  });
}

wxSplitterWindow* SplitterOf(const CWnd& wnd) { return dynamic_cast<wxSplitterWindow*>(wnd.GetWxWindow()); }

}  // namespace

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
  if (!((nRows == 1 && nCols == 2) || (nRows == 2 && nCols == 1))) return FALSE;
  RegisterSplitterClass();
  m_nRows = nRows;
  m_nCols = nCols;
  CRect rect(0, 0, 0, 0);
  if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd)) rect = frame->GetPaneRect();
  return Create(kSplitterClass, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext) {
  if (!GetSafeHwnd() || row < 0 || col < 0 || row >= m_nRows || col >= m_nCols || GetPane(row, col)) return FALSE;
  CObject* made = pViewClass ? pViewClass->CreateObject() : nullptr;
  auto* view = dynamic_cast<CWnd*>(made);
  if (!view) {
    delete made;
    return FALSE;
  }
  const int index = m_nCols == 2 ? col : row;
  m_ideal[index] = m_nCols == 2 ? sizeInit.cx : sizeInit.cy;
  if (pContext) pContext->m_pLastView = nullptr;
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this,
                    static_cast<UINT>(IdFromRowCol(row, col)), pContext)) {
    if (!pContext || pContext->m_pLastView != view) delete view;
    return FALSE;
  }
  return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const { return GetDlgItem(IdFromRowCol(row, col)); }

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd) {
  CWnd* pane = pWnd ? pWnd : GetPane(row, col);
  if (!pane) return;
  auto* view = dynamic_cast<CView*>(pane);
  CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
  if (frame && view) frame->SetActiveView(view);
  if (pane->GetSafeHwnd()) pane->SetFocus();
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) {
  CWnd* focus = CWnd::GetFocus();
  for (int row = 0; row < m_nRows; ++row) {
    for (int col = 0; col < m_nCols; ++col) {
      CWnd* pane = GetPane(row, col);
      if (pane && (pane == focus || (focus && pane->IsChild(focus)))) {
        if (pRow) *pRow = row;
        if (pCol) *pCol = col;
        return pane;
      }
    }
  }
  return nullptr;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
  if (col < 0 || col > 1) return;
  m_ideal[col] = cxIdeal;
  m_minimum[col] = cxMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
  cxCur = 0;
  cxMin = 0;
  if (col < 0 || col > 1) return;
  cxMin = m_minimum[col];
  CWnd* pane = m_nCols == 2 ? GetPane(0, col) : GetPane(col, 0);
  if (pane && pane->IsWindowVisible()) {
    CRect rect;
    pane->GetWindowRect(&rect);
    cxCur = m_nCols == 2 ? rect.Width() : rect.Height();
  }
}

void CSplitterWnd::RecalcLayout() {
  wxSplitterWindow* splitter = SplitterOf(*this);
  if (!splitter) return;
  CWnd* first = m_nCols == 2 ? GetPane(0, 0) : GetPane(0, 0);
  CWnd* second = m_nCols == 2 ? GetPane(0, 1) : GetPane(1, 0);
  wxWindow* one = first ? first->GetWxWindow() : nullptr;
  wxWindow* two = second ? second->GetWxWindow() : nullptr;
  if (one && two) {
    if (splitter->IsSplit()) splitter->Unsplit();
    one->Show();
    two->Show();
    if (m_minimum[0] > 0) splitter->SetMinimumPaneSize(m_minimum[0]);
    if (m_nCols == 2) {
      splitter->SplitVertically(one, two, m_ideal[0]);
    } else {
      splitter->SplitHorizontally(one, two, m_ideal[0]);
    }
  } else if (one || two) {
    splitter->Initialize(one ? one : two);
  }
}

void CSplitterWnd::ShowSinglePane(int row, int col) {
  wxSplitterWindow* splitter = SplitterOf(*this);
  CWnd* pane = GetPane(row, col);
  if (!splitter || !pane || !pane->GetWxWindow()) return;
  if (splitter->IsSplit()) {
    wxWindow* keep = pane->GetWxWindow();
    wxWindow* other = splitter->GetWindow1() == keep ? splitter->GetWindow2() : splitter->GetWindow1();
    splitter->Unsplit(other);
  } else {
    splitter->Initialize(pane->GetWxWindow());
  }
}

BOOL CSplitterWnd::IsSplit() const {
  wxSplitterWindow* splitter = SplitterOf(*this);
  return splitter && splitter->IsSplit();
}
