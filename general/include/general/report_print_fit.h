#pragma once
// How big a report prints: the font is made small enough that the report's widest line fits
// between the side margins and each of its pages (the writer's or the window's, between form
// feeds) fits between the top and bottom ones, so no column is cut at the paper's edge and no
// page runs over onto a sheet of its own. Sizes are in twips of type height (20 a point).
#include <functional>
#include <string_view>

inline constexpr int kLargestFittedPrintTwips = 240;   // 12 points
inline constexpr int kSmallestFittedPrintTwips = 100;  // 5 points
// Below this a report wider than the page is better printed across it (landscape).
inline constexpr int kSmallestPortraitPrintTwips = 140;  // 7 points

struct CReportTextExtent {
  int widestColumns = 0;     // columns of the longest line to its last printing character (a tab to the next multiple of 8)
  int longestPageLines = 0;  // lines of the longest page
};
CReportTextExtent MeasureReportText(std::string_view text);

// A character's advance and a row's height, in device units, at a type height in twips.
struct CPrintCell {
  int charWidth = 0;
  int rowHeight = 0;
};
using CPrintCellMeasure = std::function<CPrintCell(int twips)>;

// The largest height, at most `chosenTwips` and at least kSmallestFittedPrintTwips, in steps of
// half a point, at which the widest line fits `width` and the longest page `height` (device
// units). When no height lets the pages fit, the width alone decides; when not even the width
// fits, the smallest height.
int FitReportPrintTwips(const CReportTextExtent& extent, int chosenTwips, int width, int height,
                        const CPrintCellMeasure& measure);
