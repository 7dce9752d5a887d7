// The buttons' check state kept across the window's life.
#include "controls/button_logic.h"

void CButtonLogic::Attach(IButtonWindow* window, BOOL parentIsDialog) {
  m_window = window;
  if (window && parentIsDialog) SetCheck(m_nCheck);
}

int CButtonLogic::GetCheck() {
  if (m_window) m_nCheck = m_window->GetCheck();
  return m_nCheck;
}

void CButtonLogic::SetCheck(int state) {
  m_nCheck = state;
  if (m_window) m_window->SetCheck(state);
}
