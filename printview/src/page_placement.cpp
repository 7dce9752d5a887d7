// Where the chosen views go on the page: the tiles of each placement kind, and the trackers'
// rectangles between printer units and percentages of the graph area.
#include <algorithm>
#include <vector>

#include "printview/print_view.h"

namespace {

// The tiles of n views over a graph area of width by height, in tile order: full pages, two
// rows (the first with the odd one), or two columns; integer division drops the remainders.
std::vector<CRect> Tiles(int placement, int n, int width, int height) {
  std::vector<CRect> tiles;
  const int lines = std::min(n, 2);
  const int first = (n + 1) / 2;
  const int second = n - first;
  switch (placement) {
    case 0:
      tiles.assign(static_cast<size_t>(n), CRect(0, 0, width, height));
      break;
    case 1:
      for (int row = 0; row < 2; ++row) {
        const int count = row == 0 ? first : second;
        if (count <= 0) continue;
        const int w = width / count;
        const int h = height / lines;
        for (int i = 0; i < count; ++i) tiles.emplace_back(i * w, row * h, (i + 1) * w, (row + 1) * h);
      }
      break;
    case 2:
      for (int column = 0; column < 2; ++column) {
        const int count = column == 0 ? first : second;
        if (count <= 0) continue;
        const int w = width / lines;
        const int h = height / count;
        for (int i = 0; i < count; ++i) tiles.emplace_back(column * w, i * h, (column + 1) * w, (i + 1) * h);
      }
      break;
    default:
      break;
  }
  return tiles;
}

}  // namespace

void CPrintView::CalculateGraphPlacement(int n) {
  if (n <= 0) return;
  if (GetSelRectTrackerSize() > 0 && m_nPlacement != 3) return;
  if (m_nPlacement == 3) {
    // Every placed view has its tracker: one missing takes the whole graph area.
    while (GetSelRectTrackerSize() < n) AddSelRectTracker(new CRectTrackerObject);
    for (int i = 0; i < n; ++i) ConvertPercentageToPrinterRect(GetAtSelRectTracker(i));
    return;
  }
  for (CRect tile : Tiles(m_nPlacement, n, m_rectGraph.Width(), m_rectGraph.Height())) {
    tile.OffsetRect(m_rectMargins.left, m_rectMargins.top);
    auto* tracker = new CRectTrackerObject;
    tracker->m_rectPrinter = tile;
    tracker->m_rect.SetRectEmpty();
    AddSelRectTracker(tracker);
  }
  if (GetSelViewListSize() == GetSelRectTrackerSize()) {
    for (int i = 0; i < GetSelRectTrackerSize(); ++i) ConvertPrinterRectToPercentage(GetAtSelRectTracker(i));
  }
}

void CPrintView::ConvertPercentageToPrinterRect(CRectTrackerObject* tracker) {
  if (!tracker) return;
  const double w = m_rectGraph.Width();
  const double h = m_rectGraph.Height();
  tracker->m_rectPrinter.SetRect(static_cast<int>(w * (tracker->m_dLeft / 100)),
                                 static_cast<int>(h * (tracker->m_dTop / 100)),
                                 static_cast<int>(w * (tracker->m_dRight / 100)),
                                 static_cast<int>(h * (tracker->m_dBottom / 100)));
  tracker->m_rectPrinter.OffsetRect(m_rectMargins.left, m_rectMargins.top);
  tracker->m_rect.SetRectEmpty();
}

void CPrintView::ConvertPrinterRectToPercentage(CRectTrackerObject* tracker) {
  const double w = m_rectGraph.Width();
  const double h = m_rectGraph.Height();
  // Percentages of an empty graph area mean nothing: the tracker keeps its own.
  if (!tracker || w <= 0 || h <= 0) return;
  CRect r = tracker->m_rectPrinter;
  r.OffsetRect(-m_rectMargins.left, -m_rectMargins.top);
  tracker->m_dLeft = std::max(r.left * 100.0 / w, 0.0);
  tracker->m_dTop = std::max(r.top * 100.0 / h, 0.0);
  tracker->m_dRight = std::min(r.right * 100.0 / w, 100.0);
  tracker->m_dBottom = std::min(r.bottom * 100.0 / h, 100.0);
}
