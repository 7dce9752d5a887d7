#pragma once
// Texts between the system (8-bit, UTF-8 or Windows-1252, CR LF line ends) and the toolkit.
#include <wx/string.h>

#include "core/cstring.h"

namespace vorn::ui {

// UTF-8 when the bytes are UTF-8, else Windows-1252.
wxString ToWx(const char* text);
inline wxString ToWx(const CString& text) { return ToWx(text.GetString()); }
CString FromWx(const wxString& text);
// Multi-line controls keep LF; the system reads and writes CR LF.
wxString ToControlLines(const wxString& text);
wxString FromControlLines(const wxString& text);

}  // namespace vorn::ui
