#pragma once
// The well selection criteria dialog: a cross reference, some of its values, collected in the
// criteria list (values of one cross reference are alternatives, different ones must all
// hold); what the result does to the current selection and, with interval tables, which
// identifiers count.
#include <vector>

#include "core/collections.h"
#include "link/selection_criteria.h"
#include "ui/controls.h"
#include "ui/dialog.h"

class CDatabaseLink;

class CWellSelectionCriteria : public CDialog {
 public:
  enum { IDD = 161 };
  // The criteria rows are read at start and rewritten on OK.
  CWellSelectionCriteria(CDatabaseLink* link, CStringArray* criteria, CWnd* parent);

  CString m_strXRefName;
  CDatabaseLink* m_pDatabaseLink;
  int m_nCriteriaAction = IWellSelectionCriteria::kReplace;
  int m_nFilterOption = IWellSelectionCriteria::kCompletionsOnly;
  CStringArray* m_pCriteria;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelChangeCrossReference();
  void OnSelectCriteria();
  void OnRemoveCriteria();
  void OnRemoveAllCriteria();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowCriteria();
  CListBox& ListAt(int id);

  CCriteriaList m_List;
};

// The dialog as the link drives it.
class CWellSelectionCriteriaRun : public CWellSelectionCriteriaModel {
 public:
  CWellSelectionCriteriaRun(CDatabaseLink& link, const CStringArray& criteria, CWnd* parent)
      : CWellSelectionCriteriaModel(link, criteria), m_pParent(parent) {}
  int DoModal() override;

 private:
  CWnd* m_pParent;
};
