#pragma once
// The clipboard's text as the toolkit holds it (LF line ends).
#include <wx/string.h>

namespace vorn::ui {

// False when the clipboard cannot be opened.
bool PutClipboardText(const wxString& text);
wxString ClipboardText();

}  // namespace vorn::ui
