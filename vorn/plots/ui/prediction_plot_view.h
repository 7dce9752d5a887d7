#pragma once
// CPredictionPlotView: the review and prediction plots of a case's step table, with the fitted
// line and limit markers of the recovery plots and the prediction start-date indicator.
#include <memory>
#include <vector>

#include "plots/recovery_fit.h"
#include "plots/ui/plot_view.h"
#include "plots/ui/start_date_indicator.h"

class CPredictionData;

class CPredictionPlotView : public CPlotView, public IPredictionStartDateIndicatorOwner {
  DECLARE_DYNCREATE(CPredictionPlotView)

 public:
  CPredictionPlotView() = default;
  ~CPredictionPlotView() override;

  Kind GetViewKind() const override { return Kind::predictionPlot; }
  const CPredictionData* GetPredictionSettings() const override;
  vorn::plots::EViewCategory GetCategory() const override { return vorn::plots::EViewCategory::kPrediction; }
  void OnProjectUpdate(const CProjectUpdate& update) override;
  void LoadPlot() override;

  // After the user selected points of a recovery plot: the first curve's flags become the
  // kind's stored selection, which the next fit uses, and the plot reloads.
  void CompleteSelectPoints() override;
  // The recovery plots' fitted curve takes its points from a click as from its Selection page.
  BOOL CanSelectPoints() const override;
  // Kinds 157 and 160: the fit's "Selection" page, given a copy of the kind's stored choice.
  std::unique_ptr<CPropertyPage> MakeSelectionPage(const CCurveObj& curve) override;
  BOOL StoresCurveDefaults() const override { return FALSE; }

  CPredictionStartDateIndicator* GetIndicator() const { return m_pIndicator.get(); }
  bool IsIndicatorShown() const { return m_bIndicatorShown != 0; }
  const vorn::plots::CRecoveryFit& GetRecoveryFit() const { return m_Fit; }

  // IPredictionStartDateIndicatorOwner
  void ClipToPlotRegion(CDC* dc) override;
  CWnd* GetIndicatorWindow() override { return this; }
  int GetStartDateX() override;
  void SetStartDateFromX(int x) override;
  CRect GetIndicatorPlotRect() override;

 protected:
  void OnInitialUpdate() override;
  void OnDraw(CDC* pDC) override;
  void AfterLayout() override;
  // The indicator of the kind, made at the first plot hint.
  virtual void CreateStartDateIndicator();

  void OnSize(UINT nType, int cx, int cy);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnUpdateAnalysisData();
  void OnUpdateUpdateAnalysisData(CCmdUI* pCmdUI);
  void OnUpdateSelectPoints(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  bool IsRecoveryFitKind() const;
  // The graph in the client rectangle less what a shown indicator takes.
  void PlaceGraph();
  // A line the view draws over the plot, in graph units of the X and Y axes: the recovery
  // plots' fitted line (solid) and limit markers, the RFMax marker (dashed).
  struct COwnLine {
    DPOINT from;
    DPOINT to;
    bool dashed;
  };
  // The lines for the axes of the last layout.
  std::vector<COwnLine> OwnLines();
  CPoint Device(double x, double y);

  CPredictionData* m_pPredictionData = nullptr;  // not owned
  vorn::plots::CRecoveryFit m_Fit{};
  double m_dRFMax = 0.0;
  std::unique_ptr<CPredictionStartDateIndicator> m_pIndicator;
  int m_bDragging = 0;
  int m_bIndicatorShown = 0;
};
