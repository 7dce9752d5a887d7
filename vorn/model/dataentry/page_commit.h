#pragma once
// What a page's commit answers: done, or refused with the message to show and the control
// that takes the focus. A refused commit has changed nothing.
#include "core/cstring.h"

class CVornCase;

namespace vorn::model {

struct CPageCommit {
  bool committed = true;
  CString message;
  int focusId = 0;

  static CPageCommit Done() { return {}; }
  static CPageCommit Refused(const CString& message, int focusId = 0) { return {false, message, focusId}; }
};

// After a write: the case marked modified and its plots and reports told.
void NoteCaseEdited(CVornCase& vornCase);

}  // namespace vorn::model
