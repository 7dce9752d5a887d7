#include "shell/imports/data_source_chooser.h"

#include <utility>

#include "odbc/database.h"
#include "ui/controls.h"
#include "ui/file_dialog.h"
#include "ui/msgmap.h"

namespace vorn::shell {

namespace {

DataSourceChooser& Installed() {
  static DataSourceChooser chooser;
  return chooser;
}

}  // namespace

DataSourceChooser SetDataSourceChooser(DataSourceChooser chooser) {
  DataSourceChooser previous = std::move(Installed());
  Installed() = std::move(chooser);
  return previous;
}

BOOL ChooseDataSource(CString& connect, CWnd* parent) {
  if (Installed()) return Installed()(connect, parent);
  CDataSourceDlg dialog(parent);
  if (dialog.DoModal() != IDOK) return FALSE;
  connect = dialog.m_strConnect;
  return !connect.IsEmpty();
}

CString SQLiteFileConnect(const CString& path) {
  // A connect string has no way to carry these inside a value.
  if (path.IsEmpty() || path.FindOneOf(";{}") >= 0) return CString();
  return "DRIVER=SQLite3;Database=" + path + ";";
}

BEGIN_MESSAGE_MAP(CDataSourceDlg, CDialog)
  ON_BN_CLICKED(IDC_SQLITE_FILE, OnSQLiteFile)
  ON_LBN_SELCHANGE(IDC_SOURCES, OnSourceChanged)
END_MESSAGE_MAP()

CDataSourceDlg::CDataSourceDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL CDataSourceDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SOURCES));
  const CStringArray names = OdbcDataSourceNames();
  for (int i = 0; list && i < names.GetSize(); ++i) list->AddString(names[i]);
  if (list && names.GetSize() > 0) list->SetCurSel(0);
  OnSourceChanged();
  return TRUE;
}

void CDataSourceDlg::OnSourceChanged() {
  // OK stands for the data source chosen in the list: with none it does nothing, and says so
  // by being greyed ("SQLite File..." stays the way on).
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SOURCES));
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(list && list->GetCurSel() >= 0);
}

void CDataSourceDlg::OnOK() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SOURCES));
  const int chosen = list ? list->GetCurSel() : -1;
  // Nothing chosen: the dialog stays for a choice.
  if (chosen < 0) return;
  CString name;
  list->GetText(chosen, name);
  if (name.FindOneOf(";{}=") >= 0) return;
  m_strConnect = "DSN=" + name + ";";
  EndDialog(IDOK);
}

void CDataSourceDlg::OnSQLiteFile() {
  CFileDialog files(TRUE, "sqlite", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    "SQLite databases (*.sqlite;*.db)|*.sqlite;*.db|All files (*.*)|*.*||", this);
  // The desktop's chooser has no title of its own.
  files.m_ofn.lpstrTitle = "Select SQLite Database";
  if (files.DoModal() != IDOK) return;
  m_strConnect = SQLiteFileConnect(files.GetPathName());
  if (!m_strConnect.IsEmpty()) EndDialog(IDOK);
}

}  // namespace vorn::shell
