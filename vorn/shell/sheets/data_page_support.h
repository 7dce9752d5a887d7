#pragma once
// What the data pages share: typed double edits shown blank for a missing value and read
// back as the no-value marker when blank, a refused commit shown with its focus, and the
// sheets' titles.
#include <vector>

#include "controls/typed_edit.h"
#include "controls/typed_static.h"
#include "model/dataentry/multicolumn_data.h"
#include "model/dataentry/page_commit.h"
#include "ui/propsheet.h"

class CVornCase;

namespace vorn::shell {

void ShowValue(CDoubleEdit& edit, double value, int decimals = -1);
// Shows or hides the page's control of the id, if it has one.
void ShowControl(CWnd& page, int id, bool on);
// The texts (and ticks) of a page's controls as the page filled them. The toolkit reports the
// filling as changes, some of them after the page's initialisation: a change that leaves every
// control as it was filled is none of the user's, and marks nothing modified.
class CFilledTexts {
 public:
  void Keep(CWnd& page);
  bool Changed(CWnd& page) const;

 private:
  struct CFilled {
    int id;
    CString text;
    UINT check;
  };
  std::vector<CFilled> m_controls;
};
// A calculated value, blank when there is none.
void ShowValue(CDoubleStatic& value, double v);
// The typed value; the no-value marker for a blank edit.
double ReadValue(CDoubleEdit& edit);
// What the edit gives as typed so far, with no message; the no-value marker while it gives none.
double ReadTypedValue(const CDoubleEdit& edit);
// Shows the refusal's message (when it has one) and moves the focus; FALSE for the caller to
// return.
BOOL ShowRefusal(CPropertyPage& page, const vorn::model::CPageCommit& result);
// How the open project shows times (elapsed days without a project).
vorn::model::CTimeAxis ProjectTimeAxis();
// "<sheet> - <case>".
CString DataSheetTitle(unsigned sheetNameId, const CVornCase& vornCase);

}  // namespace vorn::shell
