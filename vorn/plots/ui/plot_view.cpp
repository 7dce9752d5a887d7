#include "plots/ui/plot_view.h"

#include <cstring>

#include "controls/stringex.h"
#include "core/messages.h"
#include "dataobjects/curve_obj.h"
#include "gdi/dc.h"
#include "graph/curve_drag.h"
#include "gdi/gdiobject.h"
#include "graph/legend.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/analysis_options.h"
#include "model/commands/analysis_results.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "plots/curve_style.h"
#include "plots/plot_geometry.h"
#include "plots/plot_loading.h"
#include "plots/point_selection.h"
#include "plots/review_plots.h"
#include "plots/ui/curve_sheet.h"
#include "plots/ui/plot_shell.h"
#include "ui/app.h"
#include "ui/mdi.h"
#include "ui/statusbar.h"
#include "ui/windc.h"

namespace vorn::plots {

namespace {
IPlotShell* g_pPlotShell = nullptr;
}  // namespace

void SetPlotShell(IPlotShell* shell) { g_pPlotShell = shell; }
IPlotShell* GetPlotShell() { return g_pPlotShell; }

}  // namespace vorn::plots

using vorn::plots::GetPlotShell;

namespace {

constexpr int kAxisFontPoints = 12;
constexpr int kTitleFontPoints = 14;
constexpr int kNormalWeight = 400;
constexpr int kScreenDpi = 96;
// The value panes of the plot indicators: X, Y and second Y.
constexpr int kXPane = 2;
constexpr int kYPane = 4;
constexpr int kY2Pane = 6;
constexpr DPOINT kLegendPlace{0.814696, 0.2};
constexpr DPOINT kResultsPlace{0.814696, 0.6};

constexpr UINT ID_SHOW_REPORT = 32884;
constexpr UINT ID_LOG = 32903;
constexpr UINT ID_SAVE_RESULTS = 32870;
constexpr UINT ID_ANALYSIS_OPTIONS = 32869;
constexpr UINT ID_CLOSE = 57654;
constexpr UINT ID_FORMAT_CURVE = 32880;
constexpr UINT ID_FORMAT_MULTIPLE = 32868;
constexpr UINT ID_FORMAT_TEXT = 32863;
constexpr UINT ID_FORMAT_LEGEND = 32867;
constexpr UINT ID_FORMAT_RESULTS = 32879;
constexpr UINT ID_FORMAT_X_AXIS = 32881;
constexpr UINT ID_FORMAT_Y_AXIS = 32882;
constexpr UINT ID_FORMAT_ALT_Y_AXIS = 32883;
constexpr UINT ID_SELECT_POINTS = 32020;
constexpr UINT ID_SELECT_POINTS_BUTTON = 32018;
constexpr UINT ID_SELECT_ALL_POINTS_BUTTON = 32019;
// How near (pixels) a click must be to a point to pick it.
constexpr int kPickTolerance = 6;

LOGFONT ArialFont(int points, int weight = kNormalWeight) {
  LOGFONT font{};
  // The graph keeps font heights as positive pixel heights at the screen's resolution.
  font.lfHeight = (points * kScreenDpi + 36) / 72;
  font.lfWeight = weight;
  std::strncpy(font.lfFaceName, "Arial", sizeof(font.lfFaceName) - 1);
  return font;
}

void ShowTitleLine(CGraphObject& graph, int line) {
  _TEXT text = graph.GetGraphTitleAttributes(line);
  text.Show = TRUE;
  graph.SetGraphTitleAttributes(line, text);
}

CStatusBar* MainStatusBar() {
  CWnd* main = AfxGetMainWnd();
  return main ? dynamic_cast<CStatusBar*>(main->GetDescendantWindow(AFX_IDW_STATUS_BAR)) : nullptr;
}

}  // namespace

// ---- CGraphViewEx

IMPLEMENT_DYNAMIC(CGraphViewEx, CPrintPreviewViewEx)

