#pragma once
// The identifier selection dialog of installations with interval tables: completions in one
// list, the zones of the selected completions in another; the selection is every selected
// completion with every selected zone it has, less the identifiers switched off in the
// view-selections dialog.
#include <memory>

#include "engine/db_key_id.h"
#include "link/identifier_selection.h"
#include "ui/controls.h"
#include "ui/dialog.h"

class CDatabaseLink;
class CIdentifierDescription;

class CCompIntervalSelDlg : public CDialog {
 public:
  enum { IDD = 163 };
  explicit CCompIntervalSelDlg(CWnd* parent = nullptr);

  void SetEntityIdList(CDBKeyIDArray* offered, CDBKeyIDArray* selected);
  void SetIdentifierDescription(const CIdentifierDescription* description) { m_pIdentifierDescription = description; }
  void SetDatabaseLink(CDatabaseLink* link) { m_pDatabaseLink = link; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnSelectAll();
  void OnDeselectAll();
  void OnFirstID() { SortBy(1); }
  void OnSecondID() { SortBy(2); }
  void OnThirdID() { SortBy(3); }
  void OnSelectionCriteria();
  void OnOpenGroupFile();
  void OnSaveGroupFile();
  void OnViewSelections();
  void OnSelChangeIntervals();
  void OnSelChangeCompletions();
  DECLARE_MESSAGE_MAP()

 private:
  void SortBy(int order);
  // Both lists and the counts as the selection model has them.
  void ShowLists();
  void ShowZones();
  void SetStatistics();

  CDBKeyIDArray* m_pEntityIdList = nullptr;
  CDBKeyIDArray* m_pSelectedIdList = nullptr;
  const CIdentifierDescription* m_pIdentifierDescription = nullptr;
  CListBox m_ZoneList;
  CListBox m_CompletionList;
  CDatabaseLink* m_pDatabaseLink = nullptr;
  std::unique_ptr<CCompIntervalSelection> m_Selection;
};
