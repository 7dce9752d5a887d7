#pragma once
// What a dialog data exchange offers the typed controls. The window layer's exchange object
// is adapted to it (its DDX_Text, DDX_CBString and Fail).
#include "core/cstring.h"
#include "core/wintypes.h"

class IDataExchange {
 public:
  virtual ~IDataExchange() = default;
  // TRUE while the dialog's values are read from its controls; FALSE while they are shown.
  virtual BOOL IsSaving() const = 0;
  // While saving: the text of the edit (or combo box) with dialog id `controlId`, which also
  // becomes the control a failure returns the focus to.
  virtual void ExchangeEditText(int controlId, CString& text) = 0;
  virtual void ExchangeComboText(int controlId, CString& text) = 0;
  // Ends the exchange. The window layer's form throws; a form that returns leaves the check
  // to report FALSE.
  virtual void Fail() = 0;
};

// The exchange of a typed control and the dialog's variable, both ways: showing puts the
// value in the control; saving checks the entry and stores it, or fails the exchange and
// leaves the variable as it was.
template <class Control, class T>
void ExchangeTypedValue(IDataExchange& dx, Control& control, T& value) {
  if (dx.IsSaving())
    control.ValidateAndGet(value, &dx);
  else
    control.SetWindowText(value);
}
