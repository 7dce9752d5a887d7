#include "text_convert.h"

#include <wx/strconv.h>

namespace vorn::ui {

wxString ToWx(const char* text) {
  if (!text || !*text) return wxString();
  wxString utf8 = wxString::FromUTF8(text);
  if (!utf8.empty()) return utf8;
  static wxCSConv windows1252(wxFONTENCODING_CP1252);
  return wxString(text, windows1252);
}

CString FromWx(const wxString& text) {
  const wxScopedCharBuffer bytes = text.utf8_str();
  return CString(bytes.data(), static_cast<int>(bytes.length()));
}

wxString ToControlLines(const wxString& text) {
  wxString lines(text);
  lines.Replace("\r\n", "\n");
  return lines;
}

wxString FromControlLines(const wxString& text) {
  wxString lines(text);
  lines.Replace("\r\n", "\n");
  lines.Replace("\n", "\r\n");
  return lines;
}

}  // namespace vorn::ui
