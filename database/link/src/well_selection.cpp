// Changing a selection of identifiers by well selection criteria: the dialog takes the
// criteria, the permanent databases find the completions they select, and the action decides
// what becomes of the selection. The criteria, action and filter option are kept in the
// application profile between runs.
#include <memory>

#include "core/messages.h"
#include "core/profile.h"
#include "general/status_box.h"
#include "link/selection_dialogs.h"
#include "link_guard.h"

namespace {

constexpr const char* kSection = "WS Criteria";

using Criteria = IWellSelectionCriteria;

CStringArray ReadCriteria() {
  CStringArray rows;
  const int count = static_cast<int>(GetProfileInt(kSection, "Number", 0));
  for (int n = 1; n <= count; ++n) rows.Add(GetProfileString(kSection, FormatString("WSC_%d", n), ""));
  return rows;
}

void WriteCriteria(const CStringArray& rows, int action, int option) {
  const int old = static_cast<int>(GetProfileInt(kSection, "Number", 0));
  for (int n = 1; n <= old; ++n) WriteProfileString(kSection, FormatString("WSC_%d", n), nullptr);
  WriteProfileInt(kSection, "Number", rows.GetSize());
  for (int n = 1; n <= rows.GetSize(); ++n) WriteProfileString(kSection, FormatString("WSC_%d", n), rows[n - 1]);
  WriteProfileInt(kSection, "CriteriaAction", action);
  WriteProfileInt(kSection, "FilterOption", option);
}

// The identifiers a found completion stands for under the filter option: its completion, its
// intervals of the chosen zones, or both.
std::vector<CString> ZonesConsidered(int option, const CStringArray& zones) {
  std::vector<CString> considered;
  if (option != Criteria::kIntervalsOnly) considered.push_back("N/A");
  if (option != Criteria::kCompletionsOnly) {
    for (int i = 0; i < zones.GetSize(); ++i) considered.push_back(zones[i]);
  }
  return considered;
}

}  // namespace

int CDatabaseLink::WellSelectionCriteriaDlg(CDBKeyIDArray* selection, CWnd* parent) {
  const WellSelectionCriteriaDialog make = GetWellSelectionCriteriaDialog();
  if (!make || !selection) return 0;
  std::unique_ptr<Criteria> dialog = make(*this, ReadCriteria(), parent);
  if (!dialog) return 0;
  dialog->SetAction(static_cast<int>(GetProfileInt(kSection, "CriteriaAction", Criteria::kReplace)));
  dialog->SetFilterOption(static_cast<int>(GetProfileInt(kSection, "FilterOption", Criteria::kCompletionsOnly)));
  if (dialog->DoModal() != IDOK) return 0;
  std::unique_ptr<IStatusBox> box = parent ? dialog->OpenProgressBox("Well Selection Criteria") : nullptr;
  if (box) {
    box->UpdateStatusLine("Processing Completions", 1);
    box->UpdateStatusLine("Please Wait...", 2);
  }

  const int action = dialog->GetAction();
  // Where the identifiers of found completions are taken from.
  CDBKeyIDArray source;
  if (action == Criteria::kFilter) {
    for (int i = 0; i < selection->GetSize(); ++i) source.Add(new CDBKeyID(selection->GetAt(i)));
    selection->Clean();
  } else {
    if (action == Criteria::kReplace) selection->Clean();
    GetDBKeyIDsFull(&source);
  }

  CStringArray values, zones, keys;
  const CString condition =
      dialog->BuildSelectionWhereClause(m_FilterCodes, GetFilterColumnName(), values, zones);
  if (!condition.IsEmpty() && GetWellSelectionSQL(keys, condition, values, nullptr) == -10 && TryReconnectingMsg()) {
    keys.RemoveAll();
    GetWellSelectionSQL(keys, condition, values, nullptr);
  }

  if (box && !keys.IsEmpty()) box->UpdateStatusLine("Found Selected Completions", 1);
  const std::vector<CString> considered = ZonesConsidered(dialog->GetFilterOption(), zones);
  for (int k = 0; k < keys.GetSize(); ++k) {
    if (box && k % 10 == 0) box->UpdateStatusLine(FormatString("Processed %d out of %d Completions...", k, keys.GetSize()), 2);
    for (const CString& zone : considered) {
      const int found = source.Find(keys[k], zone);
      if (found < 0) continue;
      if (action == Criteria::kAppend && selection->Find(keys[k], zone) >= 0) continue;
      selection->Add(new CDBKeyID(source[found]));
    }
  }
  WriteCriteria(dialog->GetCriteria(), action, dialog->GetFilterOption());
  return 1;
}