BEGIN_MESSAGE_MAP(CGraphViewEx, CPrintPreviewViewEx)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_COMMAND(ID_FORMAT_CURVE, OnCurve)
  ON_COMMAND(ID_FORMAT_LEGEND, OnLegend)
  ON_COMMAND(ID_FORMAT_RESULTS, OnResults)
  ON_UPDATE_COMMAND_UI(ID_FORMAT_RESULTS, OnUpdateResults)
  ON_COMMAND(ID_FORMAT_X_AXIS, OnXAxis)
  ON_COMMAND(ID_FORMAT_Y_AXIS, OnYAxis)
  ON_COMMAND(ID_FORMAT_ALT_Y_AXIS, OnAlternateYAxis)
  ON_UPDATE_COMMAND_UI(ID_FORMAT_ALT_Y_AXIS, OnUpdateAlternateYAxis)
  ON_COMMAND(ID_FORMAT_MULTIPLE, OnCurve)
  ON_COMMAND(ID_FORMAT_TEXT, OnText)
  ON_COMMAND(ID_SELECT_POINTS, OnSelectPoints)
  ON_UPDATE_COMMAND_UI(ID_SELECT_POINTS, OnUpdateSelectPoints)
  ON_COMMAND(ID_SELECT_POINTS_BUTTON, OnSelectPoints)
  ON_UPDATE_COMMAND_UI(ID_SELECT_POINTS_BUTTON, OnUpdateSelectPoints)
  ON_COMMAND(ID_SELECT_ALL_POINTS_BUTTON, OnSelectAllPoints)
  ON_UPDATE_COMMAND_UI(ID_SELECT_ALL_POINTS_BUTTON, OnUpdateSelectAllPoints)
END_MESSAGE_MAP()

CGraphViewEx::CGraphViewEx() = default;

CGraphViewEx::~CGraphViewEx() {
  m_pCurveDrag.reset();
  if (CVornDoc* project = GetProjectDoc()) project->RemoveView(this);
}

int CGraphViewEx::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CPrintPreviewViewEx::OnCreate(lpCreateStruct) == -1) return -1;
  if (CVornDoc* project = GetProjectDoc()) project->AddView(this);
  return 0;
}

void CGraphViewEx::OnDestroy() {
  if (CVornDoc* project = GetProjectDoc()) project->RemoveView(this);
  CPrintPreviewViewEx::OnDestroy();
}

void CGraphViewEx::DestroyFrame() {
  if (CFrameWnd* frame = GetParentFrame()) frame->DestroyWindow();
}
void CGraphViewEx::PostCloseToView() { PostMessage(WM_CLOSE); }
void CGraphViewEx::PostCloseToFrame() {
  if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
}

void CGraphViewEx::OnInitialUpdate() {
  CPrintPreviewViewEx::OnInitialUpdate();
  const LOGFONT axisFont = ArialFont(kAxisFontPoints);
  const LOGFONT titleFont = ArialFont(kTitleFontPoints);
  for (int a : {kAxisX, kAxisY, kAxisY2}) {
    m_Graph.SetShowAxisMajorTickGrid(a, FALSE);
    m_Graph.SetAxisTextFont(a, &axisFont);
    m_Graph.SetAxisTitleFont(a, &axisFont);
    m_Graph.SetAxisType(a, AXIS_LINEAR);
  }
  for (int line = 0; line < kTitleLines; ++line) m_Graph.SetTitleFont(line, &titleFont);
  *m_Graph.GetLgndFont() = axisFont;
  m_Graph.SetResultsFont(&axisFont);
  m_Graph.FullWndCreateGraph(this);
  m_Graph.UpdateGraphWindow(this);
  AfterLayout();
}

void CGraphViewEx::OnSize(UINT nType, int cx, int cy) {
  CPrintPreviewViewEx::OnSize(nType, cx, cy);
  if (cx > 0 && cy > 0) m_Graph.FullWndGraphOnSize(this, cx, cy);
}

void CGraphViewEx::SetViewRect(CDC* pDC, CRect& rect) {
  CRect client;
  if (GetSafeHwnd()) GetClientRect(&client);
  if (GetSafeHwnd() && rect == client) {
    // The end of a job hands back the window's own rectangle: lay out for the screen at once,
    // so hit tests before the next paint find the plot where it is drawn.
    CClientDC screen(this);
    m_Graph.ScaleObjectRect(client, &screen);
    m_bPrintRect = false;
    Invalidate(TRUE);
    return;
  }
  m_Graph.ScaleObjectRect(rect, pDC);
  m_bPrintRect = true;
}

