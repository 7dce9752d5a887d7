#pragma once
// CSensitivityPlotView: an analysis' sensitivity plot, the fit error against the first aquifer
// parameter with one curve per value of the second, and the slider with which the user picks
// the value the analysis then uses. The right pane of the analysis window; it also stands as
// a window of its own.
#include <memory>

#include "plots/ui/plot_view.h"
#include "dataobjects/slider_obj.h"

class CApparentOHIP;
class CSensitivityData;
class CSensitivityPlotData;

class CSensitivityPlotView : public CPlotView {
  DECLARE_DYNCREATE(CSensitivityPlotView)

 public:
  CSensitivityPlotView();
  ~CSensitivityPlotView() override;

  Kind GetViewKind() const override { return Kind::sensitivityPlot; }
  vorn::plots::EViewCategory GetCategory() const override { return vorn::plots::EViewCategory::kAnalysis; }
  void OnProjectUpdate(const CProjectUpdate& update) override;
  void LoadPlot() override;
  // The printing title tells this pane from the analysis plot beside it.
  CString GetTitle() const override;

  // The analysis whose study the plot shows, or null.
  CApparentOHIP* GetAnalysis() const;
  const CSliderObj* GetSlider() const { return m_pSlider.get(); }
  // The slider released at a device x: the value moves onto the active curve's nearest point.
  void ReleaseSliderAt(int x);
  // A curve becomes the active one; FALSE when it already was or is no curve.
  BOOL ChooseActiveCurve(int curve);
  // The curve under a point of the window or of the legend entry there, or -1.
  int CurveAt(CPoint point);
  void OnResetSensitivities();

 protected:
  void OnDraw(CDC* pDC) override;
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

  void OnSize(UINT nType, int cx, int cy);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnRButtonDown(UINT nFlags, CPoint point);
  void OnUpdateDisabled(CCmdUI* pCmdUI);
  void OnZoom() {}
  DECLARE_MESSAGE_MAP()

 private:
  CSensitivityData* Study() const;
  // The graph above the slider's band; the slider over the plot's width.
  void PlaceGraphAndSlider();
  void MoveSliderToCurrentValue();
  void WriteStatusPane();
  // Line and symbol colours: red for the active curve, black for the others.
  void ColourCurves();
  // The analysis pane beside this one shows the new value; the case's reports follow.
  void RefreshAnalysis();
  double GraphX(int x);

  int m_bDragging = 0;
  int m_bFirstLoad = 1;
  std::unique_ptr<CSensitivityPlotData> m_pData;
  std::unique_ptr<CSliderObj> m_pSlider;
};
