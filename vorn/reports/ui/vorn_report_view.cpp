#include "reports/ui/vorn_report_view.h"

#include "analyses/apparent_ohip.h"
#include "analyses/reports/vorn_report.h"
#include "general/banded_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/analysis_options.h"
#include "model/commands/case_analysis_commands.h"
#include "model/engine/engine.h"
#include "plots/ui/plot_shell.h"
#include "ui/mdi.h"
#include "ui/propsheet.h"
#include "vorn_resources.h"

IMPLEMENT_DYNCREATE(CVornReportView, CBandedReportViewEx)

BEGIN_MESSAGE_MAP(CVornReportView, CBandedReportViewEx)
  ON_WM_CREATE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr UINT ID_LOG = 32903;
constexpr UINT ID_CLOSE = 57654;
constexpr UINT ID_UPDATE_ANALYSIS_DATA = 32843;
constexpr UINT ID_ANALYSIS_OPTIONS = 32869;
constexpr const char* kAnalysisSheetTitle = "Analysis Properties";

CApparentOHIP* AnalysisOf(CVornReport* report) {
  auto* analysisReport = dynamic_cast<CAnalysisReport*>(report);
  return analysisReport ? analysisReport->GetAnalysis() : nullptr;
}
// The prediction report kinds are 32 and more.
constexpr int kFirstPredictionKind = 32;

}  // namespace

CVornReportView::~CVornReportView() {
  if (CVornDoc* project = GetProjectDoc()) project->RemoveView(this);
}

int CVornReportView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CBandedReportViewEx::OnCreate(lpCreateStruct) == -1) return -1;
  if (CVornDoc* project = GetProjectDoc()) project->AddView(this);
  return 0;
}

void CVornReportView::OnDestroy() {
  if (CVornDoc* project = GetProjectDoc()) project->RemoveView(this);
  CBandedReportViewEx::OnDestroy();
}

CVornCase* CVornReportView::GetCase() const { return m_pReport ? m_pReport->GetCase() : nullptr; }

CString CVornReportView::GetCaseName() const {
  const CVornCase* vornCase = GetCase();
  return vornCase ? CString(vornCase->GetName()) : CString();
}

CString CVornReportView::GetReportName() { return m_pReport ? m_pReport->GetTitle() : CString(); }

int CVornReportView::GetAnalysisKind() const { return m_pReport ? m_pReport->GetReportKind() : kNoKind; }

void CVornReportView::OnProjectUpdate(const CProjectUpdate& update) {
  if (update.hint != kHintCaseReports) return;
  if (m_pReport == nullptr) {
    auto* report = dynamic_cast<CVornReport*>(update.object);
    if (report == nullptr) return;
    m_pReport = report;
    UpdateFrameTitle();
  }
  CVornCase* vornCase = GetCase();
  const bool ours = update.object == m_pReport || (vornCase != nullptr && update.object == vornCase);
  if (!ours) return;
  if (vornCase != nullptr && m_pReport->GetReportKind() >= kFirstPredictionKind) {
    vorn::model::UpdateStepsForPlot(*vornCase, m_pReport->GetReportKind());
  }
  UpdateReport();
  UpdateFrameTitle();
}

void CVornReportView::ShowReportSet(std::vector<CVornReport*> reports) {
  m_set = std::move(reports);
  UpdateReport();
}

void CVornReportView::GenerateReport(CBandedReport& writer) {
  ++m_nGenerations;
  if (!m_set.empty()) {
    for (size_t i = 0; i < m_set.size(); ++i) {
      if (i > 0) writer.BeginPage();
      m_set[i]->Generate(&writer);
    }
    return;
  }
  if (m_pReport != nullptr) {
    m_pReport->Generate(&writer);
    return;
  }
  // Until the first announcement: the page header and an empty title.
  writer.BeginSection(IDR_TPL_PVT_REPORT, "Title");
  writer.Set("ReportTitle", CString(" "));
  writer.EndSection();
}

void CVornReportView::DestroyFrame() {
  if (CFrameWnd* frame = GetParentFrame()) frame->DestroyWindow();
}
void CVornReportView::PostCloseToView() { PostMessage(WM_CLOSE); }
void CVornReportView::PostCloseToFrame() {
  if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
}

BOOL CVornReportView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (!pHandlerInfo && nID == ID_CLOSE) {
    if (nCode == CN_COMMAND) DestroyFrame();
    if (nCode == CN_UPDATE_COMMAND_UI) static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
    return nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI;
  }
  auto* shell = vorn::plots::GetPlotShell();
  if (!pHandlerInfo && nID == ID_LOG && shell != nullptr) {
    if (nCode == CN_COMMAND) shell->OpenProjectLog();
    if (nCode == CN_UPDATE_COMMAND_UI) static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
    return nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI;
  }
  if (!pHandlerInfo && nID == ID_UPDATE_ANALYSIS_DATA) {
    if (nCode == CN_COMMAND) EditAnalysisData();
    if (nCode == CN_UPDATE_COMMAND_UI) static_cast<CCmdUI*>(pExtra)->Enable(AnalysisOf(m_pReport) != nullptr);
    return nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI;
  }
  CVornCase* vornCase = GetCase();
  if (!pHandlerInfo && nID == ID_ANALYSIS_OPTIONS) {
    const int kind = m_pReport ? m_pReport->GetReportKind() : kNoKind;
    const bool options = vornCase != nullptr && vorn::model::HasAnalysisOptions(kind);
    if (nCode == CN_UPDATE_COMMAND_UI) {
      if (shell != nullptr && vornCase != nullptr) shell->UpdateAnalysisMenus(*vornCase);
      static_cast<CCmdUI*>(pExtra)->Enable(options);
    }
    if (nCode == CN_COMMAND && options) vorn::model::EditAnalysisOptions(*vornCase, kind);
    return nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI;
  }
  // The case's commands: the dynamic plot and report ids (22 < id < 168), data sheets and
  // review plots.
  if (!pHandlerInfo && vornCase != nullptr && shell != nullptr) {
    if (shell->RunCaseCommand(*vornCase, nID, nCode, pExtra)) return TRUE;
  }
  return CBandedReportViewEx::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CVornReportView::EditAnalysisData() {
  CApparentOHIP* analysis = AnalysisOf(m_pReport);
  CVornCase* vornCase = GetCase();
  auto* shell = vorn::plots::GetPlotShell();
  if (!analysis || !vornCase || !shell) return;
  std::unique_ptr<CPropertyPage> page = shell->MakeAnalysisSelectionPage(*vornCase, *analysis);
  if (!page) return;
  // The page outlives the sheet, which lets go of it when it goes.
  CPropertySheet sheet(kAnalysisSheetTitle, this, 0);
  sheet.AddPage(page.get());
  sheet.DoModal();
}

void CVornReportView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
  if (bActivate != m_bLastActivation) {
    m_bLastActivation = bActivate;
    CVornCase* vornCase = GetCase();
    if (bActivate && vornCase != nullptr) {
      if (CVornDoc* project = GetProjectDoc()) project->SetCurrentCase(vornCase);
    }
  }
  // A report has no plot coordinates: the panes a plot left are taken down.
  if (bActivate) {
    if (auto* shell = vorn::plots::GetPlotShell()) shell->InstallDefaultIndicators();
  }
  CBandedReportViewEx::OnActivateView(bActivate, pActivateView, pDeactiveView);
}
