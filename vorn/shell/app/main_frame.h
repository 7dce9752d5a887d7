#pragma once
// CMainFrame, the program's MDI main window: five tool bars and the status bar, the title, and
// the one place that opens the project's windows (open-or-activate by kind, case and id).
#include "appframe/zeb_frames.h"
#include "shell/app/window_registry.h"
#include "ui/doctemplate.h"
#include "ui/statusbar.h"
#include "ui/toolbar.h"

class CVornCase;
class CChildFrame;

class CMainFrame : public CZebMainFrame {
  DECLARE_DYNAMIC(CMainFrame)

 public:
  CMainFrame() = default;

  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  void RecalcLayout(BOOL bNotify = TRUE) override;

  // Status-bar indicator sets.
  void SetDefaultIndicators();
  void SetPlotIndicators();
  void SetSliderIndicators();
  int PointsToHeight(int points);
  int HeightToPoints(int height);

  // ---- Window opening (window_openers.cpp). Each brings an open window of the same kind,
  // case and id to the top, or opens one from its template; TRUE when a window is there.
  BOOL OpenProjectLog();
  BOOL OpenReportWindow(const CRuntimeClass* pViewClass, CMultiDocTemplate* pTemplate, UINT nTitleId);
  BOOL OpenPlot(CVornCase* pCase, int nPlotId, int nParameter, UINT nTitleId);
  BOOL OpenApparentOHIPPlot(CVornCase* pCase, int nAnalysisId, int nParameter, UINT nTitleId);
  BOOL OpenAnalysisResults(CVornCase* pCase, int nAnalysisId, int nParameter, UINT nTitleId);
  BOOL OpenPoverZPlot(CVornCase* pCase, int nAnalysisId, int nParameter, UINT nTitleId);
  BOOL OpenPredictionPlot(CVornCase* pCase, int nPlotId, int nParameter, UINT nTitleId);
  BOOL OpenPVTReport();
  BOOL OpenRelPermReport();
  BOOL OpenProductionReport();
  BOOL OpenPressureReport();
  BOOL OpenReport(UINT nTitleId);
  // The report window of the report id and case, brought forward or opened under the title.
  BOOL OpenCaseReport(CVornCase* pCase, int nReportId, UINT nTitleId);
  // A new report list window.
  BOOL OpenReportList();
  // Closes every window of the case, at once: none is left holding it when it is deleted.
  void CloseCaseWindows(CVornCase* pCase);
  // Child frames build their titles again (a case was renamed, the project's title changed).
  void RefreshChildTitles();
  // Brings the project outline to the front.
  void ActivateOutline();

  CStatusBar m_wndStatusBar;
  CToolBar m_wndProjectBar;
  CToolBar m_wndCaseBar;
  CToolBar m_wndPlotBar;
  CToolBar m_wndMapBar;
  CToolBar m_wndViewBar;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnToggleBar(UINT nID);
  void OnUpdateToggleBar(CCmdUI* pCmdUI);
  LRESULT OnShowProjectPicker(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  CToolBar* BarOfCommand(UINT nID);
  void SetIndicatorSet(const UINT* ids, int count, bool valuePanes);
};
