#pragma once
// The logic of the buttons: a check state kept while there is no window, and the radio group
// whose value is the index of its selected button.
#include <vector>

#include "controls/control.h"
#include "controls/control_window.h"
#include "core/wintypes.h"

class CButtonLogic : public CControl {
 public:
  CButtonLogic() = default;
  CButtonLogic(const CButtonLogic&) = delete;
  CButtonLogic& operator=(const CButtonLogic&) = delete;
  virtual ~CButtonLogic() = default;

  // The dialog attaches the window: a button of a dialog takes the remembered state.
  void Attach(IButtonWindow* window, BOOL parentIsDialog);
  // On close and destroy: the window's state is remembered.
  void OnCloseOrDestroy() { GetCheck(); }
  void Detach() { m_window = nullptr; }
  IButtonWindow* GetWindow() const { return m_window; }

  // The window's state, which is remembered; the remembered state without a window.
  virtual int GetCheck();
  // Remembers the state and sets it in the window when there is one.
  virtual void SetCheck(int state);
  int operator=(int state) {
    SetCheck(state);
    return state;
  }
  operator int() { return GetCheck(); }

 protected:
  explicit CButtonLogic(int initialState) : m_nCheck(initialState) {}

  IButtonWindow* m_window = nullptr;
  int m_nCheck = 0;
};

// A radio group seen as one control: the group runs from the attached button (normally the one
// with WS_GROUP) through the following siblings, up to the next window with WS_GROUP; its
// members are the radio buttons among them, numbered from 0. Other windows in the group are
// neither counted nor changed.
class CRadioGroupLogic : public CButtonLogic {
 public:
  CRadioGroupLogic() : CButtonLogic(-1) {}

  void Attach(IRadioGroupWindow* window, BOOL parentIsDialog);
  void Detach();

  // The number of the first checked member, or -1 (remembered).
  int GetCheck() override;
  // Checks member `index` and unchecks all others; an index that is no member's unchecks all.
  void SetCheck(int index) override;
  int GetCurSel() { return GetCheck(); }
  void SetCurSel(int index) { SetCheck(index); }
  using CButtonLogic::operator=;

  // The selected index into `index`; without a selection FALSE, after (with messages on) the
  // group has taken the focus and " A <name> must be selected!" was shown.
  BOOL ValidateAndGet(int& index);
  BOOL Validate() { return ValidateAndGet(m_nCheck); }

 private:
  IRadioGroupWindow* m_group = nullptr;
};

namespace kaldor {

// True for a window of class "BUTTON" (in any case) whose button type is a radio button.
bool IsRadioButton(const RadioSibling& window);
// The positions, in `siblings` (the attached button first), of the group's members.
std::vector<int> RadioGroupMembers(const std::vector<RadioSibling>& siblings);

}  // namespace kaldor
