#pragma once
// What the typed-control tests share: reading a window's own text, typing into a control as
// WM_CHAR messages, and running a modal dialog or sheet under a driver.
#include <gtest/gtest.h>

#include "ui/wnd.h"
#include "ui_test_support.h"

namespace kaldor::test {

// The window's text, not the text a control object remembers.
inline CString TextOf(const CWnd& window) {
  CString text;
  window.CWnd::GetWindowText(text);
  return text;
}

inline void Type(CWnd& edit, const char* keys) {
  for (const char* key = keys; *key; ++key) edit.SendMessage(WM_CHAR, static_cast<WPARAM>(*key), MAKELPARAM(1, 0));
}

// Runs the dialog (or sheet) with the driver's steps; its result.
template <class Modal>
INT_PTR RunModal(vorn::ui::test::ModalDriver& driver, Modal& modal) {
  driver.Start();
  const INT_PTR result = modal.DoModal();
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(driver.Finished());
  return result;
}

}  // namespace kaldor::test
