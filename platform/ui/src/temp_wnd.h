#pragma once
// The object FromHandle hands out for a window nobody attached to: of the control class that
// fits the window, so that code may use it as that control.
#include <memory>

#include "window_record.h"

namespace vorn::ui {

std::unique_ptr<CWnd> MakeTemporaryWnd(Kind kind);

}  // namespace vorn::ui
