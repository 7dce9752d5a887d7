#include "shell/sheets/data_page_support.h"

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace vorn::shell {

vorn::model::CTimeAxis ProjectTimeAxis() {
  const CVornDoc* project = GetProjectDoc();
  if (!project) return {false, 0.0};
  return {project->GetTimeType() == CVornDoc::kDates, project->GetStartDate()->JulianValue()};
}

void ShowControl(CWnd& page, int id, bool on) {
  if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

void ShowValue(CDoubleEdit& edit, double value, int decimals) {
  edit.SetDecimalPlaces(decimals);
  if (vorn::HasValue(value)) {
    edit = value;
  } else {
    edit.SetWindowText("");
  }
}

void ShowValue(CDoubleStatic& value, double v) {
  if (vorn::HasValue(v)) {
    value = v;
  } else {
    value.SetWindowText("");
  }
}

double ReadValue(CDoubleEdit& edit) {
  double value = vorn::kNoValue;
  return edit.GetValue(value) ? value : vorn::kNoValue;
}

BOOL ShowRefusal(CPropertyPage& page, const vorn::model::CPageCommit& result) {
  if (!result.message.IsEmpty()) AfxMessageBox(result.message, MB_OK);
  if (CWnd* control = result.focusId ? page.GetDlgItem(result.focusId) : nullptr) control->SetFocus();
  return FALSE;
}

CString DataSheetTitle(unsigned sheetNameId, const CVornCase& vornCase) {
  CString title;
  title.Format("%s - %s", CStringEx::LoadStringS(sheetNameId).GetString(), vornCase.GetName());
  return title;
}

}  // namespace vorn::shell
