// Combo boxes: drop-downs with an edit field, drop-down lists and owner-drawn ones. An
// owner-drawn combo box without CBS_HASSTRINGS keeps each item's value instead of a text.
#include <algorithm>
#include <cstring>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textentry.h>

#include "standard_proc.h"
#include "text_convert.h"
#include "widgets.h"

namespace vorn::ui {
namespace {

wxItemContainer* ItemsOf(WindowRecord* record) {
  switch (record->kind) {
    case Kind::ComboBox:
      return static_cast<wxComboBox*>(record->wx);
    case Kind::ChoiceBox:
      return static_cast<wxChoice*>(record->wx);
    case Kind::OwnerDrawCombo:
      return static_cast<wxOwnerDrawnComboBox*>(record->wx);
    default:
      return nullptr;
  }
}

bool HasStrings(WindowRecord* record) {
  return record->kind != Kind::OwnerDrawCombo || (StyleOf(record) & CBS_HASSTRINGS);
}

bool IsSorted(WindowRecord* record) { return (StyleOf(record) & CBS_SORT) && !record->wx->HasFlag(wxCB_SORT); }

int Count(wxItemContainer* items) { return static_cast<int>(items->GetCount()); }

CString TextAt(wxItemContainer* items, int index) { return FromWx(items->GetString(static_cast<unsigned>(index))); }

ULONG_PTR DataAt(wxItemContainer* items, int index) {
  return reinterpret_cast<ULONG_PTR>(items->GetClientData(static_cast<unsigned>(index)));
}

int Insert(WindowRecord* record, wxItemContainer* items, int index, LPARAM lParam) {
  const bool strings = HasStrings(record);
  const wxString text = strings ? ToWx(reinterpret_cast<const char*>(lParam)) : wxString();
  void* data = strings ? nullptr : reinterpret_cast<void*>(lParam);
  if (index < 0 && IsSorted(record) && strings) {
    const CString key(reinterpret_cast<const char*>(lParam));
    index = 0;
    while (index < Count(items) && TextAt(items, index).CompareNoCase(key) <= 0) ++index;
  }
  if (index < 0 || index >= Count(items)) return items->Append(text, data);
  return items->Insert(text, static_cast<unsigned>(index), data);
}

void SetSelection(WindowRecord* record, wxItemContainer* items, int index) {
  items->SetSelection(index);
  if (index < 0) {
    if (wxTextEntry* entry = TextEntryOf(record)) entry->ChangeValue(wxString());
  }
}

int Find(WindowRecord* record, wxItemContainer* items, int start, LPARAM lParam, bool exact) {
  if (!HasStrings(record)) {
    for (int i = 0; i < Count(items); ++i) {
      if (DataAt(items, i) == static_cast<ULONG_PTR>(lParam)) return i;
    }
    return CB_ERR;
  }
  return FindItem(Count(items), start, exact, reinterpret_cast<const char*>(lParam),
                  [items](int i) { return TextAt(items, i); });
}

CString SelectedText(WindowRecord* record, wxItemContainer* items) {
  if (wxTextEntry* entry = TextEntryOf(record)) return FromWx(entry->GetValue());
  const int selected = items->GetSelection();
  return selected >= 0 ? TextAt(items, selected) : CString();
}

}  // namespace

bool ComboProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  wxItemContainer* items = ItemsOf(record);
  if (!items) return false;
  const int index = static_cast<int>(wParam);
  const bool valid = index >= 0 && index < Count(items);
  wxTextEntry* entry = TextEntryOf(record);
  result = CB_OKAY;
  switch (message) {
    case CB_ADDSTRING:
      result = Insert(record, items, -1, lParam);
      return true;
    case CB_INSERTSTRING:
      result = Insert(record, items, index, lParam);
      return true;
    case CB_DELETESTRING:
      if (!valid) {
        result = CB_ERR;
        return true;
      }
      items->Delete(static_cast<unsigned>(index));
      result = Count(items);
      return true;
    case CB_RESETCONTENT:
      items->Clear();
      return true;
    case CB_GETCOUNT:
      result = Count(items);
      return true;
    case CB_GETCURSEL:
      result = items->GetSelection();
      return true;
    case CB_SETCURSEL:
      SetSelection(record, items, valid ? index : -1);
      result = valid ? index : CB_ERR;
      return true;
    case CB_GETLBTEXT:
      if (!valid) {
        result = CB_ERR;
      } else if (!HasStrings(record)) {
        const ULONG_PTR data = DataAt(items, index);
        if (lParam) std::memcpy(reinterpret_cast<void*>(lParam), &data, sizeof data);
        result = sizeof data;
      } else {
        const CString text = TextAt(items, index);
        result = CopyToBuffer(text, reinterpret_cast<char*>(lParam), text.GetLength() + 1);
      }
      return true;
    case CB_GETLBTEXTLEN:
      result = !valid ? CB_ERR : HasStrings(record) ? TextAt(items, index).GetLength() : sizeof(ULONG_PTR);
      return true;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
      result = Find(record, items, index, lParam, message == CB_FINDSTRINGEXACT);
      return true;
    case CB_SELECTSTRING: {
      const int found = Find(record, items, index, lParam, false);
      if (found >= 0) SetSelection(record, items, found);
      result = found;
      return true;
    }
    case CB_GETITEMDATA:
      result = valid ? static_cast<LRESULT>(DataAt(items, index)) : CB_ERR;
      return true;
    case CB_SETITEMDATA:
      if (valid) items->SetClientData(static_cast<unsigned>(index), reinterpret_cast<void*>(lParam));
      result = valid ? CB_OKAY : CB_ERR;
      return true;
    case CB_SHOWDROPDOWN:
      if (auto* combo = dynamic_cast<wxComboBox*>(record->wx)) {
        if (wParam) combo->Popup();
        else combo->Dismiss();
      } else if (auto* drawn = dynamic_cast<wxOwnerDrawnComboBox*>(record->wx)) {
        if (wParam) drawn->Popup();
        else drawn->Dismiss();
      }
      result = TRUE;
      return true;
    case CB_GETDROPPEDSTATE:
      result = 0;
      return true;
    case CB_LIMITTEXT:
      if (entry) entry->SetMaxLength(static_cast<unsigned long>(wParam));
      result = TRUE;
      return true;
    case CB_GETEDITSEL:
    case CB_SETEDITSEL:
      if (!entry || !record->editPart) {
        result = CB_ERR;
        return true;
      }
      if (message == CB_SETEDITSEL) {
        return EditProc(record->editPart.get(), EM_SETSEL, LOWORD(static_cast<std::uintptr_t>(lParam)),
                        static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))), result);
      }
      return EditProc(record->editPart.get(), EM_GETSEL, wParam, lParam, result);
    case CB_SETITEMHEIGHT:
      if (auto* drawn = dynamic_cast<VornOwnerDrawCombo*>(record->wx)) drawn->SetItemHeight(static_cast<int>(lParam));
      return true;
    case CB_GETITEMHEIGHT:
      if (auto* drawn = dynamic_cast<VornOwnerDrawCombo*>(record->wx)) result = drawn->ItemHeight();
      else result = record->wx->GetCharHeight() + 2;
      return true;
    case WM_SETTEXT:
      if (entry) entry->ChangeValue(ToWx(reinterpret_cast<const char*>(lParam)));
      result = entry ? TRUE : CB_ERR;
      return true;
    case WM_GETTEXT:
      result = CopyToBuffer(SelectedText(record, items), reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
      return true;
    case WM_GETTEXTLENGTH:
      result = SelectedText(record, items).GetLength();
      return true;
    case WM_GETDLGCODE:
      result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return true;
    default:
      return false;
  }
}

}  // namespace vorn::ui
