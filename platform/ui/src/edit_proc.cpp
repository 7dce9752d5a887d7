// The edit control's own handling, including what typing, deleting and pasting do: the layer
// does it at once (rather than leaving it to the toolkit after the handler), so a handler that
// calls Default() reads the new text right after, as the system's edit controls expect.
#include <algorithm>
#include <cstring>

#include <wx/textctrl.h>
#include <wx/textentry.h>

#include "clipboard_text.h"
#include "core/messages.h"
#include "message_context.h"
#include "standard_proc.h"
#include "text_convert.h"
#include "wnd_access.h"

namespace vorn::ui {
namespace {

// While the layer types into a field, the toolkit's own echo of that text is not a keystroke
// (wxGTK reports text inserted during input-method handling as characters).
class EditingScope {
 public:
  explicit EditingScope(WindowRecord* record) : record_(record->IsEditPart() ? record->combo : record) {
    ++record_->editing;
  }
  ~EditingScope() { --record_->editing; }
  EditingScope(const EditingScope&) = delete;
  EditingScope& operator=(const EditingScope&) = delete;

 private:
  WindowRecord* record_;
};

bool IsMultiLine(WindowRecord* record) {
  auto* text = record->kind == Kind::Edit ? static_cast<wxTextCtrl*>(record->wx) : nullptr;
  return text && text->IsMultiLine();
}

void Notify(WindowRecord* record, UINT code) {
  WindowRecord* parent = WinParent(record);
  if (!parent || !parent->permanent) return;
  const int id = CWnd::FromHandle(record->Handle())->GetDlgCtrlID();
  ::SendMessage(parent->Handle(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(record->Handle()));
}

bool HasSelection(wxTextEntry* entry, long& from, long& to) {
  entry->GetSelection(&from, &to);
  return from != to;
}

void CopySelection(wxTextEntry* entry) {
  const wxString selected = entry->GetStringSelection();
  if (!selected.empty()) PutClipboardText(selected);
}

void Paste(WindowRecord* record, wxTextEntry* entry) {
  if (!entry->IsEditable()) return;
  wxString text = ClipboardText();
  if (IsMultiLine(record)) {
    text = ToControlLines(text);
  } else {
    // A one-line field takes the first line.
    const size_t end = text.find_first_of("\r\n");
    if (end != wxString::npos) text.Truncate(end);
  }
  entry->WriteText(text);
}

void DeleteForward(wxTextEntry* entry) {
  long from = 0, to = 0;
  if (HasSelection(entry, from, to)) {
    entry->Remove(from, to);
  } else if (from < entry->GetLastPosition()) {
    entry->Remove(from, from + 1);
  }
}

void DeleteBackward(wxTextEntry* entry) {
  long from = 0, to = 0;
  if (HasSelection(entry, from, to)) {
    entry->Remove(from, to);
  } else if (from > 0) {
    entry->Remove(from - 1, from);
  }
}

void TypeCharacter(WindowRecord* record, wxTextEntry* entry, UINT code) {
  if (!entry->IsEditable()) return;
  const DWORD style = StyleOf(record);
  if ((style & ES_NUMBER) && (code < '0' || code > '9')) {
    MessageBeep(MB_OK);
    return;
  }
  wxUniChar ch(code);
  if (style & ES_UPPERCASE) ch = wxString(ch).Upper()[0];
  if (style & ES_LOWERCASE) ch = wxString(ch).Lower()[0];
  long from = 0, to = 0;
  HasSelection(entry, from, to);
  if (record->textLimit > 0 && entry->GetLastPosition() - (to - from) >= record->textLimit) {
    Notify(record, EN_MAXTEXT);
    return;
  }
  entry->WriteText(wxString(ch));
}

// WM_CHAR: true when the layer typed (or refused) the character itself.
bool Char(WindowRecord* record, wxTextEntry* entry, UINT code) {
  const HWND hWnd = record->Handle();
  switch (code) {
    case 8:
      if (entry->IsEditable()) DeleteBackward(entry);
      return true;
    case 13:
      if (IsMultiLine(record) && entry->IsEditable()) entry->WriteText("\n");
      return IsMultiLine(record);
    case 9:
    case 27:
      return false;
    case 1:
      entry->SelectAll();
      return true;
    case 3:
      ::SendMessage(hWnd, WM_COPY, 0, 0);
      return true;
    case 22:
      ::SendMessage(hWnd, WM_PASTE, 0, 0);
      return true;
    case 24:
      ::SendMessage(hWnd, WM_CUT, 0, 0);
      return true;
    case 26:
      ::SendMessage(hWnd, WM_UNDO, 0, 0);
      return true;
    default:
      if (code < 32) return true;
      TypeCharacter(record, entry, code);
      return true;
  }
}

// WM_KEYDOWN: Delete (and Shift+Delete, which cuts) change the text; the moving keys are the
// toolkit's, except when the message was sent by code rather than typed.
bool KeyDown(WindowRecord* record, wxTextEntry* entry, UINT key) {
  const HWND hWnd = record->Handle();
  if (key == VK_DELETE) {
    if (GetKeyState(VK_SHIFT) < 0) {
      ::SendMessage(hWnd, WM_CUT, 0, 0);
    } else if (entry->IsEditable()) {
      DeleteForward(entry);
    }
    return true;
  }
  if (EventFor(hWnd, WM_KEYDOWN)) return false;
  const long at = entry->GetInsertionPoint();
  switch (key) {
    case VK_LEFT:
      entry->SetInsertionPoint(at > 0 ? at - 1 : 0);
      return true;
    case VK_RIGHT:
      entry->SetInsertionPoint(std::min(at + 1, entry->GetLastPosition()));
      return true;
    case VK_HOME:
      entry->SetInsertionPoint(0);
      return true;
    case VK_END:
      entry->SetInsertionPointEnd();
      return true;
    default:
      return false;
  }
}

void SetSelection(wxTextEntry* entry, long start, long end) {
  const long last = entry->GetLastPosition();
  if (start < 0) {
    const long at = entry->GetInsertionPoint();
    entry->SetSelection(at, at);
    return;
  }
  if (end < 0 || end > last) end = last;
  if (start > last) start = last;
  if (start > end) std::swap(start, end);
  entry->SetSelection(start, end);
}

CString LineText(WindowRecord* record, wxTextEntry* entry, long line) {
  if (!IsMultiLine(record)) return FromWx(entry->GetValue());
  return FromWx(static_cast<wxTextCtrl*>(record->wx)->GetLineText(line));
}

}  // namespace

bool EditProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  wxTextEntry* entry = TextEntryOf(record);
  if (!entry) return false;
  EditingScope editing(record);
  auto* text = record->kind == Kind::Edit ? static_cast<wxTextCtrl*>(record->wx) : nullptr;
  const HWND hWnd = record->Handle();
  result = 0;
  switch (message) {
    case WM_SETTEXT: {
      wxString value = ToWx(reinterpret_cast<const char*>(lParam));
      if (IsMultiLine(record)) value = ToControlLines(value);
      // An edit reports the change (EN_CHANGE); a combo's field does not tell the dialog.
      if (text) entry->SetValue(value);
      else entry->ChangeValue(value);
      result = TRUE;
      return true;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      wxString value = entry->GetValue();
      if (IsMultiLine(record)) value = FromControlLines(value);
      const CString bytes = FromWx(value);
      result = message == WM_GETTEXTLENGTH
                   ? bytes.GetLength()
                   : CopyToBuffer(bytes, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
      return true;
    }
    case EM_GETSEL: {
      long from = 0, to = 0;
      entry->GetSelection(&from, &to);
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(from);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(to);
      result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min(from, 0xFFFFL)),
                                             static_cast<WORD>(std::min(to, 0xFFFFL))));
      return true;
    }
    case EM_SETSEL:
      SetSelection(entry, static_cast<long>(static_cast<int>(wParam)), static_cast<long>(static_cast<int>(lParam)));
      return true;
    case EM_REPLACESEL:
      entry->WriteText(ToWx(reinterpret_cast<const char*>(lParam)));
      return true;
    case EM_LIMITTEXT:
      record->textLimit = static_cast<int>(wParam);
      entry->SetMaxLength(static_cast<unsigned long>(wParam));
      return true;
    case EM_GETLIMITTEXT:
      result = record->textLimit > 0 ? record->textLimit : 30000;
      return true;
    case EM_SETREADONLY:
      entry->SetEditable(wParam == 0);
      result = TRUE;
      return true;
    case EM_GETMODIFY:
      result = text && text->IsModified();
      return true;
    case EM_SETMODIFY:
      if (text) {
        if (wParam) text->MarkDirty();
        else text->DiscardEdits();
      }
      return true;
    case EM_CANUNDO:
      result = entry->CanUndo();
      return true;
    case EM_UNDO:
    case WM_UNDO:
      if (entry->CanUndo()) entry->Undo();
      result = TRUE;
      MarkEmulated(hWnd, message);
      return true;
    case EM_EMPTYUNDOBUFFER:
      return true;
    case EM_GETLINECOUNT:
      result = IsMultiLine(record) ? text->GetNumberOfLines() : 1;
      return true;
    case EM_LINELENGTH: {
      long column = 0, line = 0;
      if (IsMultiLine(record)) text->PositionToXY(static_cast<long>(static_cast<int>(wParam)), &column, &line);
      result = LineText(record, entry, line).GetLength();
      return true;
    }
    case EM_GETLINE: {
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer) return true;
      const int size = *reinterpret_cast<WORD*>(buffer);
      const CString line = LineText(record, entry, static_cast<long>(wParam));
      const int n = std::min(size, line.GetLength());
      std::memcpy(buffer, line.GetString(), static_cast<size_t>(n));
      result = n;
      return true;
    }
    case WM_CHAR:
      if (Char(record, entry, static_cast<UINT>(wParam))) MarkEmulated(hWnd, message);
      else LeaveToToolkit(hWnd, message);
      return true;
    case WM_KEYDOWN:
      if (KeyDown(record, entry, static_cast<UINT>(wParam))) MarkEmulated(hWnd, message);
      else LeaveToToolkit(hWnd, message);
      return true;
    case WM_PASTE:
      Paste(record, entry);
      MarkEmulated(hWnd, message);
      return true;
    case WM_COPY:
      CopySelection(entry);
      MarkEmulated(hWnd, message);
      return true;
    case WM_CUT:
      CopySelection(entry);
      if (entry->IsEditable()) entry->RemoveSelection();
      MarkEmulated(hWnd, message);
      return true;
    case WM_CLEAR:
      if (entry->IsEditable()) entry->RemoveSelection();
      return true;
    case WM_GETDLGCODE:
      result = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (IsMultiLine(record) ? DLGC_WANTALLKEYS : 0);
      return true;
    default:
      return false;
  }
}

}  // namespace vorn::ui
