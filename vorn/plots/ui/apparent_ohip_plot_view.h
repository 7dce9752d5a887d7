#pragma once
// CApparentOHIPPlotView: the plot of a material-balance analysis with the line fitted through
// the selected points and the results box; the left pane of the analysis window.
#include <vector>

#include "graph/graph_object.h"
#include "plots/ui/plot_view.h"

class CApparentOHIP;

class CApparentOHIPPlotView : public CPlotView {
  DECLARE_DYNCREATE(CApparentOHIPPlotView)

 public:
  CApparentOHIPPlotView() = default;

  Kind GetViewKind() const override { return Kind::apparentOHIPPlot; }
  void LoadPlot() override;
  vorn::plots::EViewCategory GetCategory() const override { return vorn::plots::EViewCategory::kAnalysis; }
  double GetSlope() const { return m_dSlope; }
  double GetIntercept() const { return m_dIntercept; }
  BOOL CanSelectPoints() const override;
  // Stores the selection in the case when the fit has enough points, then reloads this plot
  // and the window's other pane.
  void CompleteSelectPoints() override;
  // The case's analysis of the plot's kind, or null.
  CApparentOHIP* GetAnalysis() const;
  std::unique_ptr<CPropertyPage> MakeSelectionPage(const CCurveObj& curve) override;

 protected:
  // The graph, then the lines the view draws over it (DrawOwnLines), then the legend and the
  // results box again over those.
  void OnDraw(CDC* pDC) override;
  // The fitted line over each curve's Y axis.
  virtual void DrawOwnLines(CDC* pDC);
  // The lines DrawOwnLines draws, for the graph to keep its boxes clear of.
  virtual std::vector<CGraphObject::KeptClearLine> OwnLines();
  // The fitted line over the curve's Y axis, or nothing when the fit gave none.
  void DrawFittedLine(CDC* pDC, const CCurveObj& curve);
  // What the fitted line's x is counted from: the project's start date on a calendar axis.
  double FittedLineOffset(const CCurveObj& curve) const;
  // Both panes while the analysis' sensitivity run is on, else the plot alone.
  void FollowSensitivity(bool active);
  void OnUpdateAnalysisData();
  void OnUpdateUpdateAnalysisData(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

  double m_dError = 0.0;
  double m_dSlope = 0.0;
  double m_dIntercept = 0.0;
  int m_bFirstLoad = 1;
  // The analysis' line goes through the origin: one selected point beyond it is enough.
  bool m_bThroughOrigin = false;
};
