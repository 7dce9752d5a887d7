#include "shell/app/project_shell.h"

#include "controls/stringex.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "shell/sheets/case_page.h"
#include "shell/app/main_frame.h"
#include "shell/app/project_document.h"
#include "shell/app/project_options_page.h"
#include "shell/app/vorn_app.h"
#include "shell/app/window_registry.h"
#include "ui/propsheet.h"

namespace vorn::shell {

namespace {

constexpr UINT kAppTitleId = 57344;
// Every view hears of a renamed case.
constexpr int kHintCaseRenamed = 4;

CMainFrame* MainFrame() {
  CVornApp* app = GetVornApp();
  return app ? app->GetMainFrame() : nullptr;
}

BOOL RunOptionsSheet(CVornDoc& doc) {
  CProjectOptionsPage page(&doc);
  CPropertySheet sheet(CStringEx::LoadStringS(kAppTitleId), AfxGetMainWnd());
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  sheet.AddPage(&page);
  return sheet.DoModal() == IDOK ? TRUE : FALSE;
}

}  // namespace

BOOL CProjectShell::RunNewProjectWizard(CVornDoc& doc, CVornCase& firstCase) {
  CProjectOptionsPage options(&doc);
  CCasePage casePage(&firstCase);
  CPropertySheet sheet(CStringEx::LoadStringS(kAppTitleId), AfxGetMainWnd());
  sheet.SetWizardMode();
  sheet.AddPage(&options);
  sheet.AddPage(&casePage);
  if (sheet.DoModal() != ID_WIZFINISH) return FALSE;
  // The outline shows the case's name as the wizard left it.
  doc.UpdateAllViews(kHintCaseRenamed, &firstCase);
  return TRUE;
}

void CProjectShell::EditProjectOptions(CVornDoc& doc) {
  if (!RunOptionsSheet(doc)) return;
  // The outline's caption carries the project's title: it is built again.
  if (CMainFrame* frame = MainFrame()) frame->RefreshChildTitles();
}

void CProjectShell::OpenProjectLog() {
  if (CMainFrame* frame = MainFrame()) frame->OpenProjectLog();
}

BOOL CProjectShell::SaveModified(CVornDoc& doc) {
  CProjectDocument* document = CProjectDocument::Of(&doc);
  return document ? document->SaveModified() : TRUE;
}

void CProjectShell::CloseDocument(CVornDoc& doc) {
  if (CProjectDocument* document = CProjectDocument::Of(&doc)) {
    document->OnCloseDocument();
  } else {
    doc.DeleteContents();
  }
}

void CProjectShell::ShowProjectPicker() {
  if (CVornApp* app = GetVornApp()) app->ShowProjectPicker();
}

void CProjectShell::ShowHelp(const CString& page) {
  if (CVornApp* app = GetVornApp()) app->ShowHelpPage(page);
}

BOOL CAnalysisOptionsShell::RunPoverZOptionsSheet(CVornCase& vornCase, vorn::model::EPoverZOptionsPage page, UINT) {
  CWindowRequest request;
  request.vornCase = &vornCase;
  request.argument = page == vorn::model::EPoverZOptionsPage::kPoverZ ? 0 : 1;
  return OpenCaseWindow(EWindowKind::kPoverZOptionsSheet, request) == IDOK ? TRUE : FALSE;
}

void CAnalysisOptionsShell::ShowPoverZPlot(CVornCase& vornCase) {
  CWindowRequest request;
  request.vornCase = &vornCase;
  OpenCaseWindow(EWindowKind::kPoverZPlot, request);
}

void CAnalysisOptionsShell::ShowPoverZWaterOutPlot(CVornCase& vornCase) {
  CWindowRequest request;
  request.vornCase = &vornCase;
  OpenCaseWindow(EWindowKind::kPoverZWaterOutPlot, request);
}

void CAnalysisOptionsShell::EditSensitivity(CVornCase& vornCase, int outlineItemId) {
  CWindowRequest request;
  request.vornCase = &vornCase;
  request.argument = outlineItemId;
  OpenCaseWindow(EWindowKind::kSensitivitySheet, request);
}

int CAnalysisOptionsShell::RunPredictionSheet(CVornCase& vornCase, const vorn::model::CPredictionSheetRequest& sheet) {
  CWindowRequest request;
  request.vornCase = &vornCase;
  request.argument = sheet.kind;
  request.predictionSheet = &sheet;
  return OpenCaseWindow(EWindowKind::kPredictionSheet, request) == IDOK ? IDOK : IDCANCEL;
}

}  // namespace vorn::shell
