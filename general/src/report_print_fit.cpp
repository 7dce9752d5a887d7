#include "general/report_print_fit.h"

#include <algorithm>

CReportTextExtent MeasureReportText(std::string_view text) {
  CReportTextExtent extent;
  int columns = 0;
  int inked = 0;  // up to the last character that prints: blanks the writer pads a line with take no paper
  int lines = 0;
  // The line end that follows a form feed ends no line of print: the next page starts after it.
  bool afterFeed = false;
  const auto endLine = [&] {
    extent.widestColumns = std::max(extent.widestColumns, inked);
    columns = inked = 0;
  };
  for (const char c : text) {
    if (c == '\n') {
      endLine();
      if (!afterFeed) ++lines;
      afterFeed = false;
    } else if (c == '\f') {
      if (columns > 0) ++lines;
      endLine();
      extent.longestPageLines = std::max(extent.longestPageLines, lines);
      lines = 0;
      afterFeed = true;
      continue;
    } else if (c == '\t') {
      columns = (columns / 8 + 1) * 8;
    } else if (c == ' ') {
      ++columns;
    } else if (c != '\r') {
      inked = ++columns;
    }
    if (c != '\r') afterFeed = false;
  }
  if (columns > 0) ++lines;
  endLine();
  extent.longestPageLines = std::max(extent.longestPageLines, lines);
  return extent;
}

int FitReportPrintTwips(const CReportTextExtent& extent, int chosenTwips, int width, int height,
                        const CPrintCellMeasure& measure) {
  constexpr int kStep = 10;
  const int start = std::clamp(chosenTwips, kSmallestFittedPrintTwips, kLargestFittedPrintTwips);
  const auto fitsAcross = [&](const CPrintCell& cell) {
    return static_cast<long long>(cell.charWidth) * extent.widestColumns <= width;
  };
  const auto fitsDown = [&](const CPrintCell& cell) {
    return static_cast<long long>(cell.rowHeight) * extent.longestPageLines <= height;
  };
  int acrossOnly = 0;
  for (int twips = start; twips >= kSmallestFittedPrintTwips; twips -= kStep) {
    const CPrintCell cell = measure(twips);
    if (!fitsAcross(cell)) continue;
    if (fitsDown(cell)) return twips;
    if (acrossOnly == 0) acrossOnly = twips;
  }
  return acrossOnly != 0 ? acrossOnly : kSmallestFittedPrintTwips;
}
