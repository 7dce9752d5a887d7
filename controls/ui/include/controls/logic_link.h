#pragma once
// How a window class of the controls reaches its logic object: the logic is attached with the
// window's adapter when the window is subclassed, keeps the window's text when it closes and
// lets go when it is destroyed. The logic is a base of the most derived class, which goes
// first: its destructor releases the link, and nothing reaches the logic after.
#include "controls/window_adapters.h"

namespace kaldor {

template <class Logic>
class TLogicLink {
 public:
  explicit TLogicLink(Logic& logic) : m_logic(&logic) {}

  template <class Window>
  void Attach(Window* window, const CWnd& control) {
    if (m_logic) m_logic->Attach(window, ParentIsDialog(control));
  }
  // WM_CLOSE: the window's state is remembered.
  void Close() {
    if (m_logic) m_logic->OnCloseOrDestroy();
  }
  // WM_DESTROY: remembered, then the window is gone.
  void Destroy() {
    Close();
    if (m_logic) m_logic->Detach();
  }
  void Release() {
    if (m_logic) m_logic->Detach();
    m_logic = nullptr;
  }
  Logic* get() const { return m_logic; }

 private:
  Logic* m_logic;
};

}  // namespace kaldor
