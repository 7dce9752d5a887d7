#pragma once
// What the two identifier selection dialogs share: the identifiers offered and the caller's
// selection, the identifier rule, the link, and the sort buttons the rule allows.
#include "engine/db_key_id.h"
#include "ui/dialog.h"

class CDatabaseLink;
class CIdentifierDescription;

class CIdentifierSelectionDlg : public CDialog {
 public:
  // The offered identifiers must stay unchanged while the dialog runs; the selection is read at
  // start and replaced on OK.
  void SetEntityIdList(CDBKeyIDArray* offered, CDBKeyIDArray* selected) {
    m_pEntityIdList = offered;
    m_pSelectedIdList = selected;
  }
  void SetIdentifierDescription(const CIdentifierDescription* description) { m_pIdentifierDescription = description; }
  void SetDatabaseLink(CDatabaseLink* link) { m_pDatabaseLink = link; }

 protected:
  CIdentifierSelectionDlg(UINT id, CWnd* parent) : CDialog(id, parent) {}
  // The first order on, the orders the rule has no part for off, the hint in blue.
  void InitSortButtons();

  // The commands both dialogs have.
  virtual void OnSelectAll() = 0;
  virtual void OnDeselectAll() = 0;
  virtual void SortBy(int order) = 0;
  virtual void OnSelectionCriteria() = 0;
  virtual void OnOpenGroupFile() = 0;
  virtual void OnSaveGroupFile() = 0;
  void OnFirstID() { SortBy(1); }
  void OnSecondID() { SortBy(2); }
  void OnThirdID() { SortBy(3); }
  DECLARE_MESSAGE_MAP()

 protected:

  CDBKeyIDArray* m_pEntityIdList = nullptr;
  CDBKeyIDArray* m_pSelectedIdList = nullptr;
  const CIdentifierDescription* m_pIdentifierDescription = nullptr;
  CDatabaseLink* m_pDatabaseLink = nullptr;
};
