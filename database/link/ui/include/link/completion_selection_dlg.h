#pragma once
// The identifier selection dialog of installations without interval tables: every identifier
// the link knows in one list ("SINGLE" first), sorted by the first, second or third part of
// its text; selections from group files and the well selection criteria. OK hands the
// selection to the caller's array; Cancel leaves it alone.
#include <memory>

#include "engine/db_key_id.h"
#include "link/identifier_selection_dlg.h"
#include "link/identifier_selection.h"
#include "ui/controls.h"
#include "ui/dialog.h"

class CCompletionIDSelDlg : public CIdentifierSelectionDlg {
 public:
  enum { IDD = 102 };
  explicit CCompletionIDSelDlg(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void OnSelectAll() override;
  void OnDeselectAll() override;
  void OnSelectionCriteria() override;
  void OnOpenGroupFile() override;
  void OnSaveGroupFile() override;
  void OnSelChangeCompletions() { SetStatistics(); }
  DECLARE_MESSAGE_MAP()

 private:
  void SortBy(int order) override;
  void LoadCompletionSelectionTable();
  void SetSelectedCompletions();
  void SetStatistics();
  // The selected rows' identifiers; false after a reported failure (the output is then empty).
  bool BuildSelectedCompletionList(CDBKeyIDArray& out);

  CDBKeyIDArray m_SelectedDBKeyIDs;
  CListBox m_CompletionList;
  std::unique_ptr<CCompletionRows> m_Rows;
};
