#pragma once
// What the report windows share inside the library: its resources and a few window helpers.
#include "core/cstring.h"
#include "core/resources.h"

class CWnd;
class CFrameWnd;

namespace ploska {

// The library's own module (its menus, tool bar and texts).
HINSTANCE Resources();
// A text of the library's string table.
CString LibraryString(UINT id);
// The program's idle prompt for the status line.
CString IdlePrompt();
// The frame the window sits in (nullptr when none).
CFrameWnd* ParentFrameOf(const CWnd* window);
// The system's text for an error number.
CString SystemErrorText(int error);

}  // namespace ploska
