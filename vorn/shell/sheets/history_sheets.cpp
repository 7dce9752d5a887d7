// The case's history sheets: "Production History" (options and table, opening at the page
// asked for) and "Pressure History" (after its precondition), and their openers.
#include "controls/stringex.h"
#include "core/messages.h"
#include "grid/gxwnd.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/page_commit.h"
#include "model/dataentry/sheet_preconditions.h"
#include "shell/sheets/data_page_support.h"
#include "shell/imports/history_import.h"
#include "shell/sheets/history_sheets.h"
#include "shell/sheets/pressure_history_page.h"
#include "shell/sheets/production_history_pages.h"
#include "shell/app/window_registry.h"
#include "ui/app.h"

namespace vorn::shell {

namespace {

constexpr unsigned kProductionHistoryCaption = 2013;
constexpr unsigned kPressureHistoryCaption = 2014;

}  // namespace

void RegisterHistoryGridClasses() { CGXGridWnd::RegisterGridWindowClass("GXWND"); }

int EditProductionHistory(CVornCase& vornCase, int page) {
  RegisterHistoryGridClasses();
  CVornDoc* project = GetProjectDoc();
  CProductionHistoryOptsPage options;
  options.m_pCase = &vornCase;
  options.m_nSource = vornCase.GetHistorySource();
  options.m_nSelectionMethod = vornCase.GetSelectionMethod();
  CProductionHistoryPage history(project, &vornCase);
  CPropertySheet sheet(DataSheetTitle(kProductionHistoryCaption, vornCase), AfxGetMainWnd(),
                       static_cast<UINT>(page == 0 ? 0 : 1));
  sheet.AddPage(&options);
  sheet.AddPage(&history);
  const INT_PTR result = sheet.DoModal();
  // The database path does not keep the options; OK or an applied options page does.
  if (result == CProductionHistoryOptsPage::kSelectResult) {
    if (options.m_nSource == 1) ExtractProductionHistory(vornCase, options.m_nSelectionMethod);
    return IDCANCEL;
  }
  const bool changed = options.m_nSource != vornCase.GetHistorySource() ||
                       options.m_nSelectionMethod != vornCase.GetSelectionMethod();
  if ((result == IDOK || options.m_nApplied) && changed) {
    vornCase.SetHistorySource(options.m_nSource);
    vornCase.SetSelectionMethod(options.m_nSelectionMethod);
    vorn::model::NoteCaseEdited(vornCase);
  }
  return result == IDOK ? IDOK : IDCANCEL;
}

int EditPressureHistory(CVornCase& vornCase) {
  if (vorn::model::PressureHistorySheetPrecondition(vornCase)) {
    AfxMessageBox(vorn::model::kInvalidInitialPressureMessage, MB_OK | MB_ICONERROR);
    return IDCANCEL;
  }
  RegisterHistoryGridClasses();
  CPressureHistoryPage page(&vornCase);
  CPropertySheet sheet(DataSheetTitle(kPressureHistoryCaption, vornCase), AfxGetMainWnd());
  sheet.AddPage(&page);
  return sheet.DoModal() == IDOK ? IDOK : IDCANCEL;
}

namespace {

const bool registered = [] {
  RegisterWindowOpener(EWindowKind::kProductionHistory, [](const CWindowRequest& request) {
    return request.vornCase ? EditProductionHistory(*request.vornCase, request.argument) : IDCANCEL;
  });
  RegisterWindowOpener(EWindowKind::kPressureHistory, [](const CWindowRequest& request) {
    return request.vornCase ? EditPressureHistory(*request.vornCase) : IDCANCEL;
  });
  return true;
}();

}  // namespace

}  // namespace vorn::shell
