#include "temp_wnd.h"

#include "ui/controls.h"
#include "ui/dialog.h"

namespace vorn::ui {

std::unique_ptr<CWnd> MakeTemporaryWnd(Kind kind) {
  switch (kind) {
    case Kind::Edit:
    case Kind::ComboEdit:
      return std::make_unique<CEdit>();
    case Kind::Static:
      return std::make_unique<CStatic>();
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::OwnerDrawButton:
    case Kind::GroupBox:
      return std::make_unique<CButton>();
    case Kind::ListBox:
      return std::make_unique<CListBox>();
    case Kind::ComboBox:
    case Kind::ChoiceBox:
    case Kind::OwnerDrawCombo:
      return std::make_unique<CComboBox>();
    case Kind::ScrollBar:
      return std::make_unique<CScrollBar>();
    case Kind::Dialog:
      return std::make_unique<CDialog>();
    default:
      return std::make_unique<CWnd>();
  }
}

}  // namespace vorn::ui
