// Buttons, check boxes, radio buttons and group boxes.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/toplevel.h>

#include "radio_groups.h"
#include "standard_proc.h"

namespace vorn::ui {
namespace {

int CheckOf(WindowRecord* record) {
  if (record->kind == Kind::CheckBox) {
    switch (static_cast<wxCheckBox*>(record->wx)->Get3StateValue()) {
      case wxCHK_CHECKED:
        return BST_CHECKED;
      case wxCHK_UNDETERMINED:
        return BST_INDETERMINATE;
      default:
        return BST_UNCHECKED;
    }
  }
  if (record->kind == Kind::RadioButton) return static_cast<wxRadioButton*>(record->wx)->GetValue() ? 1 : 0;
  return 0;
}

void SetCheckOf(WindowRecord* record, int check) {
  if (record->kind == Kind::CheckBox) {
    auto* box = static_cast<wxCheckBox*>(record->wx);
    if (check == BST_INDETERMINATE && box->Is3State()) box->Set3StateValue(wxCHK_UNDETERMINED);
    else box->SetValue(check != 0);
  } else if (record->kind == Kind::RadioButton) {
    if (check) static_cast<wxRadioButton*>(record->wx)->SetValue(true);
    else UncheckRadio(record);
  }
}

bool IsDefault(WindowRecord* record) {
  auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(record->wx));
  return top && top->GetDefaultItem() == record->wx;
}

// What a click of the user does: change the state, then tell the parent.
void Click(WindowRecord* record) {
  wxWindow* wx = record->wx;
  if (!wx->IsEnabled()) return;
  wxEventType type = wxEVT_BUTTON;
  if (record->kind == Kind::CheckBox) {
    auto* box = static_cast<wxCheckBox*>(wx);
    box->SetValue(!box->GetValue());
    type = wxEVT_CHECKBOX;
  } else if (record->kind == Kind::RadioButton) {
    static_cast<wxRadioButton*>(wx)->SetValue(true);
    type = wxEVT_RADIOBUTTON;
  } else if (record->kind == Kind::GroupBox) {
    return;
  }
  wxCommandEvent event(type, wx->GetId());
  event.SetEventObject(wx);
  event.SetInt(CheckOf(record));
  wx->ProcessWindowEvent(event);
}

}  // namespace

bool ButtonProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  result = 0;
  switch (message) {
    case BM_GETCHECK:
      result = CheckOf(record);
      return true;
    case BM_SETCHECK:
      SetCheckOf(record, static_cast<int>(wParam));
      return true;
    case BM_GETSTATE:
      result = CheckOf(record) | (record->wx->HasFocus() ? 0x0008 : 0);
      return true;
    case BM_SETSTATE:
      return true;
    case BM_SETSTYLE:
      if ((wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        if (auto* button = dynamic_cast<wxButton*>(record->wx)) button->SetDefault();
      }
      return true;
    case BM_CLICK:
      Click(record);
      return true;
    case WM_GETDLGCODE:
      result = DLGC_BUTTON | (record->kind == Kind::RadioButton ? DLGC_RADIOBUTTON : 0) |
               (IsDefault(record) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
      return true;
    default:
      return false;
  }
}

}  // namespace vorn::ui
