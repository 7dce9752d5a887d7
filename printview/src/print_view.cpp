// The print view: its settings, its lists of views, and the print job's sequence.
#include "printview/print_view.h"

#include <algorithm>
#include <cstring>

#include "printview/preview_dc.h"
#include "ui/mdi.h"

IMPLEMENT_DYNCREATE(CPrintView, CView)

BEGIN_MESSAGE_MAP(CPrintView, CView)
  ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// Every print view alive, in the order they were made.
std::vector<CPrintView*>& LivePrintViews() {
  static std::vector<CPrintView*> views;
  return views;
}

// Shown: on screen, or in a tab of the MDI frame behind the one in front (the tabs that are not
// in front are hidden by the toolkit, yet open for the user).
bool IsShown(CPrintView* view) {
  if (!view->GetSafeHwnd()) return false;
  if (view->IsWindowVisible()) return true;
  auto* child = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame());
  CMDIFrameWnd* frame = child ? child->GetMDIFrame() : nullptr;
  if (!frame || !frame->IsWindowVisible()) return false;
  const std::vector<CMDIChildWnd*> open = frame->GetChildren();
  return std::find(open.begin(), open.end(), child) != open.end();
}

// Removes every entry of view from list, and at each such position the array element given.
template <class Remove>
void RemoveEntries(CPtrList* list, CPrintView* view, Remove removeAt) {
  if (!list) return;
  for (int i = list->GetCount() - 1; i >= 0; --i) {
    const POSITION position = list->FindIndex(i);
    if (list->GetAt(position) != view) continue;
    list->RemoveAt(position);
    removeAt(i);
  }
}

void RemoveTracker(CRectTrackerArray& trackers, int index) {
  if (index >= trackers.GetSize()) return;
  delete trackers.GetAtRectTracker(index);
  trackers.RemoveAt(index);
}

}  // namespace

// ---- View lists

void AddView(CPtrList* list, CPrintView* view) {
  if (list && !list->Find(view)) list->AddTail(view);
}

void RemoveView(CPtrList* list, CPrintView* view) {
  if (!list) return;
  if (const POSITION position = list->Find(view)) list->RemoveAt(position);
}

CPrintView* GetViewFromIndex(CPtrList* list, int index) {
  if (!list || index < 0 || index >= list->GetCount()) return nullptr;
  return static_cast<CPrintView*>(list->GetAt(list->FindIndex(index)));
}

void DeleteViewList(CPtrList* list) {
  if (list) list->RemoveAll();
}

int BuildViewList(CPtrList* list) {
  if (!list) return 0;
  for (CPrintView* view : LivePrintViews()) {
    if (IsShown(view)) AddView(list, view);
  }
  return list->GetCount();
}

// ---- Life

CPrintView::CPrintView() : m_pViewList(new CPtrList(10)), m_pSelViewList(new CPtrList(10)) {
  InitializeMembers();
  LivePrintViews().push_back(this);
}

CPrintView::~CPrintView() {
  auto& live = LivePrintViews();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  for (CPrintView* other : live) other->ForgetView(this);
  m_arTrackers.DeleteArray();
  m_arSelTrackers.DeleteArray();
  delete m_pViewList;
  delete m_pSelViewList;
}

bool CPrintView::IsAlive(const CPrintView* view) {
  const auto& live = LivePrintViews();
  return view && std::find(live.begin(), live.end(), view) != live.end();
}

void CPrintView::ForgetView(CPrintView* view) {
  RemoveEntries(m_pViewList, view, [this](int i) {
    RemoveTracker(m_arTrackers, i);
    if (i < m_arViewNames.GetSize()) m_arViewNames.RemoveAt(i);
  });
  RemoveEntries(m_pSelViewList, view, [this](int i) {
    RemoveTracker(m_arSelTrackers, i);
    // The drawing order loses the entry and keeps naming the others.
    m_zOrder.erase(std::remove(m_zOrder.begin(), m_zOrder.end(), i), m_zOrder.end());
    for (int& entry : m_zOrder) entry -= entry > i ? 1 : 0;
  });
}

void CPrintView::InitializeMembers() {
  m_bGraphBorder = 1;
  m_bPreviewOptionsDialog = 1;
  m_nPlacement = 1;
  m_nAppPlacement = 0;
  m_bUseViewNames = 0;
  m_nViewType = 0;
  m_nViewListType = 0;
  m_bHeader = m_bFooter = 0;
  m_strHeader.Empty();
  m_strFooter.Empty();
  m_rectPage.SetRectEmpty();
  m_rectGraph.SetRectEmpty();
  SetPrintMargins(0.5, 0, 0.5, 0);
  m_strFontFace = "Times New Roman";
  m_strFontStyle = "Regular";
  m_nPointSize = 10;
  m_logFont = LOGFONT{};
  m_logFont.lfWeight = 400;
  std::strncpy(m_logFont.lfFaceName, "Times New Roman", sizeof m_logFont.lfFaceName - 1);
  m_rectMargins.SetRectEmpty();
  m_rectValidPrinter.SetRectEmpty();
  m_rectValidPage.SetRectEmpty();
}

