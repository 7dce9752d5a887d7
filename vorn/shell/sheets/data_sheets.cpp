#include "shell/sheets/data_sheets.h"

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/sheet_preconditions.h"
#include "shell/sheets/aquifer_pages.h"
#include "shell/sheets/case_page.h"
#include "shell/sheets/data_page_support.h"
#include "shell/sheets/fluids_in_place_page.h"
#include "shell/sheets/reservoir_pages.h"
#include "shell/app/window_registry.h"
#include "ui/app.h"

namespace vorn::shell {

namespace {

constexpr unsigned kCasePropertiesCaption = 2114;
constexpr unsigned kInitialHIPCaption = 2083;
constexpr unsigned kReservoirPropertiesCaption = 2011;
constexpr unsigned kAquiferPropertiesCaption = 2128;
// Every view hears of a renamed case.
constexpr int kHintCaseRenamed = 4;

int RunSheet(CPropertySheet& sheet) { return sheet.DoModal() == IDOK ? IDOK : IDCANCEL; }

}  // namespace

int EditCaseProperties(CVornCase& vornCase) {
  const CString nameBefore = vornCase.GetName();
  CCasePage page(&vornCase);
  CPropertySheet sheet(CStringEx::LoadStringS(kCasePropertiesCaption), AfxGetMainWnd());
  sheet.AddPage(&page);
  const int result = RunSheet(sheet);
  if (nameBefore != CString(vornCase.GetName())) {
    if (const CVornDoc* project = GetProjectDoc()) project->UpdateAllViews(kHintCaseRenamed, &vornCase);
  }
  return result;
}

int EditInitialFluidsInPlace(CVornCase& vornCase) {
  CInitFluidInPlacePage page(&vornCase);
  CPropertySheet sheet(DataSheetTitle(kInitialHIPCaption, vornCase), AfxGetMainWnd());
  sheet.AddPage(&page);
  return RunSheet(sheet);
}

int EditReservoirData(CVornCase& vornCase) {
  CReservoirDataPage conditions(&vornCase);
  CReservoirCompressPage compress(&vornCase, &conditions);
  CPropertySheet sheet(DataSheetTitle(kReservoirPropertiesCaption, vornCase), AfxGetMainWnd());
  sheet.AddPage(&conditions);
  sheet.AddPage(&compress);
  return RunSheet(sheet);
}

int EditAquiferData(CVornCase& vornCase) {
  if (const unsigned missing = vorn::model::AquiferSheetPrecondition(vornCase)) {
    const bool pressure = missing == vorn::model::kInvalidInitialPressureMessage;
    AfxMessageBox(missing, pressure ? MB_OK | MB_ICONERROR : MB_OK);
    return IDCANCEL;
  }
  CPropertySheet sheet(DataSheetTitle(kAquiferPropertiesCaption, vornCase), AfxGetMainWnd());
  // The options page owns the working copy and adds the data page while the aquifer is active.
  CAqfrDataPage data(&vornCase);
  CAquiferOptionsPage options(&sheet, &vornCase, &data);
  sheet.AddPage(&options);
  if (vornCase.GetAquiferData().IsActive()) sheet.AddPage(&data);
  const int result = RunSheet(sheet);
  // The pages go before the sheet that was made first.
  while (sheet.GetPageCount() > 0) sheet.RemovePage(0);
  return result;
}

namespace {

using CSheetFunction = int (*)(CVornCase&);

const bool registered = [] {
  const std::pair<EWindowKind, CSheetFunction> sheets[] = {
      {EWindowKind::kCaseProperties, EditCaseProperties},
      {EWindowKind::kInitialFluidsInPlace, EditInitialFluidsInPlace},
      {EWindowKind::kReservoirData, EditReservoirData},
      {EWindowKind::kAquiferData, EditAquiferData},
  };
  for (const auto& [kind, edit] : sheets) {
    RegisterWindowOpener(kind, [edit](const CWindowRequest& request) {
      return request.vornCase ? edit(*request.vornCase) : IDCANCEL;
    });
  }
  return true;
}();

}  // namespace

}  // namespace vorn::shell
