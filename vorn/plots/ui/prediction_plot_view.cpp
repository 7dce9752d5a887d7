#include "plots/ui/prediction_plot_view.h"

#include <algorithm>
#include <cmath>

#include "controls/stringex.h"
#include "core/messages.h"
#include "core/no_value.h"
#include "dataobjects/curve_obj.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "graph/results_wnd.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/case_analysis_commands.h"
#include "model/engine/engine.h"
#include "model/plotdata/plot_data.h"
#include "model/plotdata/pressure_recovery_curves.h"
#include "plots/prediction_start.h"
#include "plots/ui/plot_shell.h"
#include "ui/msgmap.h"
#include "ui/propsheet.h"

namespace {

constexpr COLORREF kLineColour = RGB(0, 0, 255);
constexpr COLORREF kMarkerColour = RGB(0, 0, 0);
constexpr UINT ID_UPDATE_ANALYSIS_DATA = 32843;
constexpr UINT ID_SELECT_POINTS = 32018;
constexpr UINT ID_DESELECT_POINTS = 32019;
constexpr int kRecoveryInfluxKind = 163;

}  // namespace

IMPLEMENT_DYNCREATE(CPredictionPlotView, CPlotView)

BEGIN_MESSAGE_MAP(CPredictionPlotView, CPlotView)
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_COMMAND(ID_UPDATE_ANALYSIS_DATA, OnUpdateAnalysisData)
  ON_UPDATE_COMMAND_UI(ID_UPDATE_ANALYSIS_DATA, OnUpdateUpdateAnalysisData)
  ON_UPDATE_COMMAND_UI(ID_SELECT_POINTS, OnUpdateSelectPoints)
  ON_UPDATE_COMMAND_UI(ID_DESELECT_POINTS, OnUpdateSelectPoints)
END_MESSAGE_MAP()

CPredictionPlotView::~CPredictionPlotView() = default;

const CPredictionData* CPredictionPlotView::GetPredictionSettings() const {
  return m_pCase ? &m_pCase->GetPredictionData() : nullptr;
}

bool CPredictionPlotView::IsRecoveryFitKind() const {
  return m_nPlotKind == vorn::plots::kPressureRecoveryKind || m_nPlotKind == vorn::plots::kWORRecoveryKind;
}

void CPredictionPlotView::OnInitialUpdate() {
  CPlotView::OnInitialUpdate();
  ShowTitleLines(2);
}

void CPredictionPlotView::CreateStartDateIndicator() { m_pIndicator = MakeStartDateIndicator(m_nPlotKind, *this); }

void CPredictionPlotView::OnProjectUpdate(const CProjectUpdate& update) {
  CVornCase* target = m_pCase ? m_pCase : dynamic_cast<CVornCase*>(update.object);
  if (update.hint == kHintCasePlots && target != nullptr && update.object == target) {
    if (!m_pIndicator) CreateStartDateIndicator();
    vorn::model::UpdateStepsForPlot(*target, m_nPlotKind);
    const int shown = target->GetPredictionData().GetPredictions() != 0 ? 1 : 0;
    if (shown != m_bIndicatorShown) {
      m_bIndicatorShown = shown;
      if (GetSafeHwnd()) PlaceGraph();
    }
  }
  CPlotView::OnProjectUpdate(update);
  if (m_bIndicatorShown && m_pIndicator && GetSafeHwnd()) m_pIndicator->UpdateLimits();
}

void CPredictionPlotView::PlaceGraph() {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  if (m_bIndicatorShown && m_pIndicator) m_pIndicator->AdjustClientRect(client);
  m_Graph.ScaleObjectRect(client, this);
}

void CPredictionPlotView::OnSize(UINT nType, int cx, int cy) {
  CPlotView::OnSize(nType, cx, cy);
  if (cx <= 0 || cy <= 0) return;
  PlaceGraph();
  if (m_bIndicatorShown && m_pIndicator) m_pIndicator->UpdateLimits();
}

void CPredictionPlotView::AfterLayout() {
  if (m_bIndicatorShown && m_pIndicator) m_pIndicator->UpdateLimits();
}

