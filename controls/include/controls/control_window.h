#pragma once
// The windows of the controls as their logic sees them. The window classes implement these
// while a window exists and hand them to the logic when the dialog attaches the control; the
// logic is given none while there is no window, and then works on what it remembers.
#include <vector>

#include "core/cstring.h"
#include "core/wintypes.h"

// A control window with a text: an edit, a static or a combo box.
class IControlWindow {
 public:
  virtual ~IControlWindow() = default;
  virtual CString GetText() const = 0;
  virtual void SetText(const CString& text) = 0;
  virtual int GetDlgCtrlID() const = 0;
  virtual void SetFocus() = 0;
};

// An edit window: its selection runs from `start` to `end` (end -1: to the end of the text).
class IEditWindow : public IControlWindow {
 public:
  virtual void GetSel(int& start, int& end) const = 0;
  virtual void SetSel(int start, int end) = 0;
};

// A combo box window: the text of its edit field and its list.
class IComboWindow : public IControlWindow {
 public:
  virtual int GetCount() const = 0;
  // The item's text; called for 0 to GetCount() - 1 only.
  virtual CString GetItemText(int index) const = 0;
  virtual void* GetItemData(int index) const = 0;
  virtual void SetItemData(int index, void* data) = 0;
  // The new item's index, or -1 when the list refused it.
  virtual int AddItem(const CString& text) = 0;
  // The selected index, or -1.
  virtual int GetCurSel() const = 0;
  // Selects the item (-1: none); the list's answer: the index, or -1 when it is not an item.
  virtual int SetCurSel(int index) = 0;
};

// A push button, check box or radio button.
class IButtonWindow {
 public:
  virtual ~IButtonWindow() = default;
  virtual int GetCheck() const = 0;
  virtual void SetCheck(int state) = 0;
  virtual void SetFocus() = 0;
};

// One window of a dialog as the walk of a radio group sees it.
struct RadioSibling {
  CString className;  // "BUTTON" for buttons, in any case
  DWORD style = 0;    // window style: WS_GROUP and the button type in the low four bits
  int check = 0;      // the button's check state
};

// The first button of a radio group, which also sees the windows after it.
class IRadioGroupWindow : public IButtonWindow {
 public:
  // The attached button first, then each following sibling window in window order.
  virtual std::vector<RadioSibling> GetSiblings() const = 0;
  // Sets the check state of sibling `index` of that list.
  virtual void SetSiblingCheck(int index, int state) = 0;
};
