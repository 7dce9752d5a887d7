#include "general/report_view_settings.h"

#include <cstdlib>
#include <cstring>

#include "core/profile.h"
#include "gdi/gditypes.h"

namespace {

constexpr const char* kPaths = "Paths";
constexpr const char* kReportsPath = "Reports Path";
// The family INI's folder setting is read into a buffer of this size.
constexpr int kLongestFamilyPath = 127;

}  // namespace

LOGFONT ReportFontFromProfile(int screenDpiY) {
  LOGFONT font{};
  font.lfWeight = static_cast<LONG>(GetProfileInt(kReportViewSection, "FontWeight", 100));
  const CString face = GetProfileString(kReportViewSection, "FaceName", "Courier New");
  std::strncpy(font.lfFaceName, face.GetString(), LF_FACESIZE - 1);
  const int points = static_cast<int>(GetProfileInt(kReportViewSection, "ScreenFontPointSize", 10));
  font.lfHeight = -MulDiv(points, screenDpiY, 72);
  font.lfCharSet = 0;         // ANSI
  font.lfOutPrecision = 4;    // TrueType
  font.lfClipPrecision = 2;   // stroke
  font.lfQuality = 1;         // draft
  font.lfPitchAndFamily = 48; // modern, default pitch
  return font;
}

int PrinterFontPointsFromProfile() {
  return static_cast<int>(GetProfileInt(kReportViewSection, "PrinterFontPointSize", 10));
}

COLORREF ReportTextColourFromProfile() {
  const CString text = GetProfileString(kReportViewSection, "ColorRef", "0");
  return static_cast<COLORREF>(std::strtoul(text.GetString(), nullptr, 10));
}

void SaveReportFont(const LOGFONT& font, int screenPoints, int printerPoints) {
  WriteProfileInt(kReportViewSection, "FontWeight", static_cast<int>(font.lfWeight));
  WriteProfileString(kReportViewSection, "FaceName", font.lfFaceName);
  WriteProfileInt(kReportViewSection, "ScreenFontPointSize", screenPoints);
  WriteProfileInt(kReportViewSection, "PrinterFontPointSize", printerPoints);
}

void SaveReportTextColour(COLORREF colour) {
  WriteProfileString(kReportViewSection, "ColorRef", FormatString("%lu", static_cast<unsigned long>(colour)));
}

CString ReportFindTextFromProfile() { return GetProfileString(kReportViewSection, "ReportFindText", ""); }

void SaveReportFindText(const CString& text) { WriteProfileString(kReportViewSection, "ReportFindText", text); }

CString ReportFileNameFromProfile() { return GetProfileString(kReportViewSection, "ReportFileName", ""); }

CString SaveAsFolderFromProfile() {
  CString folder = GetProfileString(kPaths, kReportsPath, "");
  if (!folder.IsEmpty()) return folder;
  GetPrivateProfileString(kPaths, kReportsPath, "", folder, GetFamilyIniPath());
  return folder.Left(kLongestFamilyPath);
}
