#include "plots/ui/pz_plot_view.h"

#include "analyses/pz_analysis.h"
#include "dataobjects/curve_obj.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "model/case/vorn_case.h"
#include "model/commands/case_analysis_commands.h"
#include "model/common/numerics.h"
#include "model/engine/gas_in_place.h"

namespace {

constexpr COLORREF kAbandonmentColour = RGB(0, 128, 128);
// Below any p/z axis: the line down from the fitted line is cut at the axis' limit.
constexpr double kFarBelow = -1.0e30;

}  // namespace

IMPLEMENT_DYNCREATE(CPoverZView, CApparentOHIPPlotView)

CPoverZView::~CPoverZView() {
  for (CCurveObj* curve : m_SetAside) delete curve;
}

void CPoverZView::OnInitialUpdate() {
  CApparentOHIPPlotView::OnInitialUpdate();
  m_Graph.SetLegendShow(TRUE);
}

void CPoverZView::OnProjectUpdate(const CProjectUpdate& update) {
  CApparentOHIPPlotView::OnProjectUpdate(update);
  if (update.hint == kHintCasePlots && m_pCase && update.object == m_pCase && GetSafeHwnd()) Invalidate(TRUE);
}

void CPoverZView::OnDraw(CDC* pDC) {
  if (m_nPlotKind != COGIPPoverZ::kFitKind) {
    // The water-out plot has no fitted line of its own to draw.
    m_Graph.SetKeptClearLines({});
    CPlotView::OnDraw(pDC);
    return;
  }
  CApparentOHIPPlotView::OnDraw(pDC);
}

void CPoverZView::DrawOwnLines(CDC* pDC) {
  if (m_nPlotKind != COGIPPoverZ::kFitKind) return;
  CApparentOHIPPlotView::DrawOwnLines(pDC);
  DrawAbandonmentLines(pDC);
}

std::vector<CGraphObject::KeptClearLine> CPoverZView::OwnLines() {
  if (m_nPlotKind != COGIPPoverZ::kFitKind) return {};
  std::vector<CGraphObject::KeptClearLine> lines = CApparentOHIPPlotView::OwnLines();
  const AbandonmentLines drawn = Abandonment();
  if (drawn.across) lines.push_back({DPOINT{0.0, drawn.pz}, DPOINT{1.0, drawn.pz}, kAxisY, true});
  // Down from the fitted line to the X axis (wherever its limit is).
  if (drawn.down) lines.push_back({DPOINT{drawn.gp, drawn.pz}, DPOINT{drawn.gp, kFarBelow}, kAxisY, false});
  return lines;
}

CPoverZView::AbandonmentLines CPoverZView::Abandonment() const {
  AbandonmentLines lines;
  if (!m_pCase || !m_pCase->GetShowAbandonmentLine()) return lines;
  lines.pz = vorn::model::GetAbandonmentPoverZ(*m_pCase);
  if (!vorn::model::HasValue(lines.pz)) return lines;
  lines.across = true;
  const bool fitted = vorn::model::HasValue(GetSlope()) && vorn::model::HasValue(GetIntercept());
  const vorn::model::CAnalysisLine fit{GetSlope(), GetIntercept()};
  lines.gp = vorn::model::GetAbandonmentGpFromPoverZ(*m_pCase, fitted ? &fit : nullptr);
  lines.down = vorn::model::HasValue(lines.gp);
  return lines;
}

void CPoverZView::DrawAbandonmentLines(CDC* pDC) {
  const AbandonmentLines drawn = Abandonment();
  if (!pDC || !drawn.across) return;
  CPen pen(PS_DASH, 1, kAbandonmentColour);
  CPen* old = pDC->SelectObject(&pen);
  const auto line = [&](DPOINT from, DPOINT to) {
    POINT a{}, b{};
    m_Graph.GPtoLP(kAxisY, &from, &a);
    m_Graph.GPtoLP(kAxisY, &to, &b);
    pDC->MoveTo(a.x, a.y);
    pDC->LineTo(b.x, b.y);
  };
  line({m_Graph.GetAxisMinimum(kAxisX), drawn.pz}, {m_Graph.GetAxisMaximum(kAxisX), drawn.pz});
  if (drawn.down) line({drawn.gp, drawn.pz}, {drawn.gp, m_Graph.GetAxisMinimum(kAxisY)});
  pDC->SelectObject(old);
}

void CPoverZView::PrepareSelectPoints() {
  // The uncorrected points come first, then (water-out plot) the water-out line.
  const int aside = m_nPlotKind == COGIPPoverZ::kWaterOutKind ? 2 : 1;
  while (static_cast<int>(m_SetAside.size()) < aside && m_Graph.m_Curves.GetSize() > 1) {
    m_SetAside.push_back(m_Graph.m_Curves.GetAt(0));
    m_Graph.m_Curves.RemoveAt(0);
  }
  CApparentOHIPPlotView::PrepareSelectPoints();
  if (GetSafeHwnd()) m_Graph.UpdateGraphWindow(this);
}

void CPoverZView::CompleteSelectPoints() {
  CPlotView::CompleteSelectPoints();
  for (int i = static_cast<int>(m_SetAside.size()) - 1; i >= 0; --i) m_Graph.m_Curves.InsertAt(0, m_SetAside[i]);
  m_SetAside.clear();
  const int corrected = m_nPlotKind == COGIPPoverZ::kWaterOutKind ? 2 : 1;
  if (m_pCase && m_Graph.m_Curves.GetSize() > corrected && m_Graph.m_PlotAnnotations.GetSize() > 0) {
    vorn::model::UpdatePointSelection(*m_pCase, m_nPlotKind, m_Graph.m_Curves.GetAt(corrected),
                                      m_Graph.m_PlotAnnotations.GetAt(0));
  }
  LoadPlot();
}
