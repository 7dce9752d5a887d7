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

namespace {

template <class Visit>
void ForEachDescendant(CWnd& parent, const Visit& visit) {
  for (CWnd* child = parent.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    visit(*child);
    ForEachDescendant(*child, visit);
  }
}

}  // namespace

void CFilledTexts::Keep(CWnd& page) {
  m_controls.clear();
  ForEachDescendant(page, [&](CWnd& control) {
    // Labels without an id are the page's own and never edited.
    const int id = control.GetDlgCtrlID();
    if (id <= 0) return;
    CString text;
    control.GetWindowText(text);
    m_controls.push_back({id, text, page.IsDlgButtonChecked(id)});
  });
}

bool CFilledTexts::Changed(CWnd& page) const {
  if (m_controls.empty()) return true;
  for (const CFilled& filled : m_controls) {
    CWnd* control = page.GetDlgItem(filled.id);
    if (!control) continue;
    CString text;
    control->GetWindowText(text);
    if (text != filled.text || page.IsDlgButtonChecked(filled.id) != filled.check) return true;
  }
  return false;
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

double ReadTypedValue(const CDoubleEdit& edit) {
  double value = vorn::kNoValue;
  return edit.PeekValue(value) ? value : vorn::kNoValue;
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
