#pragma once
// CVornReportView: the view of every report window. Unbound when made, it adopts the first
// report announced to the project's views (hint 12) and from then on writes that report again
// whenever the report or its case is announced; a prediction report's case first brings its
// steps up to date. The report belongs to its case. Data-entry, plot and report commands go to
// the report's case as they do from the outline.
#include <vector>

#include "model/case/case_window.h"
#include "model/case/project_views.h"
#include "reports/ui/banded_report_view_ex.h"

class CVornCase;
class CVornReport;

class CVornReportView : public CBandedReportViewEx, public IProjectView, public vorn::model::ICaseWindow {
  DECLARE_DYNCREATE(CVornReportView)

 public:
  CVornReportView() = default;
  ~CVornReportView() override;

  CVornReport* GetReport() const { return m_pReport; }
  CVornCase* GetCase() const;
  CString GetCaseName() const;
  CString GetReportName() override;
  // Shows the reports one after another, each from a new page (a set to print); an empty set
  // shows the bound report again.
  void ShowReportSet(std::vector<CVornReport*> reports);
  const std::vector<CVornReport*>& GetReportSet() const { return m_set; }
  // The print command's printing of what the view shows.
  void PrintReport() { OnFilePrint(); }
  // How many times the report was written (the first, unbound writing included).
  int GetGenerations() const { return m_nGenerations; }

  // IProjectView
  Kind GetViewKind() const override { return Kind::report; }
  int GetAnalysisKind() const override;
  void OnProjectUpdate(const CProjectUpdate& update) override;
  void DestroyFrame() override;
  void PostCloseToView() override;
  void PostCloseToFrame() override;

  // ICaseWindow: the bound report's case and the report id the main frame gave.
  CVornCase* GetWindowCase() const override { return GetCase(); }
  int GetWindowId() const override { return m_nReportId; }
  void SetWindowId(int id, int) override { m_nReportId = id; }
  const char* GetWindowWord() const override { return "Report"; }

 protected:
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
  void GenerateReport(CBandedReport& writer) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

  // The "Selection" page of an analysis report's analysis in a sheet of its own.
  void EditAnalysisData();

 private:
  CVornReport* m_pReport = nullptr;  // the case's
  int m_nReportId = 0;
  BOOL m_bLastActivation = FALSE;
  int m_nGenerations = 0;
  std::vector<CVornReport*> m_set;  // the cases'
};
