#include "printview/preview_settings.h"

#include <cctype>
#include <charconv>
#include <cstring>

#include "core/profile.h"

namespace {

// The text of a key read through a 256-character buffer.
CString ReadKey(const char* key, const char* defaultValue, const char* path) {
  char buffer[256];
  GetPrivateProfileString(kPreviewSettingsSection, key, defaultValue, buffer, sizeof buffer, path);
  return CString(buffer);
}

CString FormatInt(int value) {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return CString(text, static_cast<int>(end - text));
}

// Six decimals, as "%lf" gives them, with a point whatever the locale.
CString FormatSixDecimals(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr;
  return CString(text, static_cast<int>(end - text));
}

}  // namespace

int LeadingInt(const char* text) {
  if (!text) return 0;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  if (*text == '+') ++text;
  int value = 0;
  std::from_chars(text, text + std::strlen(text), value);
  return value;
}

CString FormatMargins(double bottom, double left, double right, double top) {
  return FormatSixDecimals(bottom) + " " + FormatSixDecimals(left) + " " + FormatSixDecimals(right) + " " +
         FormatSixDecimals(top);
}

void ParseMargins(const char* text, double& bottom, double& left, double& right, double& top) {
  bottom = left = right = top = 0;
  double* targets[] = {&bottom, &left, &right, &top};
  const char* at = text ? text : "";
  const char* end = at + std::strlen(at);
  for (double* target : targets) {
    while (at < end && std::isspace(static_cast<unsigned char>(*at))) ++at;
    if (at < end && *at == '+') ++at;
    const auto [next, error] = std::from_chars(at, end, *target);
    if (error != std::errc()) return;
    at = next;
  }
}

CPreviewSettings ReadPreviewSettings(const char* iniPath) {
  CPreviewSettings s;
  s.footer = ReadKey("Footer", "", iniPath);
  s.header = ReadKey("Header", "", iniPath);
  s.placement = LeadingInt(ReadKey("Placement", "0", iniPath));
  s.border = LeadingInt(ReadKey("bBorder", "0.5", iniPath));
  s.headerFlag = LeadingInt(ReadKey("bHeader", "0.5", iniPath));
  s.footerFlag = LeadingInt(ReadKey("bFooter", "0", iniPath));
  ParseMargins(ReadKey("Margins", "0.0 0.0 0.0 0.0", iniPath), s.marginBottom, s.marginLeft, s.marginRight,
               s.marginTop);
  s.fontName = ReadKey("Font", "Times New Roman", iniPath);
  s.pointSize = ReadKey("pointsize", "12", iniPath);
  s.style = ReadKey("Style", "Regular", iniPath);
  return s;
}

bool WritePreviewSettings(const CPreviewSettings& s, const char* iniPath) {
  const std::pair<const char*, CString> keys[] = {
      {"Footer", s.footer},
      {"Header", s.header},
      {"Placement", FormatInt(s.placement)},
      {"bBorder", FormatInt(s.border)},
      {"bHeader", FormatInt(s.headerFlag)},
      {"bFooter", FormatInt(s.footerFlag)},
      {"Margins", FormatMargins(s.marginBottom, s.marginLeft, s.marginRight, s.marginTop)},
      {"Font", s.fontName},
      {"pointsize", s.pointSize},
      {"Style", s.style},
  };
  bool written = true;
  for (const auto& [key, value] : keys) {
    written = WritePrivateProfileString(kPreviewSettingsSection, key, value, iniPath) && written;
  }
  return written;
}
