#pragma once
// What the report window keeps in the application profile, section "Report View Settings":
// the report font (face, weight, screen and printer point sizes), the text colour, the last
// text searched for and the file shown at start; and the folder Save As starts in.
#include "core/cstring.h"
#include "core/geometry.h"
#include "core/logfont.h"

inline constexpr const char* kReportViewSection = "Report View Settings";

// The report font as the profile describes it, its height for a screen of `screenDpiY`:
// a fixed-pitch face ("Courier New" unless the profile names one), ANSI characters.
LOGFONT ReportFontFromProfile(int screenDpiY);
// The point size that decides how many rows fit a printed page.
int PrinterFontPointsFromProfile();
COLORREF ReportTextColourFromProfile();
void SaveReportFont(const LOGFONT& font, int screenPoints, int printerPoints);
void SaveReportTextColour(COLORREF colour);

CString ReportFindTextFromProfile();
void SaveReportFindText(const CString& text);
CString ReportFileNameFromProfile();

// "Reports Path" of section "Paths" of the profile, else of the family INI file.
CString SaveAsFolderFromProfile();

// The paper (thousandths of an inch, as it lies) and margins (twips) a kind of report window
// was last set up with, under keys named after it ("<view> Paper", "<view> Margins"); false,
// with both left as they are, when there is none or it does not read as sizes.
bool ReportPageSetupFromProfile(const char* view, CSize& paper, CRect& margins);
void SaveReportPageSetup(const char* view, const CSize& paper, const CRect& margins);
