#pragma once
// The identifier selection dialog of installations without interval tables: every identifier
// the link knows in one list ("SINGLE" first), sorted by the first, second or third part of
// its text; selections from group files and the well selection criteria. OK hands the
// selection to the caller's array; Cancel leaves it alone.
#include <memory>

#include "engine/db_key_id.h"
#include "link/identifier_selection.h"
#include "ui/controls.h"
#include "ui/dialog.h"

class CDatabaseLink;
class CIdentifierDescription;

class CCompletionIDSelDlg : public CDialog {
 public:
  enum { IDD = 102 };
  explicit CCompletionIDSelDlg(CWnd* parent = nullptr);

  void SetEntityIdList(CDBKeyIDArray* offered, CDBKeyIDArray* selected);
  void SetIdentifierDescription(const CIdentifierDescription* description) { m_pIdentifierDescription = description; }
  void SetDatabaseLink(CDatabaseLink* link) { m_pDatabaseLink = link; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void OnSelectAll();
  void OnDeselectAll();
  void OnFirstID() { SortBy(1); }
  void OnSecondID() { SortBy(2); }
  void OnThirdID() { SortBy(3); }
  void OnSelectionCriteria();
  void OnOpenGroupFile();
  void OnSaveGroupFile();
  void OnSelChangeCompletions() { SetStatistics(); }
  DECLARE_MESSAGE_MAP()

 private:
  void SortBy(int order);
  void LoadCompletionSelectionTable();
  void SetSelectedCompletions();
  void SetStatistics();
  // The selected rows' identifiers; false after a reported failure (the output is then empty).
  bool BuildSelectedCompletionList(CDBKeyIDArray& out);

  CDBKeyIDArray* m_pEntityIdList = nullptr;
  CDBKeyIDArray* m_pSelectedIdList = nullptr;
  CDBKeyIDArray m_SelectedDBKeyIDs;
  const CIdentifierDescription* m_pIdentifierDescription = nullptr;
  CListBox m_CompletionList;
  CDatabaseLink* m_pDatabaseLink = nullptr;
  std::unique_ptr<CCompletionRows> m_Rows;
};