void CPrintView::GetPrintMargins(double& left, double& top, double& right, double& bottom) const {
  left = m_dMarginLeft;
  top = m_dMarginTop;
  right = m_dMarginRight;
  bottom = m_dMarginBottom;
}

void CPrintView::SetPrintMargins(double left, double top, double right, double bottom) {
  m_dMarginLeft = left;
  m_dMarginTop = top;
  m_dMarginRight = right;
  m_dMarginBottom = bottom;
}

void CPrintView::ExtendRectTrackerArray(int count) {
  while (m_arTrackers.GetSize() < count) m_arTrackers.AddRectTracker(new CRectTrackerObject);
}

void CPrintView::ResetPrintPreview() {
  RemoveAllViewNames();
  DeleteViewList(m_pViewList);
  DeleteViewList(m_pSelViewList);
}

void CPrintView::ResetPrintPreviewAll() {
  InitializeMembers();
  ResetPrintPreview();
  m_arTrackers.DeleteArray();
  m_arSelTrackers.DeleteArray();
}

void CPrintView::UpdateTrackerRect(int i, CPrintView* view) {
  if (i < 0 || i >= m_arSelTrackers.GetSize()) return;
  ExtendRectTrackerArray(GetViewListSize());
  for (int j = 0; j < GetViewListSize(); ++j) {
    if (GetViewFromIndex(m_pViewList, j) == view) *m_arTrackers.GetAtRectTracker(j) = *m_arSelTrackers.GetAtRectTracker(i);
  }
}

void CPrintView::AdjustZOrderArray(int key, int count) {
  const int n = std::min(count, static_cast<int>(m_zOrder.size()));
  for (int p = 0; p < n; ++p) {
    if (m_zOrder[p] != key) continue;
    m_zOrder[p] = m_zOrder[n - 1];
    m_zOrder[n - 1] = key;
    return;
  }
}

void CPrintView::SetViewRect(CDC*, CRect&) {}

void CPrintView::OnDraw(CDC*) {}

void CPrintView::OnSize(UINT nType, int cx, int cy) { CView::OnSize(nType, cx, cy); }

// ---- The print job

BOOL CPrintView::OnPreparePrinting(CPrintInfo* pInfo) {
  if (GetSelViewListSize() == 0) {
    if (!IsShown(this)) return FALSE;
    ResetPrintPreview();
    AddView(m_pSelViewList, this);
  }
  pInfo->SetMaxPage(IsOneViewPerPage() ? GetSelViewListSize() : 1);
  return DoPreparePrinting(pInfo);
}

void CPrintView::OnBeginPrinting(CDC* pDC, CPrintInfo*) {
  const int offX = pDC->GetDeviceCaps(PHYSICALOFFSETX);
  const int offY = pDC->GetDeviceCaps(PHYSICALOFFSETY);
  const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
  const int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
  m_rectPage.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
  m_rectGraph = m_rectPage;

  // Margins count from the paper's edge; what the printer cannot reach comes off them.
  auto fromPrintable = [](int margin, int offset) { return margin >= offset ? margin - offset : margin; };
  const int left = fromPrintable(static_cast<int>(dpiX * m_dMarginLeft), offX);
  const int right = fromPrintable(static_cast<int>(dpiX * m_dMarginRight), offX);

  m_logFont.lfHeight = -MulDiv(m_nPointSize, dpiY, 72);
  m_printFont.DeleteObject();
  m_printFont.CreateFontIndirect(&m_logFont);
  CFont* previous = pDC->SelectObject(&m_printFont);
  TEXTMETRIC metrics{};
  pDC->GetTextMetrics(&metrics);
  if (previous) pDC->SelectObject(previous);
  const double lineInches = dpiY > 0 ? double(metrics.tmHeight + metrics.tmExternalLeading) / dpiY : 0;

  // A header or footer line takes its line and a quarter inch more, from the printable edge.
  auto edge = [&](int withText, double margin, int offset) {
    if (withText) return static_cast<int>(dpiY * (margin + lineInches + 0.25));
    return fromPrintable(static_cast<int>(dpiY * margin), offset);
  };
  const int top = edge(m_bHeader, m_dMarginTop, offY);
  const int bottom = edge(m_bFooter, m_dMarginBottom, offY);
  m_rectMargins.SetRect(left, top, right, bottom);
  m_rectGraph.left += left;
  m_rectGraph.top += top;
  m_rectGraph.right -= right;
  m_rectGraph.bottom -= bottom;
  m_rectValidPrinter.SetRect(m_rectPage.left + offX, m_rectPage.top + offY, m_rectPage.right - offX,
                             m_rectPage.bottom - offY);

  const int n = GetSelViewListSize();
  if (n > 0) {
    // Tiles follow this job's page (header, footer, paper); only placed views keep theirs.
    if (m_nPlacement != 3) DeleteSelRectTrackerArray();
    CalculateGraphPlacement(n);
  }
  m_zOrder.resize(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) m_zOrder[k] = k;
}

