#include "link/connection_info_dlg.h"

#include "ui/msgmap.h"

BEGIN_MESSAGE_MAP(CConnectionInfoDlg, CDialog)
  ON_BN_CLICKED(1, OnContinue)
END_MESSAGE_MAP()

CConnectionInfoDlg::CConnectionInfoDlg(CDatabaseLink* link, CWnd* parent) : CDialog(IDD, parent), m_pDatabaseLink(link) {}

void CConnectionInfoDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 1080, m_Grid);
}

BOOL CConnectionInfoDlg::OnInitDialog() {
  CenterWindow();
  CDialog::OnInitDialog();
  if (m_pDatabaseLink) m_View = LoadConnectionInfoView(*m_pDatabaseLink);
  SetDlgItemText(1025, m_View.caption);
  SetDlgItemText(1010, m_View.dataPool);
  auto& sources = *static_cast<CListBox*>(GetDlgItem(1009));
  for (const CString& source : m_View.permanent) sources.AddString(source);
  CListCtrl& grid = m_Grid;
  CRect area;
  grid.GetClientRect(&area);
  for (int column = 0; column < 3; ++column) {
    grid.InsertColumn(column, m_View.headers[static_cast<size_t>(column)], LVCFMT_LEFT, area.Width() / 3 - 3);
  }
  for (size_t row = 0; row < m_View.rows.size(); ++row) {
    const int item = grid.InsertItem(static_cast<int>(row), m_View.rows[row][0]);
    grid.SetItemText(item, 1, m_View.rows[row][1]);
    grid.SetItemText(item, 2, m_View.rows[row][2]);
  }
  const int edits[] = {1014, 1015, 1016};
  for (size_t i = 0; i < 3; ++i) SetDlgItemText(edits[i], m_View.identifierParts[i]);
  GetDlgItem(1028)->ShowWindow(m_View.localNames ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void CConnectionInfoDlg::OnCancel() { EndDialog(IDCANCEL); }
