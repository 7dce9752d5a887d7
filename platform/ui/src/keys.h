#pragma once
// Keys of the toolkit as the system's key messages carry them.
#include <wx/event.h>

#include "ui/winuser.h"

namespace vorn::ui {

// The virtual key of a key event; 0 for keys the system has no code for.
UINT VirtualKeyOf(const wxKeyEvent& event);
// The character a character event types (control codes for Ctrl+letter); -1 for none.
int CharCodeOf(const wxKeyEvent& event);
// Whether the key types a character (its character event follows).
bool ProducesChar(const wxKeyEvent& event);
// The toolkit key of a virtual key, for GetKeyState; WXK_NONE when there is none.
int ToolkitKeyOf(UINT virtualKey);

}  // namespace vorn::ui