void CPrintView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  PrintHeaderFooter(pDC, pInfo->m_nCurPage);
  PrintPage(pDC, pInfo);
}

void CPrintView::OnEndPrinting(CDC* pDC, CPrintInfo*) {
  m_printFont.DeleteObject();
  for (int i = 0; i < GetSelViewListSize(); ++i) {
    CPrintView* view = GetViewFromIndex(m_pSelViewList, i);
    if (!view) continue;
    if (m_bPreviewOptionsDialog && m_nPlacement == 3) UpdateTrackerRect(i, view);
    CRect client;
    view->GetClientRect(&client);
    view->SetViewRect(pDC, client);
  }
}

void CPrintView::PrintHeaderFooter(CDC* pDC, UINT page) {
  CFont* previous = m_printFont.GetSafeHandle() ? pDC->SelectObject(&m_printFont) : nullptr;
  const int y0 = pDC->GetDeviceCaps(PHYSICALOFFSETY);
  const int x = m_rectPage.left + m_rectMargins.left;
  if (m_bHeader) pDC->TextOut(x, y0, m_strHeader);
  if (m_bFooter) {
    const UINT alignment = pDC->SetTextAlign(TA_BOTTOM);
    const int y = m_rectPage.bottom - y0;
    pDC->TextOut(x, y, m_strFooter);
    CString number;
    number.Format("Page %d", static_cast<int>(page));
    const CSize extent = pDC->GetTextExtent(number);
    pDC->TextOut(m_rectPage.right - m_rectMargins.right - extent.cx, y, number);
    pDC->SetTextAlign(alignment);
  }
  if (previous) pDC->SelectObject(previous);
}

void CPrintView::OutputView(CDC* pDC, CPrintView* view, CRectTrackerObject* tracker) {
  CRect output = tracker->m_rectPrinter;
  const int saved = pDC->SaveDC();
  view->SetViewRect(pDC, output);
  view->OnDraw(pDC);
  pDC->RestoreDC(saved);
  if (m_bGraphBorder) {
    pDC->MoveTo(output.left, output.top);
    pDC->LineTo(output.right, output.top);
    pDC->LineTo(output.right, output.bottom);
    pDC->LineTo(output.left, output.bottom);
    pDC->LineTo(output.left, output.top);
  }
}

void CPrintView::PrintPage(CDC* pDC, CPrintInfo* pInfo) {
  // On the preview the trackers learn where their views are on screen.
  auto* preview = pInfo && pInfo->m_bPreview ? dynamic_cast<CPreviewDC*>(pDC) : nullptr;
  auto onScreen = [preview](const CRect& printer) {
    CPoint corners[2] = {printer.TopLeft(), printer.BottomRight()};
    for (CPoint& corner : corners) preview->PrinterDPtoScreenDP(&corner);
    return CRect(corners[0], corners[1]);
  };
  m_rectValidPage = m_rectGraph;
  if (preview) m_rectValidPage = onScreen(m_rectGraph);

  const int n = GetSelViewListSize();
  const int trackers = GetSelRectTrackerSize();
  if (trackers == 0) return;
  auto place = [&](int index, CRectTrackerObject* tracker, bool namesCount) {
    if (preview) tracker->m_rect = onScreen(tracker->m_rectPrinter);
    CPrintView* view = GetViewFromIndex(m_pSelViewList, index);
    if (view && !(namesCount && view->GetUseViewNames())) OutputView(pDC, view, tracker);
  };
  if (!IsOneViewPerPage()) {
    for (int k = 0; k < n; ++k) {
      const int i = k < static_cast<int>(m_zOrder.size()) ? m_zOrder[k] : k;
      CRectTrackerObject* tracker = GetAtSelRectTracker(k < trackers && i < trackers ? i : trackers - 1);
      place(i, tracker, true);
    }
    return;
  }
  const int p = pInfo ? static_cast<int>(pInfo->m_nCurPage) - 1 : 0;
  if (p >= 0 && p < trackers) place(p, GetAtSelRectTracker(p), false);
}
