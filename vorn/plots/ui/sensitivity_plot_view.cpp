#include "plots/ui/sensitivity_plot_view.h"

#include "analyses/apparent_ohip.h"
#include "controls/stringex.h"
#include "core/no_value.h"
#include "dataobjects/curve_obj.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "graph/legend.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "model/prediction/sensitivity_data.h"
#include "plots/sensitivity_values.h"
#include "plots/ui/slider_drawing.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "plots/ui/plot_shell.h"
#include "ui/app.h"
#include "ui/mdi.h"
#include "ui/msgmap.h"
#include "ui/statusbar.h"

namespace {

constexpr COLORREF kActive = RGB(255, 0, 0);
constexpr COLORREF kOther = RGB(0, 0, 0);
constexpr COLORREF kSliderColour = RGB(0, 0, 255);
constexpr int kMarkerShortening = 18;
constexpr COLORREF kBandBackground = RGB(255, 255, 255);
// The button's centre above the window's bottom.
constexpr int kBandMiddle = 9;
constexpr int kXPane = 2;
constexpr int kYPane = 4;
constexpr int kSliderPane = 6;

constexpr UINT ID_RESET_SENSITIVITIES = 32905;
constexpr UINT ID_ZOOM_IN = 32016;
constexpr UINT ID_ZOOM_OUT = 32017;
constexpr UINT ID_SELECT_POINTS = 32018;
constexpr UINT ID_DESELECT_POINTS = 32019;

CStatusBar* StatusBar() {
  CWnd* main = AfxGetMainWnd();
  return main ? dynamic_cast<CStatusBar*>(main->GetDescendantWindow(AFX_IDW_STATUS_BAR)) : nullptr;
}

}  // namespace

IMPLEMENT_DYNCREATE(CSensitivityPlotView, CPlotView)

BEGIN_MESSAGE_MAP(CSensitivityPlotView, CPlotView)
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_RBUTTONDOWN()
  ON_COMMAND(ID_RESET_SENSITIVITIES, OnResetSensitivities)
  ON_COMMAND(ID_ZOOM_IN, OnZoom)
  ON_COMMAND(ID_ZOOM_OUT, OnZoom)
  ON_UPDATE_COMMAND_UI(ID_ZOOM_IN, OnUpdateDisabled)
  ON_UPDATE_COMMAND_UI(ID_ZOOM_OUT, OnUpdateDisabled)
  ON_UPDATE_COMMAND_UI(ID_SELECT_POINTS, OnUpdateDisabled)
  ON_UPDATE_COMMAND_UI(ID_DESELECT_POINTS, OnUpdateDisabled)
END_MESSAGE_MAP()

CSensitivityPlotView::CSensitivityPlotView() = default;
CSensitivityPlotView::~CSensitivityPlotView() = default;

CApparentOHIP* CSensitivityPlotView::GetAnalysis() const {
  return m_pData ? vorn::analyses::GetPlotAnalysis(*m_pData) : nullptr;
}

CSensitivityData* CSensitivityPlotView::Study() const {
  CApparentOHIP* analysis = GetAnalysis();
  return analysis ? &analysis->GetSensitivityData() : nullptr;
}

void CSensitivityPlotView::OnProjectUpdate(const CProjectUpdate& update) {
  if (update.hint == kHintAnalysisWindows && m_pCase && update.object == m_pCase) {
    if (CApparentOHIP* analysis = GetAnalysis()) {
      analysis->ApplySensitivity();
      MoveSliderToCurrentValue();
      WriteStatusPane();
    }
  }
  CPlotView::OnProjectUpdate(update);
}

void CSensitivityPlotView::LoadPlot() {
  if (!m_pCase) return;
  if (!m_pData) m_pData = std::make_unique<CSensitivityPlotData>(&m_Graph);
  m_pData->RemoveAllCurves();
  vorn::model::FillSensitivityPlotData(*m_pCase, m_nPlotKind, m_pData.get());
  CApparentOHIP* analysis = GetAnalysis();
  if (!analysis) return;
  const CString line0 = CaseTitleLine();
  if (m_bFirstLoad) {
    ShowTitleLines(2);
    m_Graph.SetGraphTitle(0, line0);
    m_Graph.SetGraphTitle(1, m_pData->GetTitle());
    m_Graph.SetGraphTitle(2, ReservoirTitleLine());
    m_Graph.SetLegendShow(TRUE);
    m_Graph.SetTickLabelNotation(kAxisX, NOTATION_SCIENTIFIC);
    m_pSlider = std::make_unique<CSliderObj>();
    CRect client;
    if (GetSafeHwnd()) GetClientRect(&client);
    m_pSlider->Create(client);
    m_pSlider->SetColors(kSliderColour, m_Graph.GetBkgnColor());
    analysis->ApplySensitivity();
    m_bFirstLoad = 0;
  }
  CSensitivityData& study = analysis->GetSensitivityData();
  if (study.GetActiveCurve() < 0 || study.GetActiveCurve() >= m_pData->GetCurveCount()) study.SetActiveCurve(0);
  ShowPlotData(*m_pData);
  for (int i = 0; i < m_Graph.m_Curves.GetSize(); ++i) {
    CCurveObj* curve = m_Graph.m_Curves.GetAt(i);
    curve->SetLineOn(1);
    curve->SetSymbolOn(1);
    curve->SetSymbolType(i);
    for (int p = 0; p < curve->GetNumPoints(); ++p) {
      CURVEPOINT point{};
      curve->GetCurvePoint(p, &point);
      point.flag = 1;
      curve->SetCurvePoint(p, point);
    }
  }
  ColourCurves();
  m_Graph.SetGraphTitle(0, line0);
  if (!vorn::HasValue(study.GetParameter1Value())) analysis->ApplySensitivity();
  if (GetSafeHwnd()) {
    PlaceGraphAndSlider();
    WriteStatusPane();
    Invalidate(TRUE);
  }
  m_bReloadNeeded = 0;
}

