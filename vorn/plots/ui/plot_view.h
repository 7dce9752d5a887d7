#pragma once
// CGraphViewEx and CPlotView: the views under every plot window of a case. CGraphViewEx is a
// print view showing a graph: its case, the cursor readout, double-click editing and the case
// commands; CPlotView adds the plot kind and report id and loads the review plots.
#include <memory>

#include "graph/graph_object.h"
#include "model/case/case_window.h"
#include "model/case/project_views.h"
#include "plots/plot_dispatch.h"
#include "printview/print_preview_view.h"
#include "ui/propsheet.h"

class CCurveDrag;
class CCurveObj;
class CPlotData;
class CText;
class CVornCase;

class CGraphViewEx : public CPrintPreviewViewEx, public IProjectView, public vorn::model::ICaseWindow {
  DECLARE_DYNAMIC(CGraphViewEx)

 public:
  CGraphViewEx();
  ~CGraphViewEx() override;

  CGraphObject& GetGraph() { return m_Graph; }
  CVornCase* GetCase() const { return m_pCase; }
  void SetCase(CVornCase* vornCase) { m_pCase = vornCase; }
  int GetReloadNeeded() const { return m_bReloadNeeded; }
  // The readout's three panes for a point of the window: X, Y and second-Y texts.
  void GetReadout(CPoint point, CString& x, CString& y, CString& y2);

  // Opens the curve property sheet for curve i (-1: a new default curve) at a page;
  // kSelectionPage opens it at the view's "Selection" page.
  virtual void EditCurveProperties(int curve, int firstPage);
  static constexpr int kSelectionPage = 3;
  // The sheet's last page, for the points of the view's fit, or null.
  virtual std::unique_ptr<CPropertyPage> MakeSelectionPage(const CCurveObj&) { return nullptr; }
  // The sheet's "Symbols" page also sets the style of new curves.
  virtual BOOL StoresCurveDefaults() const { return TRUE; }
  int IsCurveSheetOpen() const { return m_bCurveSheetOpen; }

  // Point selection: while on, a click on a plotted point selects or deselects it; the
  // command that turns it off completes the selection.
  int IsSelectingPoints() const { return m_bSelecting; }
  virtual BOOL CanSelectPoints() const { return FALSE; }
  virtual void PrepareSelectPoints() { m_bSelecting = 1; }
  virtual void CompleteSelectPoints() { m_bSelecting = 0; }

  // IProjectView
  Kind GetViewKind() const override { return Kind::plot; }
  void OnProjectUpdate(const CProjectUpdate& update) override;
  void DestroyFrame() override;
  void PostCloseToView() override;
  void PostCloseToFrame() override;

  // ICaseWindow
  CVornCase* GetWindowCase() const override { return m_pCase; }

  // In a window of two panes: both are shown, and whether this one takes the commands.
  BOOL BothPanesShown() const;
  BOOL IsActivePane() const;

  // Printing hands the view a rectangle of the printer's page.
  void SetViewRect(CDC* pDC, CRect& rect) override;
  // Its window's title, which tells the plots of a project apart in print jobs and in the
  // Preview Options list.
  CString GetTitle() const override;

 protected:
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void OnInitialUpdate() override;
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
  void OnUpdate(CView*, LPARAM, CObject*) override {}
  void OnDraw(CDC* pDC) override;
  // The active-pane marker: a 2-pixel frame along the client edges (shortBottom pixels short
  // at the bottom), red on the pane that takes the commands, white on the other.
  void DrawActivePaneMarker(CDC* pDC, int shortBottom);
  // After the initial layout and after a title or axis dialog.
  virtual void AfterLayout() {}
  // The reload the case asked for while the curve sheet was open. The sheet's pages point at
  // the graph's curves, so a reload waits until it has closed.
  virtual void ReloadAfterSheet() {}

  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnCurve();
  void OnText();
  void OnLegend();
  void OnResults();
  void OnUpdateResults(CCmdUI* pCmdUI);
  void OnXAxis();
  void OnYAxis();
  void OnAlternateYAxis();
  void OnUpdateAlternateYAxis(CCmdUI* pCmdUI);
  // The graph's dialogs: the legend, the results box, an axis' attributes. OK lays the graph
  // out again and marks the project modified.
  void RunLegendDialog();
  void RunResultsDialog();
  void RunBoxDialog(int (CGraphObject::*dialog)(CWnd*));
  void RunAxisDialog(int axis);
  // The background colour dialog (a double-click where the graph has nothing else).
  void RunBackgroundDialog();
  // The graph's handles under a press: the legend or results box dragged, an axis' button, an
  // annotation's text dragged, the movable curves dragged. TRUE when one took the press.
  BOOL StartHandleAt(CPoint point);
  // Plot kinds whose curves the user may drag (curves marked movable) say so.
  virtual BOOL CanDragCurves() const { return TRUE; }
  // The annotation text under a point: its annotation's index (-1 for none).
  int AnnotationTextAt(CPoint point, CText** text) const;
  // Something the user changed in the plot: the project is modified.
  void MarkModified();
  void OnSelectPoints();
  void OnUpdateSelectPoints(CCmdUI* pCmdUI);
  // The tool bar's point commands: select or finish selecting (as Select Points), and every
  // point of the fit selected again.
  void OnSelectAllPoints();
  void OnUpdateSelectAllPoints(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 protected:
  CGraphObject m_Graph;
  int m_bActive = 0;
  int m_bAlternateY = 0;
  int m_bReloadNeeded = 1;
  CVornCase* m_pCase = nullptr;
  int m_bSelecting = 0;
  int m_bCurveSheetOpen = 0;
  int m_bReloadDeferred = 0;

 private:
  void WriteReadout(CPoint point);
  bool m_bPrintRect = false;
  std::unique_ptr<CCurveDrag> m_pCurveDrag;
};

class CPlotView : public CGraphViewEx {
  DECLARE_DYNCREATE(CPlotView)

 public:
  CPlotView() = default;

  int GetPlotKind() const { return m_nPlotKind; }
  int GetReportId() const { return m_nReportId; }

  int GetAnalysisKind() const override { return m_nPlotKind; }
  int GetWindowId() const override { return m_nPlotKind; }
  void SetWindowId(int id, int parameter) override;
  void OnProjectUpdate(const CProjectUpdate& update) override;

  // Rebuilds the plot from the case.
  virtual void LoadPlot();
  // The case's reload of the plot: now, or when the curve sheet has closed.
  void LoadPlotWhenFree();
  // Review plots share their numbers with analysis kinds: the category tells them apart.
  virtual vorn::plots::EViewCategory GetCategory() const { return vorn::plots::EViewCategory::kReview; }

 protected:
  void OnInitialUpdate() override;
  void ReloadAfterSheet() override { LoadPlot(); }
  void OnShowReport();
  void OnLog();
  void OnSaveResults();
  void OnUpdateSaveResults(CCmdUI* pCmdUI);
  void OnAnalysisOptions();
  void OnUpdateAnalysisOptions(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 protected:
  // Title lines 0 to count - 1 are shown.
  void ShowTitleLines(int count);
  // The first title line of a case's plot: the project's reservoir and the case ("North Dome /
  // Base Case"), the case alone without a project.
  CString CaseTitleLine() const;
  // The third title line of a case's plot: the reservoir type and the case's aquifer.
  CString ReservoirTitleLine() const;
  // Moves the plot data into the graph, sets the axes and repaints.
  void ShowPlotData(CPlotData& data);

  int m_nPlotKind = 0;
  int m_nReportId = 0;
};
