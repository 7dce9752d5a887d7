#pragma once
// Criteria as a user leaves them in the dialog, for the link to run: the rows, replacing the
// selection, with a filter option.
#include <vector>

#include "link/selection_criteria.h"

// The criteria a user leaves in the dialog, with its action and filter option.
class CTypedCriteria : public CWellSelectionCriteriaModel {
 public:
  CTypedCriteria(CDatabaseLink& link, std::vector<CString> rows, int option)
      : CWellSelectionCriteriaModel(link, CStringArray()), rows_(std::move(rows)), option_(option) {}
  int DoModal() override {
    CCriteriaList list;
    for (const CString& row : rows_) {
      CString name, value;
      SplitCriterion(row, name, value);
      list.Select(name, {value});
    }
    Accept(list);
    SetAction(kReplace);
    SetFilterOption(option_);
    return IDOK;
  }

 private:
  std::vector<CString> rows_;
  int option_;
};