void CSensitivityPlotView::ColourCurves() {
  const CSensitivityData* study = Study();
  const int active = study ? study->GetActiveCurve() : 0;
  for (int i = 0; i < m_Graph.m_Curves.GetSize(); ++i) {
    CCurveObj* curve = m_Graph.m_Curves.GetAt(i);
    curve->SetLineColor(i == active ? kActive : kOther);
    curve->SetSymbolColor(i == active ? kActive : kOther);
  }
}

void CSensitivityPlotView::PlaceGraphAndSlider() {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  CRect graph = client;
  graph.bottom -= CSliderObj::kBandSize;
  m_Graph.ScaleObjectRect(graph, this);
  if (!m_pSlider) return;
  m_pSlider->SetSliderRect(client);
  m_pSlider->SetYPos(client.bottom - kBandMiddle);
  RECT plot{};
  m_Graph.GetPlotRect(&plot);
  m_pSlider->SetButtonLimits(plot.left, plot.right);
  m_pSlider->SetTrackLimits(plot.left, plot.right);
  m_pSlider->SetLineLimits(plot.top, plot.bottom);
  MoveSliderToCurrentValue();
}

void CSensitivityPlotView::MoveSliderToCurrentValue() {
  const CSensitivityData* study = Study();
  if (!m_pSlider || !study) return;
  const double v = study->GetParameter1Value();
  if (!vorn::HasValue(v) || !(v > 0.0)) {
    m_pSlider->SetXPos(m_pSlider->GetButtonMin());
    return;
  }
  const DPOINT value{v, m_Graph.GetAxisMinimum(kAxisY)};
  POINT at{};
  m_Graph.GPtoLP(kAxisY, &value, &at);
  m_pSlider->SetXPos(at.x);
}

void CSensitivityPlotView::WriteStatusPane() {
  const CSensitivityData* study = Study();
  CStatusBar* bar = m_bActive ? StatusBar() : nullptr;
  if (bar && study) bar->SetPaneText(kSliderPane, vorn::plots::SliderStatusText(*study));
}

void CSensitivityPlotView::OnSize(UINT nType, int cx, int cy) {
  CPlotView::OnSize(nType, cx, cy);
  if (cx > 0 && cy > 0) PlaceGraphAndSlider();
}

void CSensitivityPlotView::OnDraw(CDC* pDC) {
  CPlotView::OnDraw(pDC);
  if (pDC->IsPrinting()) return;
  if (m_pSlider) {
    DrawSliderBar(pDC, *m_pSlider, kBandBackground);
    const int saved = pDC->SaveDC();
    RECT plot{};
    m_Graph.GetPlotRect(&plot);
    pDC->IntersectClipRect(&plot);
    DrawSliderLine(pDC, *m_pSlider);
    pDC->RestoreDC(saved);
  }
  DrawActivePaneMarker(pDC, kMarkerShortening);
}

void CSensitivityPlotView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
  // The active state and the slider's indicators, but not the current case.
  const int active = bActivate && pActivateView == this;
  if (active != m_bActive) {
    m_bActive = active;
    if (active) {
      if (auto* shell = vorn::plots::GetPlotShell()) shell->InstallSliderIndicators();
      WriteStatusPane();
    }
    Invalidate(FALSE);
  }
  CPrintView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

double CSensitivityPlotView::GraphX(int x) {
  RECT plot{};
  m_Graph.GetPlotRect(&plot);
  const POINT at{x, plot.top};
  DPOINT value{};
  m_Graph.LPtoGP(kAxisY, &at, &value);
  return value.x;
}

void CSensitivityPlotView::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_pSlider && Study() && m_pSlider->HitTest(point)) {
    m_bDragging = 1;
    SetCapture();
    return;
  }
  CPlotView::OnLButtonDown(nFlags, point);
}

