// The graph's own handles in a plot window: its dialogs (Format menu and double-clicks), the
// legend and results box dragged, the axis buttons, annotation texts and movable curves
// dragged, and the active-pane marker of a split window. Each change marks the project modified.
#include "appframe/zeb_frames.h"
#include "dataobjects/curve_obj.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "graph/curve_drag.h"
#include "graph/graph_annotation.h"
#include "model/case/vorn_doc.h"
#include "plots/ui/plot_view.h"
#include "ui/cmdtarget.h"

namespace {

bool Moved(const DPOINT& before, const DPOINT& after) { return before.x != after.x || before.y != after.y; }

}  // namespace

BOOL CGraphViewEx::BothPanesShown() const {
  auto* frame = dynamic_cast<CZebSplitFrm*>(GetParentFrame());
  if (!frame || !frame->GetSplitter().GetSafeHwnd()) return FALSE;
  CSplitterWnd& splitter = frame->GetSplitter();
  for (int column = 0; column < 2; ++column) {
    CWnd* pane = splitter.GetPane(0, column);
    if (!pane || !pane->GetSafeHwnd() || !(pane->GetStyle() & WS_VISIBLE)) return FALSE;
  }
  return TRUE;
}

BOOL CGraphViewEx::IsActivePane() const {
  const CFrameWnd* frame = GetParentFrame();
  return frame && frame->GetActiveView() == this;
}

void CGraphViewEx::DrawActivePaneMarker(CDC* pDC, int shortBottom) {
  constexpr COLORREF kActivePane = RGB(255, 0, 0);
  constexpr COLORREF kInactivePane = RGB(255, 255, 255);
  CRect client;
  GetClientRect(&client);
  client.bottom -= shortBottom;
  CPen pen(PS_SOLID, 2, IsActivePane() ? kActivePane : kInactivePane);
  CPen* old = pDC->SelectObject(&pen);
  const POINT edge[] = {{client.left + 1, client.top + 1},
                        {client.right - 1, client.top + 1},
                        {client.right - 1, client.bottom - 1},
                        {client.left + 1, client.bottom - 1},
                        {client.left + 1, client.top + 1}};
  pDC->Polyline(edge, 5);
  pDC->SelectObject(old);
}

void CGraphViewEx::OnLegend() { RunLegendDialog(); }
void CGraphViewEx::OnResults() { RunResultsDialog(); }
void CGraphViewEx::OnUpdateResults(CCmdUI* pCmdUI) { pCmdUI->Enable(m_Graph.IsResultsVisible()); }
void CGraphViewEx::OnXAxis() { RunAxisDialog(kAxisX); }
void CGraphViewEx::OnYAxis() { RunAxisDialog(kAxisY); }
void CGraphViewEx::OnAlternateYAxis() {
  if (m_bAlternateY) RunAxisDialog(kAxisY2);
}
void CGraphViewEx::OnUpdateAlternateYAxis(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bAlternateY); }

void CGraphViewEx::MarkModified() {
  if (CVornDoc* project = GetProjectDoc()) project->SetModifiedFlag(TRUE);
}

void CGraphViewEx::RunBoxDialog(int (CGraphObject::*dialog)(CWnd*)) {
  if ((m_Graph.*dialog)(this) != IDOK) return;
  Invalidate(TRUE);
  MarkModified();
}

void CGraphViewEx::RunLegendDialog() { RunBoxDialog(&CGraphObject::LegendDlg); }
void CGraphViewEx::RunResultsDialog() { RunBoxDialog(&CGraphObject::ResultsDlg); }

void CGraphViewEx::RunAxisDialog(int axis) {
  if (m_Graph.DisplayAxisDialog(axis) != IDOK) return;
  m_Graph.UpdateGraphWindow(this);
  AfterLayout();
  MarkModified();
}

void CGraphViewEx::RunBackgroundDialog() {
  if (!m_Graph.BackgroundColorDlg(this)) return;
  Invalidate(TRUE);
  MarkModified();
}

int CGraphViewEx::AnnotationTextAt(CPoint point, CText** found) const {
  const CAnnotationArray& annotations = m_Graph.m_PlotAnnotations;
  for (int i = 0; i < annotations.GetSize(); ++i) {
    CGraphAnnotation* annotation = annotations.GetAt(i);
    if (!annotation || !annotation->GetShowText()) continue;
    for (int t = 0; t < annotation->GetSize(); ++t) {
      CText* text = annotation->GetAt(t);
      if (text && CRect(text->GetBounds()).PtInRect(point)) {
        if (found) *found = text;
        return i;
      }
    }
  }
  return -1;
}

BOOL CGraphViewEx::StartHandleAt(CPoint point) {
  const GRAPHREGION region = m_Graph.GetHitRegion(point);
  if (region == REGION_LEGEND) {
    DPOINT before{}, after{};
    m_Graph.GetLegendPercent(&before);
    m_Graph.TrackLegend(this, point);
    m_Graph.GetLegendPercent(&after);
    if (Moved(before, after)) MarkModified();
    return TRUE;
  }
  if (region == REGION_RESULTS && m_Graph.IsResultsVisible()) {
    DPOINT before{}, after{};
    m_Graph.GetResultPercent(&before);
    m_Graph.TrackResultsWnd(this, point);
    m_Graph.GetResultPercent(&after);
    if (Moved(before, after)) MarkModified();
    return TRUE;
  }
  if (region >= REGION_XBTN0 && region <= REGION_Y2BTN3) {
    if (m_Graph.ProcessAdjustButton(region)) {
      m_Graph.UpdateGraphWindow(this);
      AfterLayout();
      MarkModified();
    }
    return TRUE;
  }
  CText* text = nullptr;
  const int annotation = AnnotationTextAt(point, &text);
  if (annotation >= 0 && text) {
    if (m_Graph.m_PlotAnnotations.GetAt(annotation)->TrackText(this, text, point, FALSE)) {
      Invalidate(TRUE);
      MarkModified();
    }
    return TRUE;
  }
  const int curve = region == REGION_PLOT && CanDragCurves() ? m_Graph.ChkCurves(point) : -1;
  if (curve >= 0 && m_Graph.m_Curves.GetAt(curve)->GetMovable()) {
    m_pCurveDrag = std::make_unique<CCurveDrag>(&m_Graph, this, point);
    SetCapture();
    return TRUE;
  }
  return FALSE;
}

void CGraphViewEx::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_pCurveDrag) {
    m_pCurveDrag->MoveTo(point);
    m_pCurveDrag.reset();
    ReleaseCapture();
    Invalidate(TRUE);
    MarkModified();
    return;
  }
  CPrintPreviewViewEx::OnLButtonUp(nFlags, point);
}