void CPredictionPlotView::LoadPlot() {
  if (!m_pCase) return;
  CPredictionPlotData data(&m_Graph);
  vorn::model::FillPredictionPlotData(*m_pCase, m_nPlotKind, &data);
  if (GetProjectDoc()) m_Graph.SetGraphTitle(0, CaseTitleLine());
  m_Graph.SetGraphTitle(1, data.GetTitle());
  m_Graph.SetGraphTitle(2, ReservoirTitleLine());
  m_pPredictionData = data.GetPredictionData();
  if (m_pPredictionData && IsRecoveryFitKind()) m_Fit = vorn::plots::StoredRecoveryFit(*m_pPredictionData, m_nPlotKind);
  if (m_pPredictionData) m_dRFMax = m_pPredictionData->GetStepTable().GetMaximumRecovery();
  CResultsWnd* results = m_Graph.GetResultsWnd();
  results->Empty();
  CRStringArray lines;
  for (int i = 0; i < data.GetResultLines().GetSize(); ++i) lines.Add(data.GetResultLines().GetAt(i));
  m_Graph.ShowResultsWnd(FALSE);
  if (lines.GetSize() > 0) {
    results->SetStrings(this, 0, lines);
    m_Graph.ShowResultsWnd(TRUE);
  }
  // ShowPlotData repaints; the placement keeps a shown slider's band.
  ShowPlotData(data);
  if (GetSafeHwnd()) {
    PlaceGraph();
    AfterLayout();
    if (CFrameWnd* frame = GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
    Invalidate(TRUE);
  }
}

CPoint CPredictionPlotView::Device(double x, double y) {
  const DPOINT value{x, y};
  POINT at{};
  m_Graph.GPtoLP(kAxisY, &value, &at);
  return CPoint(at.x, at.y);
}

void CPredictionPlotView::OnDraw(CDC* pDC) {
  // Against the axes of the last layout, which this paint's layout keeps unless the data moved.
  std::vector<CGraphObject::KeptClearLine> kept;
  for (const COwnLine& own : OwnLines()) kept.push_back({own.from, own.to, kAxisY, false});
  m_Graph.SetKeptClearLines(std::move(kept));
  CPlotView::OnDraw(pDC);
  // The lines go against the axes of this layout, then the boxes over them.
  const std::vector<COwnLine> lines = OwnLines();
  for (const COwnLine& own : lines) {
    CPen pen(own.dashed ? PS_DASH : PS_SOLID, 1, own.dashed ? kMarkerColour : kLineColour);
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(Device(own.from.x, own.from.y));
    pDC->LineTo(Device(own.to.x, own.to.y));
    pDC->SelectObject(old);
  }
  if (!lines.empty()) m_Graph.DrawBoxesAgain(pDC);
  if (m_bIndicatorShown && m_pIndicator && !pDC->IsPrinting()) m_pIndicator->Draw(pDC);
}

std::vector<CPredictionPlotView::COwnLine> CPredictionPlotView::OwnLines() {
  std::vector<COwnLine> lines;
  const double xMin = m_Graph.GetAxisMinimum(kAxisX), xMax = m_Graph.GetAxisMaximum(kAxisX);
  const double yMin = m_Graph.GetAxisMinimum(kAxisY), yMax = m_Graph.GetAxisMaximum(kAxisY);
  if (IsRecoveryFitKind() && m_Graph.m_Curves.GetSize() > 0) {
    // The fitted line.
    if (const auto ends = vorn::plots::RecoveryLineEnds(m_Fit.slope, m_Fit.intercept, xMin, xMax, yMin, yMax)) {
      lines.push_back({DPOINT{ends->x0, ends->y0}, DPOINT{ends->x1, ends->y1}, false});
    }
    // The limit markers: across at the limit, and down from where the line reaches it.
    if (vorn::HasValue(m_Fit.level)) {
      const bool hasX = vorn::HasValue(m_Fit.recovery);
      const double right =
          m_nPlotKind == vorn::plots::kWORRecoveryKind && hasX ? std::min(m_Fit.recovery, xMax) : xMax;
      lines.push_back({DPOINT{xMin, m_Fit.level}, DPOINT{right, m_Fit.level}, true});
      if (hasX && m_Fit.recovery > xMin && m_Fit.recovery < xMax) {
        lines.push_back({DPOINT{m_Fit.recovery, yMin}, DPOINT{m_Fit.recovery, m_Fit.level}, true});
      }
    }
  }
  // The RFMax marker.
  if (m_nPlotKind == kRecoveryInfluxKind && vorn::HasValue(m_dRFMax)) {
    lines.push_back({DPOINT{xMin, m_dRFMax}, DPOINT{xMax, m_dRFMax}, true});
  }
  return lines;
}

BOOL CPredictionPlotView::CanSelectPoints() const {
  return m_pCase && IsRecoveryFitKind() && m_Graph.m_Curves.GetSize() > 0 ? TRUE : FALSE;
}

void CPredictionPlotView::CompleteSelectPoints() {
  m_bSelecting = 0;
  if (!m_pCase || !IsRecoveryFitKind() || m_Graph.m_Curves.GetSize() == 0) return;
  const CCurveObj& curve = *m_Graph.m_Curves.GetAt(0);
  const int list = m_nPlotKind == vorn::plots::kPressureRecoveryKind ? vorn::model::kPressureRecoverySelection : 1;
  std::vector<UINT>& selection = m_pCase->GetPredictionData().GetPointSelection(list);
  selection.clear();
  for (int i = 0; i < curve.GetNumPoints(); ++i) selection.push_back(curve.GetPointFlag(i) != 0 ? 1u : 0u);
  MarkModified();
  LoadPlot();
}

void CPredictionPlotView::ClipToPlotRegion(CDC* dc) {
  RECT plot{};
  m_Graph.GetPlotRect(&plot);
  dc->IntersectClipRect(&plot);
  // The line keeps off the shown legend and results box.
  if (m_Graph.IsLegendVisible()) dc->ExcludeClipRect(&m_Graph.m_Window.Legend.m_rect);
  if (m_Graph.IsResultsVisible() && m_Graph.m_ResultsWnd.HasText()) dc->ExcludeClipRect(&m_Graph.m_ResultsWnd.m_rect);
}

CRect CPredictionPlotView::GetIndicatorPlotRect() {
  RECT plot{};
  m_Graph.GetPlotRect(&plot);
  return CRect(plot);
}

int CPredictionPlotView::GetStartDateX() {
  if (!m_pCase) return 0;
  return Device(vorn::plots::PredictionStartX(*m_pCase), m_Graph.GetAxisMinimum(kAxisY)).x;
}

void CPredictionPlotView::SetStartDateFromX(int x) {
  if (!m_pCase) return;
  const POINT at{x, GetIndicatorPlotRect().top};
  DPOINT value{};
  m_Graph.LPtoGP(kAxisY, &at, &value);
  const vorn::plots::CStartDateMove move = vorn::plots::MovePredictionStart(*m_pCase, value.x);
  if (!move.message.IsEmpty())
    AfxMessageBox(move.message, MB_OK | (move.accepted ? MB_ICONINFORMATION : MB_ICONERROR), move.messageId);
}

void CPredictionPlotView::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_bIndicatorShown && m_pIndicator && m_pIndicator->HitTest(nFlags, point.x, point.y)) {
    m_bDragging = 1;
    SetCapture();
    return;
  }
  CPlotView::OnLButtonDown(nFlags, point);
}

