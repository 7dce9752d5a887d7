#include "ui/clipboard.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "clipboard_text.h"
#include "text_convert.h"

namespace vorn::ui {

bool PutClipboardText(const wxString& text) {
  if (!wxTheApp || !wxTheClipboard->Open()) return false;
  const bool put = wxTheClipboard->SetData(new wxTextDataObject(text));
  wxTheClipboard->Close();
  return put;
}

wxString ClipboardText() {
  wxString text;
  if (wxTheApp && wxTheClipboard->Open()) {
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
      wxTextDataObject data;
      if (wxTheClipboard->GetData(data)) text = data.GetText();
    }
    wxTheClipboard->Close();
  }
  return text;
}

}  // namespace vorn::ui

BOOL SetClipboardText(const CString& text) {
  return vorn::ui::PutClipboardText(vorn::ui::ToControlLines(vorn::ui::ToWx(text)));
}

CString GetClipboardText() { return vorn::ui::FromWx(vorn::ui::FromControlLines(vorn::ui::ClipboardText())); }
