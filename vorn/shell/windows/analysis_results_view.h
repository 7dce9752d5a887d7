#pragma once
// CAnalysisResultsView: the results text of a Tehrani analysis without a plot of its own (the
// case, the analysis, the fluids in place, U and the error), the left pane of the results
// window. The first hint 11 binds its case; every later one for that case runs the analysis
// again, shows the sensitivity plot beside the text while the study is on, and writes the text
// again. It carries the analysis window's commands.
#include "general/banded_report_view.h"
#include "model/case/program_version.h"
#include "model/case/case_window.h"
#include "model/case/project_views.h"

class CApparentOHIP;
class CVornCase;

class CAnalysisResultsView : public CBandedReportView, public IProjectView, public vorn::model::ICaseWindow {
  DECLARE_DYNCREATE(CAnalysisResultsView)

 public:
  CAnalysisResultsView() = default;
  ~CAnalysisResultsView() override;

  // Runs the case's analysis, follows its sensitivity study with the plot pane and writes the
  // text again.
  void UpdateResults();
  CVornCase* GetCase() const { return m_pCase; }
  CApparentOHIP* GetAnalysis() const { return m_pAnalysis; }
  int GetSensitivityFlag() const { return m_nSensitivity; }
  int GetReportId() const { return m_nReportId; }

  // IProjectView
  Kind GetViewKind() const override { return Kind::report; }
  int GetAnalysisKind() const override { return m_nKind; }
  void OnProjectUpdate(const CProjectUpdate& update) override;
  void DestroyFrame() override;
  void PostCloseToView() override;
  void PostCloseToFrame() override;

  // ICaseWindow: the analysis kind and the report id the main frame gave.
  CVornCase* GetWindowCase() const override { return m_pCase; }
  int GetWindowId() const override { return m_nKind; }
  void SetWindowId(int id, int parameter) override;

 protected:
  void OnInitialUpdate() override;
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
  void OnDraw(CDC* pDC) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  CString GetReportTitle() override;
  CString GetAppVersion() override { return kProgramVersion; }
  void GenerateReport(CBandedReport& writer) override;

  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnParentNotify(UINT message, LPARAM lParam);
  void OnAnalysisOptions();
  void OnUpdateAnalysisOptions(CCmdUI* pCmdUI);
  void OnShowReport();
  void OnProjectOptions();
  void OnSelectCase();
  void OnNewCase();
  void OnSaveResults();
  void OnUpdateSaveResults(CCmdUI* pCmdUI);
  void OnLog();
  void OnClose();
  void OnUpdateAnalysisData();
  void OnUpdateEnabled(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  // A one-pixel frame round the pane: red while it is the active pane, white otherwise.
  void DrawBorder(CDC& dc, bool active);
  void FollowSensitivity();

  int m_nSensitivity = 0;
  int m_nKind = 0;
  int m_nReportId = 0;
  UINT m_nTitleId = 0;
  CVornCase* m_pCase = nullptr;
  CApparentOHIP* m_pAnalysis = nullptr;
};
