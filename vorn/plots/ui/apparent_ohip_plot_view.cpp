#include "plots/ui/apparent_ohip_plot_view.h"

#include "analyses/apparent_ohip.h"
#include "appframe/zeb_frames.h"
#include "controls/stringex.h"
#include "core/no_value.h"
#include "dataobjects/curve_obj.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "graph/results_wnd.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "model/prediction/sensitivity_data.h"
#include "plots/plot_geometry.h"

namespace {

constexpr COLORREF kLineColour = RGB(0, 0, 255);
constexpr char kJulianX = 'J';

}  // namespace

IMPLEMENT_DYNCREATE(CApparentOHIPPlotView, CPlotView)

void CApparentOHIPPlotView::LoadPlot() {
  if (!m_pCase) return;
  CApparentOHIPPlotData data(&m_Graph);
  vorn::model::FillAnalysisPlotData(*m_pCase, m_nPlotKind, &data);
  const CVornDoc* project = GetProjectDoc();
  if (m_bFirstLoad) {
    m_Graph.SetGraphTitle(1, data.GetTitle());
    ShowTitleLines(2);
    m_bFirstLoad = 0;
  }
  if (project) {
    m_Graph.SetGraphTitle(0, CStringEx::FormatS("%s / %s", static_cast<const char*>(project->GetReservoirName()),
                                                 m_pCase->GetName()));
  }
  ShowPlotData(data);
  const auto* analysis = vorn::analyses::GetPlotAnalysis(data);
  m_dSlope = analysis ? analysis->GetSlope() : vorn::kNoValue;
  m_dIntercept = analysis ? analysis->GetIntercept() : vorn::kNoValue;
  m_dError = analysis ? analysis->GetError() : vorn::kNoValue;
  FollowSensitivity(analysis && analysis->GetSensitivity() && analysis->GetSensitivity()->GetActive());
  CResultsWnd* results = m_Graph.GetResultsWnd();
  results->Empty();
  CRStringArray lines;
  for (int i = 0; i < data.GetResultLines().GetSize(); ++i) lines.Add(data.GetResultLines().GetAt(i));
  if (lines.GetSize() > 0) {
    results->SetStrings(this, 0, lines);
    m_Graph.ShowResultsWnd(TRUE);
  }
  m_bReloadNeeded = 0;
  if (GetSafeHwnd()) m_Graph.UpdateGraphWindow(this);
}

void CApparentOHIPPlotView::FollowSensitivity(bool active) {
  auto* frame = dynamic_cast<CZebSplitFrm*>(GetParentFrame());
  if (!frame) return;
  if (active) {
    frame->SplitViews();
  } else {
    frame->MaximizeView(0);
  }
}

void CApparentOHIPPlotView::OnDraw(CDC* pDC) {
  CPlotView::OnDraw(pDC);
  for (int i = 0; i < m_Graph.m_Curves.GetSize(); ++i) DrawFittedLine(pDC, *m_Graph.m_Curves.GetAt(i));
}

void CApparentOHIPPlotView::DrawFittedLine(CDC* pDC, const CCurveObj& curve) {
  const int yAxis = curve.GetYAxis() == kAxisY2 ? kAxisY2 : kAxisY;
  vorn::plots::CLineFrame frame{m_Graph.GetAxisMinimum(kAxisX), m_Graph.GetAxisMaximum(kAxisX),
                                m_Graph.GetAxisMinimum(yAxis), m_Graph.GetAxisMaximum(yAxis)};
  const CVornDoc* project = GetProjectDoc();
  if (curve.GetXType() == kJulianX && project && project->GetTimeType() == CVornDoc::kDates) {
    frame.xOffset = project->GetStartDate()->JulianValue();
  }
  const auto ends = vorn::plots::FittedLineEnds(m_dSlope, m_dIntercept, frame);
  if (!ends) return;
  const DPOINT from{ends->x0, ends->y0};
  const DPOINT to{ends->x1, ends->y1};
  POINT a{}, b{};
  m_Graph.GPtoLP(yAxis, &from, &a);
  m_Graph.GPtoLP(yAxis, &to, &b);
  CPen pen(PS_SOLID, 1, kLineColour);
  CPen* old = pDC->SelectObject(&pen);
  pDC->MoveTo(a.x, a.y);
  pDC->LineTo(b.x, b.y);
  pDC->SelectObject(old);
}
