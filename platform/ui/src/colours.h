#pragma once
// Controls get their colours from their parent (WM_CTLCOLOR...), which may hand the request
// back to the control (reflection). The layer asks when a control is attached, when its
// dialog opens and when it is invalidated, and gives the toolkit window what was answered.
#include "window_record.h"

namespace vorn::ui {

void RefreshColours(WindowRecord* record);
// The window and everything in it.
void RefreshColoursTree(WindowRecord* record);

}  // namespace vorn::ui
