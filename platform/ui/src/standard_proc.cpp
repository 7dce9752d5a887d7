#include "standard_proc.h"

#include <algorithm>
#include <cstring>

#include <wx/button.h>
#include <wx/font.h>
#include <wx/toplevel.h>

#include "ids.h"
#include "message_context.h"
#include "self_handled_window.h"
#include "text_convert.h"
#include "ui/windc.h"
#include "widgets.h"
#include "wx_fonts.h"

namespace vorn::ui {
namespace {

bool IsComboKind(Kind kind) {
  return kind == Kind::ComboBox || kind == Kind::ChoiceBox || kind == Kind::OwnerDrawCombo;
}

bool IsButtonKind(Kind kind) {
  return kind == Kind::Button || kind == Kind::CheckBox || kind == Kind::RadioButton ||
         kind == Kind::OwnerDrawButton || kind == Kind::GroupBox;
}

// Keys and clipboard messages of a combo box with an edit field are its field's.
bool IsEditFieldMessage(UINT message) {
  return message == WM_CHAR || message == WM_KEYDOWN || message == WM_PASTE || message == WM_COPY ||
         message == WM_CUT || message == WM_CLEAR || message == WM_UNDO;
}

bool KindProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (auto* own = dynamic_cast<SelfHandledWindow*>(record->wx)) {
    if (own->HandleMessage(record->Handle(), message, wParam, lParam, result)) return true;
  }
  if (record->kind == Kind::Edit || record->kind == Kind::ComboEdit) {
    return EditProc(record, message, wParam, lParam, result);
  }
  if (IsComboKind(record->kind)) {
    if (record->editPart && IsEditFieldMessage(message)) {
      return EditProc(record->editPart.get(), message, wParam, lParam, result);
    }
    return ComboProc(record, message, wParam, lParam, result);
  }
  if (IsButtonKind(record->kind)) return ButtonProc(record, message, wParam, lParam, result);
  if (record->kind == Kind::ListBox) {
    return static_cast<VornListBox*>(record->wx)->HandleMessage(message, wParam, lParam, result);
  }
  if (record->kind == Kind::ScrollBar) return ScrollBarProc(record, message, wParam, lParam, result);
  if (record->kind == Kind::Progress) return ProgressProc(record, message, wParam, lParam, result);
  if (record->kind == Kind::Slider) return SliderProc(record, message, wParam, lParam, result);
  if (record->kind == Kind::SpinButton) return SpinProc(record, message, wParam, lParam, result);
  if (record->kind == Kind::Static) return StaticPictureProc(record, message, wParam, lParam, result);
  return false;
}

void SetRedraw(WindowRecord* record, bool redraw) {
  if (!redraw) {
    ++record->freezeCount;
    record->wx->Freeze();
  } else if (record->freezeCount > 0) {
    record->freezeCount = 0;
    while (record->wx->IsFrozen()) record->wx->Thaw();
  }
}

LRESULT CloseWindow(WindowRecord* record) {
  if (record->kind == Kind::Dialog) {
    // Closing a dialog is its Cancel.
    HWND cancel = nullptr;
    if (wxWindow* button = record->wx->FindWindow(wxID_CANCEL)) cancel = HandleOf(button);
    return ::SendMessage(record->Handle(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED),
                         reinterpret_cast<LPARAM>(cancel));
  }
  if (record->permanent) {
    record->permanent->DestroyWindow();
  } else {
    NotifyDestroyTree(record);
    record->wx->Destroy();
  }
  return 0;
}

void PassContextMenuUp(WindowRecord* record, WPARAM wParam, LPARAM lParam) {
  WindowRecord* parent = WinParent(record);
  if (parent && parent->permanent) {
    ::SendMessage(parent->Handle(), WM_CONTEXTMENU, wParam, lParam);
  } else {
    LeaveToToolkit(record->Handle(), WM_CONTEXTMENU);
  }
}

void EraseBackground(WindowRecord* record, WPARAM wParam) {
  CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  if (!dc) return;
  const wxColour colour = record->wx->GetBackgroundColour();
  const wxSize size = record->wx->GetClientSize();
  dc->FillSolidRect(0, 0, size.x, size.y, RGB(colour.Red(), colour.Green(), colour.Blue()));
}

}  // namespace

