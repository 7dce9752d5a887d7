#pragma once
// The identifier selection dialog of installations with interval tables: completions in one
// list, the zones of the selected completions in another; the selection is every selected
// completion with every selected zone it has, less the identifiers switched off in the
// view-selections dialog.
#include <memory>

#include "engine/db_key_id.h"
#include "link/identifier_selection_dlg.h"
#include "link/identifier_selection.h"
#include "ui/controls.h"
#include "ui/dialog.h"

class CCompIntervalSelDlg : public CIdentifierSelectionDlg {
 public:
  enum { IDD = 163 };
  explicit CCompIntervalSelDlg(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnSelectAll() override;
  void OnDeselectAll() override;
  void OnSelectionCriteria() override;
  void OnOpenGroupFile() override;
  void OnSaveGroupFile() override;
  void OnViewSelections();
  void OnSelChangeIntervals();
  void OnSelChangeCompletions();
  DECLARE_MESSAGE_MAP()

 private:
  void SortBy(int order) override;
  // Both lists and the counts as the selection model has them.
  void ShowLists();
  void ShowZones();
  void SetStatistics();

  CListBox m_ZoneList;
  CListBox m_CompletionList;
  std::unique_ptr<CCompIntervalSelection> m_Selection;
};
