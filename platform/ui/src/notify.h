#pragma once
// Notifications of controls to their parent, dialog keys and command updates.
#include <vector>

#include <wx/event.h>

#include "window_record.h"

namespace vorn::ui {

// The codes a control's toolkit event stands for, in the order the parent hears them; none
// for the toolkit's echo of a change made by the program.
std::vector<UINT> NotificationCodes(WindowRecord* control, const wxCommandEvent& event);
// EN_SETFOCUS, CBN_KILLFOCUS ... to the control's parent.
void NotifyFocus(WindowRecord* control, bool gained);
UINT ScrollCodeOf(wxEventType type);

// Enter, Escape and PreTranslateMessage for a top-level window; true when the key was used.
bool HandleDialogKey(wxWindow* top, wxKeyEvent& event);
// Updates a menu item or tool-bar button through the window's command route.
void UpdateCommandUI(CWnd& target, wxUpdateUIEvent& event);

}  // namespace vorn::ui