CString CGraphViewEx::GetTitle() const {
  CString title;
  if (const CFrameWnd* frame = GetParentFrame()) frame->GetWindowText(title);
  return title.IsEmpty() ? CPrintPreviewViewEx::GetTitle() : title;
}

void CGraphViewEx::OnDraw(CDC* pDC) {
  if (!pDC->IsPrinting() && m_bPrintRect) {
    // Back on the screen after a printed page: the window's own rectangle again.
    m_bPrintRect = false;
    CRect client;
    GetClientRect(&client);
    m_Graph.ScaleObjectRect(client, pDC);
  } else {
    m_Graph.CalcGeometry(pDC);
  }
  m_Graph.DefaultGraphOnPaint(pDC);
}

void CGraphViewEx::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
  const int active = bActivate && pActivateView == this;
  if (active != m_bActive) {
    m_bActive = active;
    // The marker of a split window changes colour.
    if (BothPanesShown()) Invalidate(FALSE);
    if (active) {
      if (auto* shell = GetPlotShell()) shell->InstallPlotIndicators();
      if (m_pCase) {
        if (CVornDoc* project = GetProjectDoc()) project->SetCurrentCase(m_pCase);
      }
    }
  }
  CPrintPreviewViewEx::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CGraphViewEx::OnProjectUpdate(const CProjectUpdate& update) {
  if (update.hint == kHintCaseModified && update.object == m_pCase && m_pCase) m_bReloadNeeded = 1;
}

void CGraphViewEx::GetReadout(CPoint point, CString& x, CString& y, CString& y2) {
  DPOINT value{};
  m_Graph.LPtoGP(kAxisY, &point, &value);
  x = vorn::plots::FormatReadout(value.x, m_Graph.GetAxisType(kAxisX));
  y = vorn::plots::FormatReadout(value.y, m_Graph.GetAxisType(kAxisY));
  if (m_bAlternateY) {
    m_Graph.LPtoGP(kAxisY2, &point, &value);
    y2 = vorn::plots::FormatReadout(value.y, m_Graph.GetAxisType(kAxisY2));
  } else {
    y2 = vorn::plots::kNoReadout;
  }
}

void CGraphViewEx::WriteReadout(CPoint point) {
  CStatusBar* bar = MainStatusBar();
  if (!bar) return;
  CString x, y, y2;
  GetReadout(point, x, y, y2);
  bar->SetPaneText(kXPane, x);
  bar->SetPaneText(kYPane, y);
  bar->SetPaneText(kY2Pane, y2);
}

void CGraphViewEx::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_pCurveDrag) {
    m_pCurveDrag->MoveTo(point);
    return;
  }
  if (m_bActive && m_Graph.GetHitRegion(point) == REGION_PLOT) WriteReadout(point);
  CPrintPreviewViewEx::OnMouseMove(nFlags, point);
}

void CGraphViewEx::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (m_bSelecting) {
    CPrintPreviewViewEx::OnLButtonDblClk(nFlags, point);
    return;
  }
  const GRAPHREGION region = m_Graph.GetHitRegion(point);
  const int curve = region == REGION_LEGEND ? -1 : m_Graph.ChkCurves(point);
  CText* text = nullptr;
  const int annotation = region == REGION_LEGEND || curve >= 0 ? -1 : AnnotationTextAt(point, &text);
  CLegendHit entry;
  if (region == REGION_LEGEND && entry.HitTest(this, &m_Graph, point) && entry.m_nHitArea == CLegendHit::AREA_CURVE &&
      entry.m_nEntry >= 0) {
    EditCurveProperties(entry.m_nEntry, 0);
  } else if (region == REGION_LEGEND) {
    RunLegendDialog();
  } else if (region == REGION_RESULTS && m_Graph.IsResultsVisible()) {
    RunResultsDialog();
  } else if (curve >= 0) {
    EditCurveProperties(curve, 0);
  } else if (annotation >= 0) {
    EditCurveProperties(annotation, 1);
  } else if (m_Graph.ProcessDefaultHitRegion(point, nullptr) == IDOK) {
    m_Graph.UpdateGraphWindow(this);
    AfterLayout();
    MarkModified();
  } else if (region == REGION_NONE) {
    RunBackgroundDialog();
  }
  CPrintPreviewViewEx::OnLButtonDblClk(nFlags, point);
}

