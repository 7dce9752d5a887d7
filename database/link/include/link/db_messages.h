#pragma once
// The link's messages: texts of the library's string table with a detail after them, and the
// family's beep.
#include "core/cstring.h"

class CResourceMessage {
 public:
  CResourceMessage() = default;
  // Shows the message at once when `show` is set; otherwise only keeps the id.
  CResourceMessage(UINT id, UINT type, BOOL show, const CString& detail);

  void SetMessageId(UINT id) { m_nMessageId = id; }
  // Shows the text of the id (0: the one kept) with the detail appended as it is, in a box of
  // the type; the button chosen. A text the table lacks is reported and answers IDCANCEL.
  int Show(UINT id, UINT type, const CString& detail);

 private:
  UINT m_nMessageId = 0;
};

// The system's simple beep.
void ZEBMessageBeep();
