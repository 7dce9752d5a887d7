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
#include "plots/fitted_line.h"
#include "plots/point_selection.h"
#include "plots/ui/plot_shell.h"
#include "ui/msgmap.h"
#include "ui/propsheet.h"
#include "ui/splitter.h"

namespace {

constexpr char kJulianX = 'J';
constexpr UINT ID_UPDATE_ANALYSIS_DATA = 32843;

}  // namespace

IMPLEMENT_DYNCREATE(CApparentOHIPPlotView, CPlotView)

BEGIN_MESSAGE_MAP(CApparentOHIPPlotView, CPlotView)
  ON_COMMAND(ID_UPDATE_ANALYSIS_DATA, OnUpdateAnalysisData)
  ON_UPDATE_COMMAND_UI(ID_UPDATE_ANALYSIS_DATA, OnUpdateUpdateAnalysisData)
END_MESSAGE_MAP()

CApparentOHIP* CApparentOHIPPlotView::GetAnalysis() const {
  return m_pCase ? dynamic_cast<CApparentOHIP*>(m_pCase->GetAnalysis(m_nPlotKind)) : nullptr;
}

std::unique_ptr<CPropertyPage> CApparentOHIPPlotView::MakeSelectionPage(const CCurveObj&) {
  CApparentOHIP* analysis = GetAnalysis();
  auto* shell = vorn::plots::GetPlotShell();
  return analysis && shell ? shell->MakeAnalysisSelectionPage(*m_pCase, *analysis) : nullptr;
}

void CApparentOHIPPlotView::OnUpdateAnalysisData() {
  if (GetAnalysis()) EditCurveProperties(0, kSelectionPage);
}

void CApparentOHIPPlotView::OnUpdateUpdateAnalysisData(CCmdUI* pCmdUI) { pCmdUI->Enable(GetAnalysis() != nullptr); }

void CApparentOHIPPlotView::LoadPlot() {
  if (!m_pCase) return;
  CApparentOHIPPlotData data(&m_Graph);
  vorn::model::FillAnalysisPlotData(*m_pCase, m_nPlotKind, &data);
  const CVornDoc* project = GetProjectDoc();
  if (m_bFirstLoad) {
    m_Graph.SetGraphTitle(1, data.GetTitle());
    m_Graph.SetGraphTitle(2, ReservoirTitleLine());
    ShowTitleLines(2);
    m_bFirstLoad = 0;
  }
  if (project) m_Graph.SetGraphTitle(0, CaseTitleLine());
  ShowPlotData(data);
  const auto* analysis = vorn::analyses::GetPlotAnalysis(data);
  m_dSlope = analysis ? analysis->GetSlope() : vorn::kNoValue;
  m_dIntercept = analysis ? analysis->GetIntercept() : vorn::kNoValue;
  m_dError = analysis ? analysis->GetError() : vorn::kNoValue;
  m_bThroughOrigin = analysis && analysis->IsThroughOrigin();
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
  m_Graph.SetKeptClearLines(OwnLines());
  if (GetSafeHwnd()) m_Graph.UpdateGraphWindow(this);
}

BOOL CApparentOHIPPlotView::CanSelectPoints() const {
  return m_pCase && m_Graph.m_Curves.GetSize() > 0 && m_Graph.m_PlotAnnotations.GetSize() > 0;
}

void CApparentOHIPPlotView::CompleteSelectPoints() {
  CPlotView::CompleteSelectPoints();
  if (m_pCase && m_Graph.m_Curves.GetSize() > 0 && m_Graph.m_PlotAnnotations.GetSize() > 0) {
    vorn::plots::StoreAnalysisSelection(*m_pCase, m_nPlotKind, *m_Graph.m_Curves.GetAt(0),
                                        *m_Graph.m_PlotAnnotations.GetAt(0), m_bThroughOrigin);
  }
  // A refused selection shows the case's own again.
  LoadPlot();
  auto* frame = dynamic_cast<CZebSplitFrm*>(GetParentFrame());
  if (!frame) return;
  CSplitterWnd& splitter = frame->GetSplitter();
  auto* other = splitter.GetSafeHwnd() ? dynamic_cast<CPlotView*>(splitter.GetPane(0, 1)) : nullptr;
  if (other && other != this) other->LoadPlot();
}

void CApparentOHIPPlotView::FollowSensitivity(bool active) {
  auto* frame = dynamic_cast<CZebSplitFrm*>(GetParentFrame());
  if (!frame) return;
  if (active) {
    frame->SplitViews();
  } else {
    frame->MaximizeView(0);
    // The hidden pane must not take the window's commands.
    if (frame->GetSplitter().GetSafeHwnd() && frame->GetSplitter().GetPane(0, 0) == this) {
      frame->GetSplitter().SetActivePane(0, 0);
    }
    if (frame->GetActiveView() != this) frame->SetActiveView(this);
  }
}

void CApparentOHIPPlotView::OnDraw(CDC* pDC) {
  // The case's switches (the p/z abandonment line) may have changed since the load.
  m_Graph.SetKeptClearLines(OwnLines());
  CPlotView::OnDraw(pDC);
  DrawOwnLines(pDC);
  m_Graph.DrawBoxesAgain(pDC);
  if (!pDC->IsPrinting() && BothPanesShown()) DrawActivePaneMarker(pDC, 0);
}

void CApparentOHIPPlotView::DrawOwnLines(CDC* pDC) {
  for (int i = 0; i < m_Graph.m_Curves.GetSize(); ++i) DrawFittedLine(pDC, *m_Graph.m_Curves.GetAt(i));
}

std::vector<CGraphObject::KeptClearLine> CApparentOHIPPlotView::OwnLines() {
  std::vector<CGraphObject::KeptClearLine> lines;
  for (int i = 0; i < m_Graph.m_Curves.GetSize(); ++i) {
    const CCurveObj& curve = *m_Graph.m_Curves.GetAt(i);
    if (auto line = vorn::plots::FittedLineKeptClear(curve, m_dSlope, m_dIntercept, FittedLineOffset(curve))) {
      lines.push_back(*line);
    }
  }
  return lines;
}

double CApparentOHIPPlotView::FittedLineOffset(const CCurveObj& curve) const {
  const CVornDoc* project = GetProjectDoc();
  if (curve.GetXType() == kJulianX && project && project->GetTimeType() == CVornDoc::kDates) {
    return project->GetStartDate()->JulianValue();
  }
  return 0.0;
}

void CApparentOHIPPlotView::DrawFittedLine(CDC* pDC, const CCurveObj& curve) {
  vorn::plots::DrawFittedLine(*pDC, m_Graph, curve, m_dSlope, m_dIntercept, FittedLineOffset(curve));
}
