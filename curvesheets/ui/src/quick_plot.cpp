#include "curvesheets/quick_plot_graph.h"
#include "curvesheets/sheet_pages.h"
#include "graph/graph_object.h"
#include "printview/print_view.h"
#include "ui/windc.h"

namespace {

constexpr int kFrame = 1102;
constexpr int kPrint = 1104;
constexpr int kViewId = 1001;

}  // namespace

// The plot inside the dialog's frame; it draws the dialog's graph on the screen or on the
// rectangle a print job gives it.
class CQuickPlotView : public CPrintView {
 public:
  explicit CQuickPlotView(CGraphObject* graph) : m_pGraph(graph) {}

  void SetViewRect(CDC*, CRect& rect) override { m_printRect = rect; }
  void OnDraw(CDC* dc) override {
    CRect area = m_printRect;
    if (!dc->IsPrinting()) GetClientRect(&area);
    m_pGraph->SetDrawRect(area);
    LayOutQuickPlot(*m_pGraph, dc);
    m_pGraph->DefaultGraphOnPaint(dc);
  }

 private:
  CGraphObject* m_pGraph;
  CRect m_printRect;
};

BEGIN_MESSAGE_MAP(CCurveQuickPlot, CDialog)
  ON_BN_CLICKED(kPrint, OnPrint)
END_MESSAGE_MAP()

CCurveQuickPlot::CCurveQuickPlot(CWnd* parent, CCurveObj* curve)
    : CDialog(IDD, parent), m_pCurve(curve), m_graph(std::make_unique<CGraphObject>()) {}

CCurveQuickPlot::~CCurveQuickPlot() {
  if (m_pView && m_pView->GetSafeHwnd()) m_pView->DestroyWindow();
  delete m_pView;
  // The curve is the caller's.
  ReleaseQuickPlot(*m_graph);
}

BOOL CCurveQuickPlot::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow();
  CWnd* frame = GetDlgItem(kFrame);
  if (!frame) return FALSE;
  CRect area;
  frame->GetClientRect(&area);
  area.left = area.top = 1;
  area.right -= 2;
  area.bottom -= 2;
  SetUpQuickPlot(*m_graph, *m_pCurve);
  m_pView = new CQuickPlotView(m_graph.get());
  if (!m_pView->Create(nullptr, "", WS_CHILD | WS_VISIBLE, area, frame, kViewId)) {
    delete m_pView;
    m_pView = nullptr;
    return FALSE;
  }
  m_pView->Invalidate();
  return TRUE;
}

void CCurveQuickPlot::OnPrint() {
  if (m_pView) m_pView->OnFilePrint();
}
