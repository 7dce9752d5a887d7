// Style bits: read from what the toolkit window is, plus the bits kept for it that the
// toolkit has no flag for; changes go to the toolkit where it can make them.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "ui/wnd.h"
#include "widgets.h"
#include "window_record.h"

using vorn::ui::FromHwnd;
using vorn::ui::Kind;
using vorn::ui::WindowRecord;

namespace vorn::ui {
namespace {

DWORD FrameStyle(wxWindow* w) {
  DWORD style = 0;
  if (!w->IsTopLevel()) style |= WS_CHILD;
  else style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
  if (w->HasFlag(wxRESIZE_BORDER) && w->IsTopLevel()) style |= WS_THICKFRAME;
  if (w->HasFlag(wxVSCROLL)) style |= WS_VSCROLL;
  if (w->HasFlag(wxHSCROLL)) style |= WS_HSCROLL;
  if (w->HasFlag(wxBORDER_SIMPLE)) style |= WS_BORDER;
  if (w->IsShown()) style |= WS_VISIBLE;
  if (!w->IsThisEnabled()) style |= WS_DISABLED;
  return style;
}

DWORD KindStyle(WindowRecord* record) {
  wxWindow* w = record->wx;
  switch (record->kind) {
    case Kind::Dialog:
      return DS_MODALFRAME;
    case Kind::Button: {
      auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(w));
      return WS_TABSTOP | (top && top->GetDefaultItem() == w ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    }
    case Kind::CheckBox:
      return WS_TABSTOP | (w->HasFlag(wxCHK_3STATE) ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
    case Kind::RadioButton:
      return BS_AUTORADIOBUTTON | (w->HasFlag(wxRB_GROUP) ? WS_GROUP | WS_TABSTOP : 0);
    case Kind::OwnerDrawButton:
      return WS_TABSTOP | BS_OWNERDRAW;
    case Kind::GroupBox:
      return BS_GROUPBOX;
    case Kind::Static:
      if (w->HasFlag(wxALIGN_RIGHT)) return SS_RIGHT;
      if (w->HasFlag(wxALIGN_CENTRE_HORIZONTAL)) return SS_CENTER;
      return SS_LEFT;
    case Kind::Edit: {
      auto* text = static_cast<wxTextCtrl*>(w);
      DWORD style = WS_TABSTOP;
      if (text->IsMultiLine()) style |= ES_MULTILINE | ES_AUTOVSCROLL;
      if (!text->IsMultiLine() || w->HasFlag(wxHSCROLL)) style |= ES_AUTOHSCROLL;
      if (!text->IsEditable()) style |= ES_READONLY;
      if (w->HasFlag(wxTE_PASSWORD)) style |= ES_PASSWORD;
      if (w->HasFlag(wxTE_RIGHT)) style |= ES_RIGHT;
      else if (w->HasFlag(wxTE_CENTRE)) style |= ES_CENTER;
      if (text->IsMultiLine() && w->HasFlag(wxTE_PROCESS_ENTER)) style |= ES_WANTRETURN;
      return style;
    }
    case Kind::ComboEdit:
      return ES_AUTOHSCROLL;
    case Kind::ComboBox:
      return WS_TABSTOP | CBS_AUTOHSCROLL | (w->HasFlag(wxCB_SIMPLE) ? CBS_SIMPLE : CBS_DROPDOWN) |
             (w->HasFlag(wxCB_SORT) ? CBS_SORT : 0);
    case Kind::ChoiceBox:
      return WS_TABSTOP | CBS_DROPDOWNLIST | (w->HasFlag(wxCB_SORT) ? CBS_SORT : 0);
    case Kind::OwnerDrawCombo: {
      DWORD style = WS_TABSTOP | (w->HasFlag(wxCB_READONLY) ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
      if (auto* drawn = dynamic_cast<VornOwnerDrawCombo*>(w)) style |= drawn->WinStyle();
      return style;
    }
    case Kind::ListBox:
      return WS_TABSTOP | static_cast<VornListBox*>(w)->WinStyle();
    case Kind::ScrollBar:
      return static_cast<wxScrollBar*>(w)->IsVertical() ? SBS_VERT : SBS_HORZ;
    default:
      return 0;
  }
}

// What ModifyStyle can change on the toolkit window itself.
void ApplyToToolkit(WindowRecord* record, DWORD removed, DWORD added) {
  wxWindow* w = record->wx;
  if (added & WS_VISIBLE) w->Show();
  if (removed & WS_VISIBLE) w->Hide();
  if (added & WS_DISABLED) w->Disable();
  if (removed & WS_DISABLED) w->Enable();
  if (record->kind == Kind::Edit || record->kind == Kind::ComboEdit) {
    if (wxTextEntry* entry = TextEntryOf(record)) {
      if (added & ES_READONLY) entry->SetEditable(false);
      if (removed & ES_READONLY) entry->SetEditable(true);
    }
  }
  if (record->kind == Kind::ListBox) {
    auto* list = static_cast<VornListBox*>(w);
    list->SetWinStyle((list->WinStyle() & ~removed) | added);
  }
  if (record->kind == Kind::Button && (added & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
    static_cast<wxButton*>(w)->SetDefault();
  }
}

// Bits the toolkit window reports itself, which are never kept as added or removed.
constexpr DWORD kLiveBits = WS_VISIBLE | WS_DISABLED;

}  // namespace

DWORD StyleOf(WindowRecord* record) {
  if (record->IsEditPart()) return (KindStyle(record) | WS_CHILD | WS_VISIBLE | record->styleAdded) & ~record->styleRemoved;
  const DWORD derived = FrameStyle(record->wx) | KindStyle(record);
  return (derived | record->styleAdded) & ~record->styleRemoved;
}

}  // namespace vorn::ui

DWORD CWnd::GetStyle() const {
  WindowRecord* record = FromHwnd(m_hWnd);
  return record ? vorn::ui::StyleOf(record) : m_kept.style;
}

DWORD CWnd::GetExStyle() const {
  WindowRecord* record = FromHwnd(m_hWnd);
  return record ? record->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
  const DWORD before = GetStyle();
  const DWORD after = (before & ~dwRemove) | dwAdd;
  if (after == before) return FALSE;
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) {
    m_kept.style = after;
    return TRUE;
  }
  vorn::ui::ApplyToToolkit(record, dwRemove & before, dwAdd & ~before);
  const DWORD kept = ~vorn::ui::kLiveBits;
  record->styleAdded = ((record->styleAdded & ~dwRemove) | dwAdd) & kept;
  record->styleRemoved = ((record->styleRemoved & ~dwAdd) | dwRemove) & kept;
  if (record->kind == Kind::ListBox) {
    // The list keeps its own kind bits; only the frame bits stay on the record.
    record->styleAdded &= 0xFFFF0000;
    record->styleRemoved &= 0xFFFF0000;
  }
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT) {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return FALSE;
  const DWORD before = record->exStyle;
  record->exStyle = (before & ~dwRemove) | dwAdd;
  return record->exStyle != before;
}

CString CWnd::GetClassName() const {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return CString();
  if (!record->className.IsEmpty()) return record->className;
  switch (record->kind) {
    case Kind::Dialog:
      return "#32770";
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::OwnerDrawButton:
    case Kind::GroupBox:
      return "Button";
    case Kind::Static:
      return "Static";
    case Kind::Edit:
    case Kind::ComboEdit:
      return "Edit";
    case Kind::ComboBox:
    case Kind::ChoiceBox:
    case Kind::OwnerDrawCombo:
      return "ComboBox";
    case Kind::ListBox:
      return "ListBox";
    case Kind::ScrollBar:
      return "ScrollBar";
    case Kind::Notebook:
      return "SysTabControl32";
    case Kind::ToolBar:
      return "ToolbarWindow32";
    default:
      return "VornWindow";
  }
}
