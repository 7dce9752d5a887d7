#include "link/completion_selection_dlg.h"

#include "core/exceptions.h"
#include "engine/database_link.h"
#include "engine/exception_handler.h"
#include "selection_lists.h"
#include "ui/msgmap.h"

namespace {
constexpr const char* kUnit = "CDLGENT";
}

BEGIN_MESSAGE_MAP(CCompletionIDSelDlg, CIdentifierSelectionDlg)
  ON_LBN_SELCHANGE(1040, OnSelChangeCompletions)
END_MESSAGE_MAP()

CCompletionIDSelDlg::CCompletionIDSelDlg(CWnd* parent) : CIdentifierSelectionDlg(IDD, parent) {}

void CCompletionIDSelDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 1040, m_CompletionList);
}

BOOL CCompletionIDSelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_SelectedDBKeyIDs.Clean();
  if (m_pSelectedIdList) {
    for (int i = 0; i < m_pSelectedIdList->GetSize(); ++i) m_SelectedDBKeyIDs.Add(new CDBKeyID(m_pSelectedIdList->GetAt(i)));
  }
  m_Rows = std::make_unique<CCompletionRows>(m_pEntityIdList, false);
  LoadCompletionSelectionTable();
  SetSelectedCompletions();
  SetStatistics();
  InitSortButtons();
  CenterWindow();
  return TRUE;
}

void CCompletionIDSelDlg::LoadCompletionSelectionTable() {
  m_CompletionList.ResetContent();
  for (int row = 0; row < m_Rows->GetCount(); ++row) m_CompletionList.AddString(m_Rows->Text(row));
}

void CCompletionIDSelDlg::SetSelectedCompletions() { ShowSelectedRows(m_CompletionList, m_Rows->RowsFor(m_SelectedDBKeyIDs)); }

void CCompletionIDSelDlg::SetStatistics() {
  const int selected = m_CompletionList.GetSelCount();
  ShowCount(*this, 104, selected);
  ShowCount(*this, 103, m_CompletionList.GetCount());
  if (CWnd* save = GetDlgItem(1017)) save->EnableWindow(selected > 0);
}

void CCompletionIDSelDlg::SortBy(int order) {
  m_Rows->Sort(order);
  LoadCompletionSelectionTable();
  SetStatistics();
}

void CCompletionIDSelDlg::OnSelectAll() {
  if (m_CompletionList.GetCount() > 0) m_CompletionList.SelItemRange(TRUE, 0, m_CompletionList.GetCount() - 1);
  SetStatistics();
}

void CCompletionIDSelDlg::OnDeselectAll() {
  ShowSelectedRows(m_CompletionList, {});
  SetStatistics();
}

bool CCompletionIDSelDlg::BuildSelectedCompletionList(CDBKeyIDArray& out) {
  out.Clean();
  try {
    m_Rows->Collect(SelectedRows(m_CompletionList), out);
    return true;
  } catch (CException* e) {
    out.Clean();
    ReportException(e, kUnit, __LINE__);
    e->Delete();
    return false;
  }
}

void CCompletionIDSelDlg::OnOpenGroupFile() {
  CDBKeyIDArray read;
  if (m_pDatabaseLink && m_pDatabaseLink->ReadGroupFile(read)) {
    m_SelectedDBKeyIDs = read;
    SetSelectedCompletions();
    SetStatistics();
  }
}

void CCompletionIDSelDlg::OnSaveGroupFile() {
  CDBKeyIDArray selected;
  if (m_pDatabaseLink && BuildSelectedCompletionList(selected)) m_pDatabaseLink->SaveGroupFile(selected);
}

void CCompletionIDSelDlg::OnSelectionCriteria() {
  CDBKeyIDArray selected;
  if (!m_pDatabaseLink || !BuildSelectedCompletionList(selected)) return;
  if (m_pDatabaseLink->WellSelectionCriteriaDlg(&selected, this)) {
    m_SelectedDBKeyIDs = selected;
    SetSelectedCompletions();
    SetStatistics();
  }
}

void CCompletionIDSelDlg::OnOK() {
  CDBKeyIDArray made;
  // A selection that cannot be collected keeps the dialog open and the caller's selection.
  if (!BuildSelectedCompletionList(made)) return;
  if (m_pSelectedIdList) HandOver(made, *m_pSelectedIdList);
  m_SelectedDBKeyIDs.Clean();
  EndDialog(IDOK);
}

void CCompletionIDSelDlg::OnCancel() {
  m_SelectedDBKeyIDs.Clean();
  EndDialog(IDCANCEL);
}
