#pragma once
// The desktop clipboard's text. The system's text has CR LF line ends; on the clipboard lines
// end in LF, as the desktop's programs expect.
#include "core/cstring.h"

// FALSE when the clipboard cannot be opened; nothing is copied then.
BOOL SetClipboardText(const CString& text);
// Empty when the clipboard holds no text.
CString GetClipboardText();
