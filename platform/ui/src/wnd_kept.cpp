// What a window object keeps while it has no window: set values go into the next window it
// is attached to; the window's values come back before the window is destroyed.
#include <string>

#include "standard_proc.h"
#include "ui/wnd.h"
#include "window_record.h"

using vorn::ui::Kind;
using vorn::ui::StandardProc;
using vorn::ui::WindowRecord;

namespace {

bool IsList(WindowRecord* record) { return record->kind == Kind::ListBox; }
bool IsCombo(WindowRecord* record) {
  return record->kind == Kind::ComboBox || record->kind == Kind::ChoiceBox || record->kind == Kind::OwnerDrawCombo;
}
bool IsCheckable(WindowRecord* record) {
  return record->kind == Kind::CheckBox || record->kind == Kind::RadioButton;
}

CString WindowText(WindowRecord* record) {
  const auto length = static_cast<int>(StandardProc(record, WM_GETTEXTLENGTH, 0, 0));
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  const auto copied =
      static_cast<int>(StandardProc(record, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data())));
  return CString(buffer.data(), copied);
}

// The index of the checked radio button of the group this button starts; -1 for none.
int GroupIndex(CWnd* first) {
  int index = 0;
  for (CWnd* member = first; member;) {
    if (member->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) {
      if (member->SendMessage(BM_GETCHECK)) return index;
      ++index;
    }
    member = member->GetWindow(GW_HWNDNEXT);
    if (member && (member->GetStyle() & WS_GROUP)) break;
  }
  return -1;
}

}  // namespace

void CWnd::PushKeptValue() {
  WindowRecord* record = vorn::ui::FromHwnd(m_hWnd);
  if (!record) return;
  CWindowlessValue& kept = m_kept;
  if (kept.textSet) StandardProc(record, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kept.text.GetString()));
  if (kept.checkSet && IsCheckable(record)) StandardProc(record, BM_SETCHECK, static_cast<WPARAM>(kept.check), 0);
  if (kept.curSelSet && (IsList(record) || IsCombo(record))) {
    StandardProc(record, IsList(record) ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(kept.curSel), 0);
  }
  if (kept.selectionSet && IsList(record)) {
    StandardProc(record, LB_SETSEL, FALSE, -1);
    for (int index : kept.selection) StandardProc(record, LB_SETSEL, TRUE, index);
  }
  kept.textSet = kept.checkSet = kept.curSelSet = kept.selectionSet = false;
}

void CWnd::CaptureKeptValue() {
  WindowRecord* record = vorn::ui::FromHwnd(m_hWnd);
  if (!record) return;
  CWindowlessValue& kept = m_kept;
  kept.text = WindowText(record);
  kept.dlgCtrlId = GetDlgCtrlID();
  kept.style = GetStyle();
  if (IsCheckable(record)) kept.check = static_cast<int>(StandardProc(record, BM_GETCHECK, 0, 0));
  if (record->kind == Kind::RadioButton && (GetStyle() & WS_GROUP)) kept.curSel = GroupIndex(this);
  if (IsCombo(record)) kept.curSel = static_cast<int>(StandardProc(record, CB_GETCURSEL, 0, 0));
  if (IsList(record)) {
    const bool multiple = (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    kept.selection.clear();
    if (multiple) {
      const auto count = static_cast<int>(StandardProc(record, LB_GETSELCOUNT, 0, 0));
      kept.selection.resize(static_cast<size_t>(count > 0 ? count : 0));
      StandardProc(record, LB_GETSELITEMS, kept.selection.size(), reinterpret_cast<LPARAM>(kept.selection.data()));
      kept.curSel = kept.selection.empty() ? -1 : kept.selection.front();
    } else {
      kept.curSel = static_cast<int>(StandardProc(record, LB_GETCURSEL, 0, 0));
      if (kept.curSel >= 0) kept.selection.push_back(kept.curSel);
    }
  }
}
