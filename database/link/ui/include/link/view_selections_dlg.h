#pragma once
// Every identifier the completion and zone lists imply, each with a check box; the user
// switches single ones off. OK writes the unmarked ones to the exclusion list.
#include <vector>

#include "engine/db_key_id.h"
#include "ui/controls.h"
#include "ui/dialog.h"

// A list whose rows show a check box, marked while the row is selected.
class CCheckMarkList : public CListBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
};

class CViewSelectionsDlg : public CDialog {
 public:
  enum { IDD = 164 };
  explicit CViewSelectionsDlg(CWnd* parent = nullptr);

  // Set before DoModal: the identifiers shown, and the exclusions (read at start, replaced on OK).
  CDBKeyIDArray* m_pSelectionList = nullptr;
  CDBKeyIDArray* m_pExcludedList = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelChangeList() { ShowMarked(); }
  void OnSelectAll();
  void OnDeselectAll();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadSelectionListTable();
  void ShowMarked();

  CCheckMarkList m_SelectionList;
  // The identifier of each row, in row order.
  std::vector<const CDBKeyID*> m_Rows;
};
