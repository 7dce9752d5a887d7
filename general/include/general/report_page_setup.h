#pragma once
// The report window's paper and margins and what they make of a printed page. Paper sizes are
// in thousandths of an inch (width by height), margins in twips (1440 an inch), and the printer
// takes paper sides in tenths of a millimetre with the Windows paper-size codes.
#include "core/geometry.h"
#include "core/logfont.h"

class CDC;

inline constexpr int kPageUnitsPerInch = 1000;
inline constexpr int kTwipsPerInch = 1440;
inline const CSize kLetterPaper{8500, 11000};
inline constexpr int kDefaultMarginTwips = 720;

inline constexpr short kPortrait = 1;
inline constexpr short kLandscape = 2;
inline constexpr short kLetterPaperCode = 1;

// The Windows paper-size code of a sheet with these sides (exact sides only); -1 when none.
short PaperSizeCode(long longSide, long shortSide);

// What the printer is told about the paper: orientation, paper-size code and both sides in
// tenths of a millimetre (fractions dropped). Unknown sizes print on Letter.
struct CDevicePaper {
  short orientation = kPortrait;
  short paperSize = kLetterPaperCode;
  short paperLength = 2794;
  short paperWidth = 2159;

  friend bool operator==(const CDevicePaper&, const CDevicePaper&) = default;
};
CDevicePaper DevicePaperFor(CSize paper);

// Thousandths of an inch and twips, each to the nearest unit.
int TwipsToPageUnits(int twips);
int PageUnitsToTwips(int units);
// To a multiple of 10; a remainder of 5 or more goes away from zero.
int RoundToTens(int units);
// Each margin rounded to tens of page units, raised to the printer's smallest (its unprintable
// offsets, in page units) and rounded again; in twips.
CRect FitMargins(const CRect& marginsTwips, const CRect& smallestUnits);
// The printer's unprintable offsets in page units: left and right its horizontal offset, top
// and bottom its vertical one, each with the resolution of its axis.
CRect SmallestMargins(const CDC& printer);
// Margins as the page setup dialog shows them (page units, tens) and back.
CRect MarginsForDialog(const CRect& marginsTwips);
CRect MarginsFromDialog(const CRect& dialogUnits);

// A printed page as the row count needs it.
struct CPageMetrics {
  int physicalWidth = 0;  // device pixels
  int physicalHeight = 0;
  int logPixelsY = 0;
  int horzSizeMM = 0;
  int vertSizeMM = 0;
};
// What the printer behind `dc` reports.
CPageMetrics PageMetricsOf(const CDC& dc);

// Text rows of `rowHeight` pixels between the top and bottom margins of the page's length (its
// longer side unless it lies in landscape); at least 1.
int RowsPerPage(const CPageMetrics& page, int topMarginTwips, int bottomMarginTwips, int rowHeight);
// The height of one report row (character height and external leading) in `font` at `points`,
// measured on `dc` at its vertical resolution.
int ReportRowHeight(CDC& dc, const LOGFONT& font, int points);
