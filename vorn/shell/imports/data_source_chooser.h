#pragma once
// The program's own choice of a data source where the family's connect string is "ODBC;" alone
// (on Windows the driver manager asked): the driver manager's user and system data sources, or
// an SQLite file. Replaceable, so that tests answer it.
#include <functional>

#include "core/cstring.h"
#include "ui/dialog.h"

class CWnd;

namespace vorn::shell {

// TRUE with the connect string chosen; FALSE when the user cancelled.
using DataSourceChooser = std::function<BOOL(CString& connect, CWnd* parent)>;
// Installs a chooser and returns the one it replaces; an empty function puts back the dialog.
DataSourceChooser SetDataSourceChooser(DataSourceChooser chooser);
BOOL ChooseDataSource(CString& connect, CWnd* parent);

// The connect string of an SQLite file; empty for a path a connect string cannot carry.
CString SQLiteFileConnect(const CString& path);

// "Select Data Source": the list of data sources, "SQLite File..." and OK / Cancel.
class CDataSourceDlg : public CDialog {
 public:
  enum { IDD = 341, IDC_SOURCES = 1001, IDC_SQLITE_FILE = 1002 };

  explicit CDataSourceDlg(CWnd* parent = nullptr);

  // The connect string after IDOK.
  CString m_strConnect;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSQLiteFile();
  void OnSourceChanged();

  DECLARE_MESSAGE_MAP()
};

}  // namespace vorn::shell
