// The radio group: the walk over the group's windows, its selected index and its check.
#include "check_messages.h"
#include "controls/button_logic.h"

namespace kaldor {

namespace {

constexpr DWORD kGroupStyle = 0x00020000;  // WS_GROUP
constexpr DWORD kButtonTypeMask = 0x000F;
constexpr DWORD kRadioButton = 0x0004;      // BS_RADIOBUTTON
constexpr DWORD kAutoRadioButton = 0x0009;  // BS_AUTORADIOBUTTON

}  // namespace

bool IsRadioButton(const RadioSibling& window) {
  const DWORD type = window.style & kButtonTypeMask;
  return window.className.CompareNoCase("BUTTON") == 0 && (type == kRadioButton || type == kAutoRadioButton);
}

std::vector<int> RadioGroupMembers(const std::vector<RadioSibling>& siblings) {
  std::vector<int> members;
  for (int i = 0; i < static_cast<int>(siblings.size()); ++i) {
    if (i > 0 && (siblings[i].style & kGroupStyle)) break;
    if (IsRadioButton(siblings[i])) members.push_back(i);
  }
  return members;
}

}  // namespace kaldor

void CRadioGroupLogic::Attach(IRadioGroupWindow* window, BOOL parentIsDialog) {
  m_group = window;
  CButtonLogic::Attach(window, parentIsDialog);
}

void CRadioGroupLogic::Detach() {
  m_group = nullptr;
  CButtonLogic::Detach();
}

int CRadioGroupLogic::GetCheck() {
  if (!m_group) return m_nCheck;
  const std::vector<RadioSibling> siblings = m_group->GetSiblings();
  const std::vector<int> members = kaldor::RadioGroupMembers(siblings);
  m_nCheck = -1;
  for (int number = 0; number < static_cast<int>(members.size()); ++number) {
    if (siblings[members[number]].check != 0) {
      m_nCheck = number;
      break;
    }
  }
  return m_nCheck;
}

void CRadioGroupLogic::SetCheck(int index) {
  m_nCheck = index;
  if (!m_group) return;
  const std::vector<int> members = kaldor::RadioGroupMembers(m_group->GetSiblings());
  for (int number = 0; number < static_cast<int>(members.size()); ++number)
    m_group->SetSiblingCheck(members[number], number == index ? 1 : 0);
}

BOOL CRadioGroupLogic::ValidateAndGet(int& index) {
  index = GetCheck();
  if (index >= 0) return TRUE;
  if (m_bDisplayErrMsg) {
    if (m_window) m_window->SetFocus();
    kaldor::ShowCheckMessage(m_strControlName, kaldor::NoSelectionMessage(m_strControlName));
  }
  return FALSE;
}