int CopyToBuffer(const CString& text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const int length = std::min(text.GetLength(), size - 1);
  std::memcpy(buffer, text.GetString(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

int FindItem(int count, int start, bool exact, const char* text, const std::function<CString(int)>& itemText) {
  if (count <= 0 || !text) return -1;
  const CString wanted(text);
  const int first = start < 0 || start >= count ? 0 : start + 1;
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    const CString item = itemText(index);
    const bool match = exact ? item.CompareNoCase(wanted) == 0
                             : item.GetLength() >= wanted.GetLength() &&
                                   item.Left(wanted.GetLength()).CompareNoCase(wanted) == 0;
    if (match) return index;
  }
  return -1;
}

LRESULT StandardProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!record) return 0;
  LRESULT result = 0;
  if (KindProc(record, message, wParam, lParam, result)) return result;
  wxWindow* wx = record->wx;
  switch (message) {
    case WM_SETTEXT:
      wx->SetLabel(ToWx(reinterpret_cast<const char*>(lParam)));
      return TRUE;
    case WM_GETTEXT:
      return CopyToBuffer(FromWx(wx->GetLabel()), reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
      return FromWx(wx->GetLabel()).GetLength();
    case WM_SETFONT:
      record->font = reinterpret_cast<HFONT>(wParam);
      if (CFont* font = CFont::FromHandle(record->font)) {
        LOGFONT logFont;
        if (font->GetLogFont(&logFont)) wx->SetFont(ToolkitFont(logFont));
      }
      if (lParam) wx->Refresh();
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(record->font ? record->font : DialogFontHandle());
    case WM_SETREDRAW:
      SetRedraw(record, wParam != 0);
      return 0;
    case WM_CLOSE:
      return CloseWindow(record);
    case WM_SYSCOMMAND:
      // The window's close command is its close message; the toolkit does the rest itself.
      if ((wParam & 0xFFF0) == SC_CLOSE) return ::SendMessage(record->Handle(), WM_CLOSE, 0, 0);
      return 0;
    case WM_ERASEBKGND:
      EraseBackground(record, wParam);
      return 1;
    case WM_CONTEXTMENU:
      PassContextMenuUp(record, wParam, lParam);
      return 0;
    case WM_GETDLGCODE:
      return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return 0;
    default:
      // Messages of toolkit events (keys, mouse, focus ...) get the toolkit's own handling.
      LeaveToToolkit(record->Handle(), message);
      return 0;
  }
}

LRESULT WindowlessProc(CWindowlessValue& kept, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      kept.text = reinterpret_cast<const char*>(lParam);
      kept.textSet = true;
      return TRUE;
    case WM_GETTEXT:
      return CopyToBuffer(kept.text, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
      return kept.text.GetLength();
    case BM_GETCHECK:
      return kept.check;
    case BM_SETCHECK:
      kept.check = static_cast<int>(wParam);
      kept.checkSet = true;
      return 0;
    case CB_GETCURSEL:
    case LB_GETCURSEL:
      return kept.curSel;
    case CB_SETCURSEL:
    case LB_SETCURSEL:
      kept.curSel = static_cast<int>(wParam) < 0 ? -1 : static_cast<int>(wParam);
      kept.curSelSet = true;
      return kept.curSel;
    case LB_SETSEL: {
      const int index = static_cast<int>(lParam);
      auto& sel = kept.selection;
      sel.erase(std::remove(sel.begin(), sel.end(), index), sel.end());
      if (wParam) {
        sel.insert(std::upper_bound(sel.begin(), sel.end(), index), index);
      }
      if (index < 0) sel.clear();
      kept.selectionSet = true;
      return 0;
    }
    case LB_GETSEL:
      return std::count(kept.selection.begin(), kept.selection.end(), static_cast<int>(wParam)) ? 1 : 0;
    case LB_GETSELCOUNT:
      return static_cast<LRESULT>(kept.selection.size());
    case LB_GETSELITEMS: {
      int* out = reinterpret_cast<int*>(lParam);
      const int n = std::min(static_cast<int>(wParam), static_cast<int>(kept.selection.size()));
      for (int i = 0; i < n && out; ++i) out[i] = kept.selection[static_cast<size_t>(i)];
      return n;
    }
    default:
      // List and combo-box messages fail without a window; the rest answer 0.
      if ((message >= CB_GETEDITSEL && message <= CB_FINDSTRINGEXACT) ||
          (message >= LB_ADDSTRING && message <= LB_FINDSTRINGEXACT)) {
        return -1;
      }
      return 0;
  }
}

}  // namespace vorn::ui
