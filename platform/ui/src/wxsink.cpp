#include "ui/wxsink.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "message_owner.h"
#include "text_convert.h"
#include "ui/wnd.h"

namespace {

struct BoxKind {
  long buttons;
  const char* labels[3];  // for the dialog's yes/ok, no, cancel
  int answers[3];         // the system's answers for them
};

BoxKind KindOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {wxOK | wxCANCEL, {"OK", "", "Cancel"}, {IDOK, IDNO, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {wxYES_NO | wxCANCEL, {"&Abort", "&Retry", "&Ignore"}, {IDABORT, IDRETRY, IDIGNORE}};
    case MB_YESNOCANCEL:
      return {wxYES_NO | wxCANCEL, {"&Yes", "&No", "Cancel"}, {IDYES, IDNO, IDCANCEL}};
    case MB_YESNO:
      return {wxYES_NO, {"&Yes", "&No", ""}, {IDYES, IDNO, IDNO}};
    case MB_RETRYCANCEL:
      return {wxOK | wxCANCEL, {"&Retry", "", "Cancel"}, {IDRETRY, IDNO, IDCANCEL}};
    default:
      return {wxOK, {"OK", "", ""}, {IDOK, IDOK, IDOK}};
  }
}

// The system's labels on every button (the toolkit's dialog also places the default button
// only when it is given the labels).
void SetLabels(wxGenericMessageDialog& box, const BoxKind& kind) {
  if ((kind.buttons & wxYES_NO) && (kind.buttons & wxCANCEL)) {
    box.SetYesNoCancelLabels(kind.labels[0], kind.labels[1], kind.labels[2]);
  } else if (kind.buttons & wxYES_NO) {
    box.SetYesNoLabels(kind.labels[0], kind.labels[1]);
  } else if (kind.buttons & wxCANCEL) {
    box.SetOKCancelLabels(kind.labels[0], kind.labels[2]);
  } else {
    box.SetOKLabel(kind.labels[0]);
  }
}

long IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
      return wxICON_ERROR;
    case MB_ICONQUESTION:
      return wxICON_QUESTION;
    case MB_ICONEXCLAMATION:
      return wxICON_WARNING;
    case MB_ICONASTERISK:
      return wxICON_INFORMATION;
    default:
      // No icon flag at all: the toolkit's own dialog takes wxICON_NONE for an icon to look up.
      return 0;
  }
}

// The second or third button as the default, in the box's own button order.
long DefaultOf(UINT type, long buttons) {
  const UINT which = (type & MB_DEFMASK) >> 8;
  if (which == 1) return (buttons & wxNO) ? wxNO_DEFAULT : (buttons & wxCANCEL) ? wxCANCEL_DEFAULT : 0;
  if (which == 2 && (buttons & wxCANCEL) && (buttons & wxNO)) return wxCANCEL_DEFAULT;
  return 0;
}

wxString BoxText(const CString& text) {
  wxString shown = vorn::ui::ToWx(text);
  shown.Replace("\r\n", "\n");
  shown.Replace("\n\r", "\n");
  shown.Replace("\r", "\n");
  return shown;
}

// A title is one line: line ends a caption was given with (a string table's "\n", "\r\n") become
// blanks rather than the desktop's glyph for a control character.
wxString CaptionText(const CString& caption) {
  wxString shown = vorn::ui::ToWx(caption);
  for (const char* end : {"\r\n", "\n\r", "\r", "\n", "\t"}) shown.Replace(end, " ");
  shown.Trim(true).Trim(false);
  return shown;
}

wxWindow* OwnerOf(HWND hWnd) {
  CWnd* owner = hWnd ? CWnd::FromHandle(hWnd) : nullptr;
  wxWindow* window = owner ? owner->GetWxWindow() : nullptr;
  return window ? wxGetTopLevelParent(window) : nullptr;
}

}  // namespace

int CWxMessageSink::Show(const CString& text, const CString& caption, UINT type) {
  if (!wxTheApp) return DefaultAnswer(type);
  const BoxKind kind = KindOf(type);
  // The toolkit's own message dialog (a dialog of the program, so a test can answer it).
  wxGenericMessageDialog box(OwnerOf(vorn::ui::MessageOwner()), BoxText(text), CaptionText(caption),
                      kind.buttons | IconOf(type) | DefaultOf(type, kind.buttons) | wxCENTRE);
  SetLabels(box, kind);
  switch (box.ShowModal()) {
    case wxID_OK:
    case wxID_YES:
      return kind.answers[0];
    case wxID_NO:
      return kind.answers[1];
    default:
      // Closed without a button: the box's Cancel, or what stops safely.
      return kind.answers[2];
  }
}

void CWxMessageSink::Beep(UINT) {
  if (wxTheApp) wxBell();
}
