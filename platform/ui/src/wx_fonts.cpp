#include "wx_fonts.h"

#include <cmath>
#include <cstring>
#include <memory>

#include <wx/app.h>
#include <wx/settings.h>

#include "text_convert.h"

namespace vorn::ui {
namespace {

constexpr double kScreenDpi = 96.0;

}  // namespace

wxFont ToolkitFont(const LOGFONT& logFont) {
  const double pixels = std::abs(static_cast<double>(logFont.lfHeight));
  const double points = pixels > 0 ? pixels * 72.0 / kScreenDpi : 9.0;
  wxFontInfo info(points);
  if (logFont.lfFaceName[0]) info.FaceName(ToWx(logFont.lfFaceName));
  if (logFont.lfWeight >= 600) info.Bold();
  if (logFont.lfItalic) info.Italic();
  if (logFont.lfUnderline) info.Underlined();
  if (logFont.lfStrikeOut) info.Strikethrough();
  return wxFont(info);
}

LOGFONT LogFontOf(const wxFont& font) {
  LOGFONT logFont;
  logFont.lfHeight = -static_cast<LONG>(std::lround(font.GetFractionalPointSize() * kScreenDpi / 72.0));
  logFont.lfWeight = font.GetWeight() >= wxFONTWEIGHT_BOLD ? 700 : 400;
  logFont.lfItalic = font.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
  logFont.lfUnderline = font.GetUnderlined() ? 1 : 0;
  const CString face = FromWx(font.GetFaceName());
  std::strncpy(logFont.lfFaceName, face.GetString(), LF_FACESIZE - 1);
  return logFont;
}

HFONT DialogFontHandle() {
  static std::unique_ptr<CFont> font;
  if (!font) {
    font = std::make_unique<CFont>();
    if (wxTheApp) {
      const LOGFONT logFont = LogFontOf(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
      font->CreateFontIndirect(&logFont);
    } else {
      font->CreatePointFont(80, "Liberation Sans");
    }
  }
  return font->m_hObject;
}

}  // namespace vorn::ui