void CGraphViewEx::EditCurveProperties(int curve, int firstPage) {
  if (m_bCurveSheetOpen) return;
  m_bCurveSheetOpen = 1;
  vorn::plots::RunCurveSheet(*this, curve, firstPage);
  m_bCurveSheetOpen = 0;
  if (m_bReloadDeferred) {
    m_bReloadDeferred = 0;
    ReloadAfterSheet();
  }
}

void CGraphViewEx::OnCurve() { EditCurveProperties(0, 0); }
void CGraphViewEx::OnText() { EditCurveProperties(0, 1); }
void CGraphViewEx::OnLButtonDown(UINT nFlags, CPoint point) {
  vorn::plots::CPointHit hit;
  if (m_bSelecting && vorn::plots::HitCurvePoint(m_Graph, point, kPickTolerance, hit)) {
    vorn::plots::TogglePointFlag(*m_Graph.m_Curves.GetAt(hit.curve), hit.point);
    m_Graph.UpdateGraphWindow(this);
    return;
  }
  if (!m_bSelecting && StartHandleAt(point)) return;
  CPrintPreviewViewEx::OnLButtonDown(nFlags, point);
}

void CGraphViewEx::OnSelectPoints() {
  if (m_bSelecting) {
    CompleteSelectPoints();
  } else if (CanSelectPoints()) {
    PrepareSelectPoints();
  }
}

void CGraphViewEx::OnSelectAllPoints() {
  if (!m_bSelecting && !CanSelectPoints()) return;
  if (!m_bSelecting) PrepareSelectPoints();
  // While selecting, the graph holds the curves whose points can be picked.
  for (int c = 0; c < m_Graph.m_Curves.GetSize(); ++c) vorn::plots::SelectAllPoints(*m_Graph.m_Curves.GetAt(c));
  CompleteSelectPoints();
}

void CGraphViewEx::OnUpdateSelectAllPoints(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bSelecting || CanSelectPoints()); }

void CGraphViewEx::OnUpdateSelectPoints(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_bSelecting || CanSelectPoints());
  pCmdUI->SetCheck(m_bSelecting ? 1 : 0);
}

BOOL CGraphViewEx::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // Window, Close: the plot's window goes, and the command is offered while a plot is active.
  if (!pHandlerInfo && nID == ID_CLOSE && (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI)) {
    if (nCode == CN_COMMAND) DestroyFrame();
    if (nCode == CN_UPDATE_COMMAND_UI) static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
    return TRUE;
  }
  if (CPrintPreviewViewEx::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (pHandlerInfo || !m_pCase) return FALSE;
  auto* shell = GetPlotShell();
  return shell ? shell->RunCaseCommand(*m_pCase, nID, nCode, pExtra) : FALSE;
}

// ---- CPlotView

IMPLEMENT_DYNCREATE(CPlotView, CGraphViewEx)

BEGIN_MESSAGE_MAP(CPlotView, CGraphViewEx)
  ON_COMMAND(ID_SHOW_REPORT, OnShowReport)
  ON_COMMAND(ID_LOG, OnLog)
  ON_COMMAND(ID_SAVE_RESULTS, OnSaveResults)
  ON_UPDATE_COMMAND_UI(ID_SAVE_RESULTS, OnUpdateSaveResults)
  ON_COMMAND(ID_ANALYSIS_OPTIONS, OnAnalysisOptions)
  ON_UPDATE_COMMAND_UI(ID_ANALYSIS_OPTIONS, OnUpdateAnalysisOptions)
END_MESSAGE_MAP()

void CPlotView::OnInitialUpdate() {
  CGraphViewEx::OnInitialUpdate();
  m_Graph.SetLegendPercent(kLegendPlace);
  m_Graph.SetResultPercent(kResultsPlace);
  // From the first layout on, the boxes go where they hide nothing of the plot, until the user
  // drags one.
  m_Graph.SetBoxesAutoPlaced(TRUE);
}

void CPlotView::SetWindowId(int id, int parameter) {
  m_nPlotKind = id;
  m_nReportId = parameter;
}

