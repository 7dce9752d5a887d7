#include "shell/sheets/pvt_sheet.h"

#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/dataentry/sheet_preconditions.h"
#include "shell/sheets/data_page_support.h"
#include "shell/sheets/pvt_grids.h"
#include "shell/sheets/pvt_options_page.h"
#include "shell/app/window_registry.h"
#include "ui/app.h"

namespace vorn::shell {

namespace {
constexpr unsigned kPVTPropertiesCaption = 2012;
}

int EditPVTData(CVornCase& vornCase) {
  if (const unsigned missing = vorn::model::PVTSheetPrecondition(vornCase)) {
    AfxMessageBox(missing, MB_OK);
    return IDCANCEL;
  }
  // The table pages' templates place their grids by these class names.
  CGXGridWnd::RegisterGridWindowClass("GXWND");
  CPVTOilGrid::RegisterClass();
  CPVTWaterGrid::RegisterClass();
  CPropertySheet sheet(DataSheetTitle(kPVTPropertiesCaption, vornCase), AfxGetMainWnd());
  CPVTOptionsPage options(&sheet, &vornCase);
  sheet.AddPage(&options);
  const int result = sheet.DoModal() == IDOK ? IDOK : IDCANCEL;
  // The pages go before the sheet that was made first.
  while (sheet.GetPageCount() > 0) sheet.RemovePage(0);
  return result;
}

namespace {

const bool registered = [] {
  RegisterWindowOpener(EWindowKind::kPVTData, [](const CWindowRequest& request) {
    return request.vornCase ? EditPVTData(*request.vornCase) : IDCANCEL;
  });
  return true;
}();

}  // namespace

}  // namespace vorn::shell
