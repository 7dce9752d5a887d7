#include "link/interval_selection_dlg.h"

#include "core/exceptions.h"
#include "engine/database_link.h"
#include "engine/exception_handler.h"
#include "link/view_selections_dlg.h"
#include "selection_lists.h"
#include "ui/msgmap.h"

namespace {
constexpr const char* kUnit = "CINTVDLG";
}

BEGIN_MESSAGE_MAP(CCompIntervalSelDlg, CIdentifierSelectionDlg)
  ON_BN_CLICKED(1035, OnViewSelections)
  ON_LBN_SELCHANGE(1029, OnSelChangeIntervals)
  ON_LBN_SELCHANGE(1040, OnSelChangeCompletions)
END_MESSAGE_MAP()

CCompIntervalSelDlg::CCompIntervalSelDlg(CWnd* parent) : CIdentifierSelectionDlg(IDD, parent) {}

void CCompIntervalSelDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 1029, m_ZoneList);
  DDX_Control(pDX, 1040, m_CompletionList);
}

BOOL CCompIntervalSelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CDBKeyIDArray none;
  m_Selection = std::make_unique<CCompIntervalSelection>(m_pEntityIdList, m_pSelectedIdList ? *m_pSelectedIdList : none);
  ShowLists();
  InitSortButtons();
  CenterWindow();
  return TRUE;
}

void CCompIntervalSelDlg::ShowLists() {
  const CCompletionRows& rows = m_Selection->Completions();
  m_CompletionList.ResetContent();
  for (int row = 0; row < rows.GetCount(); ++row) m_CompletionList.AddString(rows.Text(row));
  SetDlgItemText(1020, FormatString("%d", rows.GetCount()));
  ShowSelectedRows(m_CompletionList, m_Selection->SelectedCompletions());
  ShowZones();
}

void CCompIntervalSelDlg::ShowZones() {
  m_ZoneList.ResetContent();
  for (const CString& zone : m_Selection->Zones()) m_ZoneList.AddString(zone);
  SetDlgItemText(1039, FormatString("%d", static_cast<int>(m_Selection->Zones().size()) - 1));
  ShowSelectedRows(m_ZoneList, m_Selection->SelectedZones());
  SetStatistics();
}

void CCompIntervalSelDlg::SetStatistics() {
  const int selected = m_Selection->Selected();
  ShowCount(*this, 1041, m_Selection->Found());
  ShowCount(*this, 104, selected);
  if (CWnd* save = GetDlgItem(1017)) save->EnableWindow(selected > 0);
}

void CCompIntervalSelDlg::SortBy(int order) {
  m_Selection->Sort(order);
  ShowLists();
}

void CCompIntervalSelDlg::OnSelChangeCompletions() {
  m_Selection->SelectCompletions(SelectedRows(m_CompletionList));
  ShowZones();
}

void CCompIntervalSelDlg::OnSelChangeIntervals() {
  m_Selection->SelectZones(SelectedRows(m_ZoneList));
  SetStatistics();
}

void CCompIntervalSelDlg::OnSelectAll() {
  std::set<int> all;
  for (int row = 0; row < m_CompletionList.GetCount(); ++row) all.insert(row);
  m_Selection->SelectCompletions(all);
  ShowLists();
}

void CCompIntervalSelDlg::OnDeselectAll() {
  m_Selection->SelectCompletions({});
  ShowLists();
}

void CCompIntervalSelDlg::OnViewSelections() {
  CDBKeyIDArray implied, exclusions;
  m_Selection->Implied(implied);
  exclusions = m_Selection->Exclusions();
  CViewSelectionsDlg view(this);
  view.m_pSelectionList = &implied;
  view.m_pExcludedList = &exclusions;
  if (view.DoModal() != IDOK) return;
  m_Selection->SetExclusions(exclusions);
  ShowLists();
}

void CCompIntervalSelDlg::OnOpenGroupFile() {
  CDBKeyIDArray read;
  if (!m_pDatabaseLink || !m_pDatabaseLink->ReadGroupFile(read)) return;
  m_Selection->Show(read, false);
  ShowLists();
}

void CCompIntervalSelDlg::OnSaveGroupFile() {
  CDBKeyIDArray combined;
  m_Selection->Combined(combined);
  if (m_pDatabaseLink) m_pDatabaseLink->SaveGroupFile(combined);
}

void CCompIntervalSelDlg::OnSelectionCriteria() {
  if (!m_pDatabaseLink) return;
  CDBKeyIDArray combined;
  m_Selection->Combined(combined);
  if (!m_pDatabaseLink->WellSelectionCriteriaDlg(&combined, this)) return;
  m_Selection->Show(combined, true);
  ShowLists();
}

void CCompIntervalSelDlg::OnOK() {
  CDBKeyIDArray made;
  // A selection that cannot be collected keeps the dialog open and the caller's selection.
  try {
    m_Selection->Result(made);
  } catch (CException* e) {
    made.Clean();
    ReportException(e, kUnit, __LINE__);
    e->Delete();
    return;
  }
  if (m_pSelectedIdList) HandOver(made, *m_pSelectedIdList);
  EndDialog(IDOK);
}
