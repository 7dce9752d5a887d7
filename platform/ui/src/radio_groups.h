#pragma once
// The toolkit keeps one radio button of a group checked at all times; the system's dialogs
// start with none checked and may uncheck them all. A hidden extra member of each group of a
// template takes the check when no visible button should have it. (A group made with
// CWnd::Create has none, so its last check cannot be taken away.)
#include "window_record.h"

namespace vorn::ui {

// The hidden member for the radio group that is the last one of the parent so far.
void AddRadioSentinel(wxWindow* parent);
bool IsRadioSentinel(wxWindow* window);
void UncheckRadio(WindowRecord* radio);
// Gives the last group of every parent in the window its hidden member and leaves every
// group unchecked, as a new dialog of the system starts.
void FinishRadioGroups(wxWindow* top);

}  // namespace vorn::ui
