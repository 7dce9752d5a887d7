#pragma once
// The window a message box shown now belongs to (CWnd::MessageBox names it).
#include "ui/winuser.h"

namespace vorn::ui {

HWND MessageOwner();
class CMessageOwnerScope {
 public:
  explicit CMessageOwnerScope(HWND owner);
  ~CMessageOwnerScope();
  CMessageOwnerScope(const CMessageOwnerScope&) = delete;
  CMessageOwnerScope& operator=(const CMessageOwnerScope&) = delete;

 private:
  HWND previous_;
};

}  // namespace vorn::ui
