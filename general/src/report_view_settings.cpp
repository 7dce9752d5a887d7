#include "general/report_view_settings.h"

#include <cstdio>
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

bool ReportPageSetupFromProfile(const char* view, CSize& paper, CRect& margins) {
  const CString name(view ? view : "");
  const CString paperText = GetProfileString(kReportViewSection, name + " Paper", "");
  const CString marginText = GetProfileString(kReportViewSection, name + " Margins", "");
  long width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0;
  char tail = 0;
  if (std::sscanf(paperText.GetString(), "%ld %ld %c", &width, &height, &tail) != 2 ||
      std::sscanf(marginText.GetString(), "%ld %ld %ld %ld %c", &left, &top, &right, &bottom, &tail) != 4) {
    return false;
  }
  // Sizes within reason only: a sheet of up to 100 inches, margins that leave some of it.
  const bool sensible = width > 0 && height > 0 && width <= 100000 && height <= 100000 && left >= 0 && top >= 0 &&
                        right >= 0 && bottom >= 0 && left + right < width * 144 / 100 && top + bottom < height * 144 / 100;
  if (!sensible) return false;
  paper = CSize(static_cast<int>(width), static_cast<int>(height));
  margins = CRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
  return true;
}

void SaveReportPageSetup(const char* view, const CSize& paper, const CRect& margins) {
  const CString name(view ? view : "");
  WriteProfileString(kReportViewSection, name + " Paper", FormatString("%ld %ld", static_cast<long>(paper.cx), static_cast<long>(paper.cy)));
  WriteProfileString(kReportViewSection, name + " Margins",
                     FormatString("%ld %ld %ld %ld", static_cast<long>(margins.left), static_cast<long>(margins.top),
                                  static_cast<long>(margins.right), static_cast<long>(margins.bottom)));
}

CString SaveAsFolderFromProfile() {
  CString folder = GetProfileString(kPaths, kReportsPath, "");
  if (!folder.IsEmpty()) return folder;
  GetPrivateProfileString(kPaths, kReportsPath, "", folder, GetFamilyIniPath());
  return folder.Left(kLongestFamilyPath);
}
