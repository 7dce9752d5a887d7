#include "notify.h"

#include <wx/combobox.h>
#include <wx/textentry.h>

#include "message_context.h"

namespace vorn::ui {
namespace {

// A combo box's text changes when an item is chosen; only typing is an edit change.
bool TextFollowsSelection(WindowRecord* combo) {
  auto* items = dynamic_cast<wxItemContainer*>(combo->wx);
  wxTextEntry* entry = TextEntryOf(combo);
  if (!items || !entry) return false;
  const int selected = items->GetSelection();
  return selected != wxNOT_FOUND && items->GetString(static_cast<unsigned>(selected)) == entry->GetValue();
}

}  // namespace

std::vector<UINT> NotificationCodes(WindowRecord* control, const wxCommandEvent& event) {
  const wxEventType type = event.GetEventType();
  switch (control->kind) {
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::OwnerDrawButton:
      if (type == wxEVT_BUTTON || type == wxEVT_CHECKBOX || type == wxEVT_RADIOBUTTON) return {BN_CLICKED};
      return {};
    case Kind::Edit:
      if (type == wxEVT_TEXT) return {EN_UPDATE, EN_CHANGE};
      return {};
    case Kind::ComboBox:
    case Kind::ChoiceBox:
    case Kind::OwnerDrawCombo:
      if (type == wxEVT_TEXT) {
        if (TextFollowsSelection(control)) return {};
        return {CBN_EDITUPDATE, CBN_EDITCHANGE};
      }
      if (type == wxEVT_COMBOBOX || type == wxEVT_CHOICE) return {CBN_SELCHANGE};
      if (type == wxEVT_COMBOBOX_DROPDOWN) return {CBN_DROPDOWN};
      if (type == wxEVT_COMBOBOX_CLOSEUP) return {CBN_CLOSEUP};
      return {};
    case Kind::ListBox:
      if (type == wxEVT_LISTBOX) return {LBN_SELCHANGE};
      if (type == wxEVT_LISTBOX_DCLICK) return {LBN_DBLCLK};
      return {};
    default:
      return {};
  }
}

void NotifyFocus(WindowRecord* control, bool gained) {
  UINT code = 0;
  switch (control->kind) {
    case Kind::Edit:
      code = gained ? EN_SETFOCUS : EN_KILLFOCUS;
      break;
    case Kind::ComboBox:
    case Kind::ChoiceBox:
    case Kind::OwnerDrawCombo:
      code = gained ? CBN_SETFOCUS : CBN_KILLFOCUS;
      break;
    case Kind::ListBox:
      code = gained ? LBN_SETFOCUS : LBN_KILLFOCUS;
      break;
    default:
      return;
  }
  WindowRecord* parent = WinParent(control);
  if (!parent || !parent->permanent || parent->destroyNotified) return;
  const int id = CWnd::FromHandle(control->Handle())->GetDlgCtrlID();
  Deliver(parent->permanent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
          reinterpret_cast<LPARAM>(control->Handle()));
}

UINT ScrollCodeOf(wxEventType type) {
  if (type == wxEVT_SCROLL_TOP || type == wxEVT_SCROLLWIN_TOP) return SB_TOP;
  if (type == wxEVT_SCROLL_BOTTOM || type == wxEVT_SCROLLWIN_BOTTOM) return SB_BOTTOM;
  if (type == wxEVT_SCROLL_LINEUP || type == wxEVT_SCROLLWIN_LINEUP) return SB_LINEUP;
  if (type == wxEVT_SCROLL_LINEDOWN || type == wxEVT_SCROLLWIN_LINEDOWN) return SB_LINEDOWN;
  if (type == wxEVT_SCROLL_PAGEUP || type == wxEVT_SCROLLWIN_PAGEUP) return SB_PAGEUP;
  if (type == wxEVT_SCROLL_PAGEDOWN || type == wxEVT_SCROLLWIN_PAGEDOWN) return SB_PAGEDOWN;
  if (type == wxEVT_SCROLL_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBTRACK) return SB_THUMBTRACK;
  if (type == wxEVT_SCROLL_THUMBRELEASE || type == wxEVT_SCROLLWIN_THUMBRELEASE) return SB_THUMBPOSITION;
  return SB_ENDSCROLL;
}

}  // namespace vorn::ui