void CPredictionPlotView::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bDragging && m_pIndicator) {
    m_pIndicator->DragMove(nFlags, point.x, point.y);
    return;
  }
  CPlotView::OnMouseMove(nFlags, point);
}

void CPredictionPlotView::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bDragging && m_pIndicator) {
    m_bDragging = 0;
    ReleaseCapture();
    m_pIndicator->DragEnd(nFlags, point.x, point.y);
    return;
  }
  CPlotView::OnLButtonUp(nFlags, point);
}

void CPredictionPlotView::OnUpdateAnalysisData() {
  if (IsRecoveryFitKind()) EditCurveProperties(0, kSelectionPage);
}

std::unique_ptr<CPropertyPage> CPredictionPlotView::MakeSelectionPage(const CCurveObj& curve) {
  auto* shell = vorn::plots::GetPlotShell();
  if (!IsRecoveryFitKind() || !m_pCase || !shell) return nullptr;
  const std::vector<UINT> selection =
      m_pCase->GetPredictionData().GetPointSelection(m_nPlotKind == vorn::plots::kWORRecoveryKind ? 1 : 0);
  return shell->MakePredictionSelectionPage(*m_pCase, curve, m_nPlotKind, selection);
}

void CPredictionPlotView::OnUpdateUpdateAnalysisData(CCmdUI* pCmdUI) { pCmdUI->Enable(IsRecoveryFitKind()); }

void CPredictionPlotView::OnUpdateSelectPoints(CCmdUI* pCmdUI) { pCmdUI->Enable(IsRecoveryFitKind()); }