void CSensitivityPlotView::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bDragging || !m_pSlider) {
    CPlotView::OnMouseMove(nFlags, point);
    return;
  }
  const CRect dirty = m_pSlider->MoveTo(point.x);
  const int x = m_pSlider->GetXPos();
  if (CSensitivityData* study = Study()) study->SetParameter1Value(GraphX(x));
  if (CStatusBar* bar = m_bActive ? StatusBar() : nullptr) {
    CString gx, gy, unused;
    GetReadout(CPoint(x, point.y), gx, gy, unused);
    bar->SetPaneText(kXPane, gx);
    bar->SetPaneText(kYPane, gy);
  }
  WriteStatusPane();
  InvalidateRect(&dirty, TRUE);
}

void CSensitivityPlotView::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bDragging) {
    m_bDragging = 0;
    ReleaseCapture();
    ReleaseSliderAt(point.x);
    return;
  }
  CPlotView::OnLButtonUp(nFlags, point);
}

void CSensitivityPlotView::ReleaseSliderAt(int x) {
  CApparentOHIP* analysis = GetAnalysis();
  if (!analysis || !m_pSlider) return;
  CSensitivityData& study = analysis->GetSensitivityData();
  m_pSlider->SetXPos(x);
  double value = GraphX(m_pSlider->GetXPos());
  const int active = study.GetActiveCurve();
  if (active >= 0 && active < m_Graph.m_Curves.GetSize()) {
    value = vorn::plots::SnapToCurvePoint(*m_Graph.m_Curves.GetAt(active), value);
  }
  analysis->SetSensitivityValue(value);
  analysis->ApplySensitivityCurve(active, vorn::kNoValue);
  study.SetParameter1Value(value);
  MoveSliderToCurrentValue();
  WriteStatusPane();
  RefreshAnalysis();
  Invalidate(FALSE);
}

BOOL CSensitivityPlotView::ChooseActiveCurve(int curve) {
  CApparentOHIP* analysis = GetAnalysis();
  if (!analysis || curve < 0 || curve >= m_Graph.m_Curves.GetSize()) return FALSE;
  CSensitivityData& study = analysis->GetSensitivityData();
  if (curve == study.GetActiveCurve()) return FALSE;
  study.SetActiveCurve(curve);
  ColourCurves();
  analysis->ApplySensitivityCurve(curve, vorn::kNoValue);
  RefreshAnalysis();
  Invalidate(TRUE);
  return TRUE;
}

int CSensitivityPlotView::CurveAt(CPoint point) {
  const int curve = m_Graph.ChkCurves(point);
  if (curve >= 0 || !m_Graph.ShowLegend()) return curve;
  CLegendHit hit;
  if (hit.HitTest(this, &m_Graph, point) && hit.m_nHitArea == CLegendHit::AREA_CURVE) return hit.m_nEntry;
  return -1;
}

void CSensitivityPlotView::OnRButtonDown(UINT nFlags, CPoint point) {
  // A click while points are being selected belongs to the selection.
  if (!m_bSelecting) {
    ChooseActiveCurve(CurveAt(point));
    if (CVornDoc* project = GetProjectDoc()) project->SetModifiedFlag(TRUE);
  }
  CPlotView::OnRButtonDown(nFlags, point);
}

CString CSensitivityPlotView::GetTitle() const { return CPlotView::GetTitle() + " (Sensitivity)"; }

void CSensitivityPlotView::OnResetSensitivities() {
  CApparentOHIP* analysis = GetAnalysis();
  if (!analysis) return;
  CSensitivityData& study = analysis->GetSensitivityData();
  study.SetActiveCurve(0);
  const double base = analysis->GetSensitivityBaseValue();
  study.SetParameter1Value(base);
  analysis->SetSensitivityValue(base);
  analysis->ApplySensitivityCurve(0, vorn::kNoValue);
  MoveSliderToCurrentValue();
  WriteStatusPane();
  ColourCurves();
  RefreshAnalysis();
  Invalidate(TRUE);
}

void CSensitivityPlotView::RefreshAnalysis() {
  CVornDoc* project = GetProjectDoc();
  if (!project || !m_pCase) return;
  bool reloaded = false;
  for (IProjectView* view : project->GetViews()) {
    auto* plot = dynamic_cast<CApparentOHIPPlotView*>(view);
    if (plot && plot != static_cast<CView*>(this) && plot->GetParentFrame() == GetParentFrame()) {
      plot->LoadPlot();
      reloaded = true;
    }
  }
  // Without an analysis plot beside it, the analysis' results window shows the new value.
  if (!reloaded) project->UpdateAllViews(kHintAnalysisWindows, m_pCase);
  project->UpdateAllViews(kHintCaseReports, m_pCase);
  project->SetModifiedFlag(TRUE);
}

void CSensitivityPlotView::OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
