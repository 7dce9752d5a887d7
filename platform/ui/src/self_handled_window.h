#pragma once
// A toolkit window of the layer's own that gives some messages their standard handling itself
// (its painting, its text), so that a handler's Default() reaches it at once.
#include "ui/winuser.h"

namespace vorn::ui {

class SelfHandledWindow {
 public:
  virtual ~SelfHandledWindow() = default;
  // False when the message is not one the window handles.
  virtual bool HandleMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};

}  // namespace vorn::ui