void CPlotView::OnProjectUpdate(const CProjectUpdate& update) {
  CGraphViewEx::OnProjectUpdate(update);
  if (update.hint != kHintCasePlots) return;
  auto* vornCase = dynamic_cast<CVornCase*>(update.object);
  if (!m_pCase) m_pCase = vornCase;
  if (vornCase && vornCase == m_pCase && m_bReloadNeeded) LoadPlotWhenFree();
  if (CFrameWnd* frame = GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
}

void CPlotView::LoadPlotWhenFree() {
  if (m_bCurveSheetOpen) {
    m_bReloadDeferred = 1;
  } else {
    LoadPlot();
  }
}

void CPlotView::ShowTitleLines(int count) {
  for (int line = 0; line < count; ++line) ShowTitleLine(m_Graph, line);
}

CString CPlotView::CaseTitleLine() const {
  const CVornDoc* project = GetProjectDoc();
  const CString name = m_pCase ? CString(m_pCase->GetName()) : CString();
  if (!project) return name;
  return CStringEx::FormatS("%s / %s", static_cast<const char*>(project->GetReservoirName()), static_cast<const char*>(name));
}

CString CPlotView::ReservoirTitleLine() const {
  const CVornDoc* project = GetProjectDoc();
  const CString type = project ? project->GetReservoirTypeName() : CString();
  const CString aquifer = m_pCase ? m_pCase->GetAquiferData().GetDescription() : CString();
  return CStringEx::FormatS("%s / %s", static_cast<const char*>(type), static_cast<const char*>(aquifer));
}

void CPlotView::ShowPlotData(CPlotData& data) {
  vorn::plots::MovePlotIntoGraph(m_Graph, data);
  if (m_Graph.m_Curves.GetSize() > 1) m_Graph.SetLegendShow(TRUE);
  vorn::plots::ApplyAxisSettings(m_Graph, data);
  m_bAlternateY = 0;
  for (int i = 0; i < m_Graph.m_Curves.GetSize(); ++i) {
    if (m_Graph.m_Curves.GetAt(i)->GetYAxis() == kAxisY2) m_bAlternateY = 1;
  }
  m_Graph.ReScaleLimits();
  if (GetSafeHwnd()) m_Graph.UpdateGraphWindow(this);
}

void CPlotView::LoadPlot() {
  if (!m_pCase) return;
  CPlotData data(&m_Graph);
  vorn::plots::FillPlotData(*m_pCase, m_nPlotKind, &data);
  // Printed, "Base Case" alone would not say which reservoir the curves are of.
  m_Graph.SetGraphTitle(0, CaseTitleLine());
  m_Graph.SetGraphTitle(1, data.GetTitle());
  ShowTitleLines(2);
  ShowPlotData(data);
}

void CPlotView::OnShowReport() {
  if (!m_pCase) return;
  if (auto* shell = GetPlotShell()) shell->ShowReport(*m_pCase, m_nReportId);
}

void CPlotView::OnLog() {
  if (auto* shell = GetPlotShell()) shell->OpenProjectLog();
}

void CPlotView::OnUpdateSaveResults(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pCase && vorn::plots::SaveResultsApplies(GetCategory(), m_nPlotKind,
                                                            m_pCase->GetAquiferData().IsActive()));
}

void CPlotView::OnSaveResults() {
  if (m_pCase && vorn::plots::SaveResultsApplies(GetCategory(), m_nPlotKind, m_pCase->GetAquiferData().IsActive())) {
    vorn::model::SaveResults(*m_pCase, m_nPlotKind);
  }
}

void CPlotView::OnUpdateAnalysisOptions(CCmdUI* pCmdUI) {
  if (auto* shell = GetPlotShell(); shell && m_pCase) shell->UpdateAnalysisMenus(*m_pCase);
  pCmdUI->Enable(m_pCase && GetCategory() != vorn::plots::EViewCategory::kReview &&
                 vorn::model::HasAnalysisOptions(m_nPlotKind));
}

void CPlotView::OnAnalysisOptions() {
  if (!m_pCase || GetCategory() == vorn::plots::EViewCategory::kReview) return;
  if (vorn::model::HasAnalysisOptions(m_nPlotKind)) vorn::model::EditAnalysisOptions(*m_pCase, m_nPlotKind);
}
