#include "general/report_page_setup.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "gdi/dc.h"

namespace {

struct PaperCode {
  long shortSide;
  long longSide;  // 0: any
  short code;
};

// The Windows paper sizes the report window knows, by their sides in thousandths of an inch.
constexpr std::array<PaperCode, 18> kPaperCodes{{
    {5500, 0, 6},       // Statement
    {5826, 0, 11},      // A5
    {7165, 0, 13},      // B5
    {7250, 0, 7},       // Executive
    {8267, 0, 9},       // A4
    {8464, 0, 15},      // Quarto
    {8500, 11000, 1},   // Letter
    {8500, 12000, 40},  // German standard fanfold
    {8500, 13000, 14},  // Folio
    {8500, 14000, 5},   // Legal
    {10000, 0, 16},     // 10 x 14 inch
    {10118, 0, 12},     // B4
    {11000, 14875, 39}, // US standard fanfold
    {11000, 17000, 17}, // 11 x 17 inch
    {11692, 0, 8},      // A3
    {17000, 0, 24},     // C sheet
    {22000, 0, 25},     // D sheet
    {34000, 0, 26},     // E sheet
}};

// Thousandths of an inch to tenths of a millimetre, the fraction dropped.
short TenthsOfMillimetre(long thousandths) { return static_cast<short>(thousandths * 254 / 1000); }

int ToPageUnits(int pixels, int dpi) { return dpi > 0 ? MulDiv(pixels, kPageUnitsPerInch, dpi) : 0; }

}  // namespace

short PaperSizeCode(long longSide, long shortSide) {
  for (const PaperCode& paper : kPaperCodes) {
    if (paper.shortSide == shortSide && (paper.longSide == 0 || paper.longSide == longSide)) return paper.code;
  }
  return -1;
}

CDevicePaper DevicePaperFor(CSize paper) {
  const short width = TenthsOfMillimetre(paper.cx);
  const short height = TenthsOfMillimetre(paper.cy);
  CDevicePaper device;
  device.orientation = width >= height ? kLandscape : kPortrait;
  const short code = PaperSizeCode(std::max(paper.cx, paper.cy), std::min(paper.cx, paper.cy));
  if (code < 0) return device;  // Letter
  device.paperSize = code;
  device.paperLength = std::max(width, height);
  device.paperWidth = std::min(width, height);
  return device;
}

int TwipsToPageUnits(int twips) { return MulDiv(twips, kPageUnitsPerInch, kTwipsPerInch); }
int PageUnitsToTwips(int units) { return MulDiv(units, kTwipsPerInch, kPageUnitsPerInch); }

int RoundToTens(int units) {
  const int remainder = std::abs(units % 10);
  const int sign = units < 0 ? -1 : 1;
  return remainder >= 5 ? units + sign * (10 - remainder) : units - sign * remainder;
}

CRect FitMargins(const CRect& marginsTwips, const CRect& smallestUnits) {
  const auto fit = [](int twips, int smallest) {
    return PageUnitsToTwips(RoundToTens(std::max(RoundToTens(TwipsToPageUnits(twips)), smallest)));
  };
  return CRect(fit(marginsTwips.left, smallestUnits.left), fit(marginsTwips.top, smallestUnits.top),
               fit(marginsTwips.right, smallestUnits.right), fit(marginsTwips.bottom, smallestUnits.bottom));
}

CRect SmallestMargins(const CDC& printer) {
  const int x = ToPageUnits(printer.GetDeviceCaps(PHYSICALOFFSETX), printer.GetDeviceCaps(LOGPIXELSX));
  const int y = ToPageUnits(printer.GetDeviceCaps(PHYSICALOFFSETY), printer.GetDeviceCaps(LOGPIXELSY));
  return CRect(x, y, x, y);
}

CRect MarginsForDialog(const CRect& marginsTwips) {
  return CRect(RoundToTens(TwipsToPageUnits(marginsTwips.left)), RoundToTens(TwipsToPageUnits(marginsTwips.top)),
               RoundToTens(TwipsToPageUnits(marginsTwips.right)), RoundToTens(TwipsToPageUnits(marginsTwips.bottom)));
}

CRect MarginsFromDialog(const CRect& dialogUnits) {
  return CRect(PageUnitsToTwips(RoundToTens(dialogUnits.left)), PageUnitsToTwips(RoundToTens(dialogUnits.top)),
               PageUnitsToTwips(RoundToTens(dialogUnits.right)), PageUnitsToTwips(RoundToTens(dialogUnits.bottom)));
}

CPageMetrics PageMetricsOf(const CDC& dc) {
  CPageMetrics page;
  page.physicalWidth = dc.GetDeviceCaps(PHYSICALWIDTH);
  page.physicalHeight = dc.GetDeviceCaps(PHYSICALHEIGHT);
  page.logPixelsY = dc.GetDeviceCaps(LOGPIXELSY);
  page.horzSizeMM = dc.GetDeviceCaps(HORZSIZE);
  page.vertSizeMM = dc.GetDeviceCaps(VERTSIZE);
  return page;
}

int RowsPerPage(const CPageMetrics& page, int topMarginTwips, int bottomMarginTwips, int rowHeight) {
  const bool landscape = page.vertSizeMM <= page.horzSizeMM;
  const int length = landscape ? std::min(page.physicalWidth, page.physicalHeight)
                               : std::max(page.physicalWidth, page.physicalHeight);
  const int margins = MulDiv(topMarginTwips, page.logPixelsY, kTwipsPerInch) +
                      MulDiv(bottomMarginTwips, page.logPixelsY, kTwipsPerInch);
  if (rowHeight <= 0) return 1;
  return std::max(1, (length - margins) / rowHeight);
}

int ReportRowHeight(CDC& dc, const LOGFONT& font, int points) {
  LOGFONT sized = font;
  sized.lfHeight = -MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72);
  CFont printerFont;
  if (!printerFont.CreateFontIndirect(&sized)) return 0;
  CFont* previous = dc.SelectObject(&printerFont);
  TEXTMETRIC metrics{};
  const BOOL measured = dc.GetTextMetrics(&metrics);
  dc.SelectObject(previous);
  return measured ? metrics.tmHeight + metrics.tmExternalLeading : 0;
}
