#include "link/well_selection_criteria_dlg.h"

#include "engine/database_link.h"
#include "selection_lists.h"
#include "ui/msgmap.h"

namespace {
constexpr int kActions[] = {IWellSelectionCriteria::kReplace, IWellSelectionCriteria::kFilter,
                            IWellSelectionCriteria::kAppend};
constexpr int kOptions[] = {IWellSelectionCriteria::kCompletionsOnly, IWellSelectionCriteria::kIntervalsOnly,
                            IWellSelectionCriteria::kCompletionsAndIntervals};
constexpr int kIntervalControls[] = {1045, 1046, 1047, 1048};
}  // namespace

BEGIN_MESSAGE_MAP(CWellSelectionCriteria, CDialog)
  ON_LBN_SELCHANGE(1005, OnSelChangeCrossReference)
  ON_BN_CLICKED(1011, OnSelectCriteria)
  ON_LBN_DBLCLK(1038, OnSelectCriteria)
  ON_BN_CLICKED(1014, OnRemoveCriteria)
  ON_BN_CLICKED(1012, OnRemoveAllCriteria)
END_MESSAGE_MAP()

CWellSelectionCriteria::CWellSelectionCriteria(CDatabaseLink* link, CStringArray* criteria, CWnd* parent)
    : CDialog(IDD, parent), m_pDatabaseLink(link), m_pCriteria(criteria) {}

CListBox& CWellSelectionCriteria::ListAt(int id) { return *static_cast<CListBox*>(GetDlgItem(id)); }

BOOL CWellSelectionCriteria::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow();
  if (m_pDatabaseLink) {
    for (const CString& name : CriteriaCrossReferences(*m_pDatabaseLink)) ListAt(1005).AddString(name);
  }
  CheckDlgButton(m_nCriteriaAction, BST_CHECKED);
  const bool intervals = m_pDatabaseLink && m_pDatabaseLink->AreIntervalTablesPresent();
  if (intervals) {
    CheckDlgButton(m_nFilterOption, BST_CHECKED);
  } else {
    for (int id : kIntervalControls) GetDlgItem(id)->ShowWindow(SW_HIDE);
    CheckDlgButton(IWellSelectionCriteria::kCompletionsAndIntervals, BST_CHECKED);
  }
  if (m_pCriteria) m_List.Load(*m_pCriteria);
  ShowCriteria();
  return TRUE;
}

void CWellSelectionCriteria::ShowCriteria() {
  CListBox& list = ListAt(1040);
  list.ResetContent();
  for (const CString& row : m_List.Rows()) list.AddString(row);
}

void CWellSelectionCriteria::OnSelChangeCrossReference() {
  CListBox& names = ListAt(1005);
  const int chosen = names.GetCurSel();
  if (chosen < 0 || !m_pDatabaseLink) return;
  BeginWaitCursor();
  names.GetText(chosen, m_strXRefName);
  CListBox& values = ListAt(1038);
  values.ResetContent();
  const std::vector<CString> rows = CriteriaValueRows(*m_pDatabaseLink, m_strXRefName);
  for (const CString& row : rows) values.AddString(row);
  SetDlgItemText(1041, FormatString("%d Available Selection(s)", static_cast<int>(rows.size())));
  EndWaitCursor();
}

void CWellSelectionCriteria::OnSelectCriteria() {
  CListBox& values = ListAt(1038);
  std::vector<CString> chosen;
  for (int row : SelectedRows(values)) {
    CString text;
    values.GetText(row, text);
    chosen.push_back(text);
  }
  if (chosen.empty() || m_strXRefName.IsEmpty()) return;
  m_List.Select(m_strXRefName, chosen);
  ShowCriteria();
}

void CWellSelectionCriteria::OnRemoveCriteria() {
  const std::set<int> rows = SelectedRows(ListAt(1040));
  if (rows.empty()) return;
  m_List.Remove(std::vector<int>(rows.begin(), rows.end()));
  ShowCriteria();
}

void CWellSelectionCriteria::OnRemoveAllCriteria() {
  m_List.RemoveAll();
  ShowCriteria();
}

void CWellSelectionCriteria::OnOK() {
  if (m_pCriteria) *m_pCriteria = m_List.Criteria();
  for (int action : kActions) {
    if (IsDlgButtonChecked(action)) {
      m_nCriteriaAction = action;
      break;
    }
  }
  m_nFilterOption = IWellSelectionCriteria::kCompletionsOnly;
  if (m_pDatabaseLink && m_pDatabaseLink->AreIntervalTablesPresent()) {
    for (int option : kOptions) {
      if (IsDlgButtonChecked(option)) m_nFilterOption = option;
    }
  }
  EndDialog(IDOK);
}

int CWellSelectionCriteriaRun::DoModal() {
  CStringArray rows;
  rows.Copy(m_Criteria);
  CWellSelectionCriteria dialog(&m_Link, &rows, m_pParent);
  dialog.m_nCriteriaAction = m_nCriteriaAction;
  dialog.m_nFilterOption = m_nFilterOption;
  if (dialog.DoModal() != IDOK) return IDCANCEL;
  CCriteriaList list;
  list.Load(rows);
  Accept(list);
  m_nCriteriaAction = dialog.m_nCriteriaAction;
  m_nFilterOption = dialog.m_nFilterOption;
  return IDOK;
}
