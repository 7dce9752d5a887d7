// A box's place over a plot, clear of what is drawn there. The marks are inked into a grid of
// cells over the area once (at most kMaxCells along its longer side), with a table of running
// sums of the cells' weights, so that what a place covers is known in four look-ups: a plot of many thousand points
// tries every place at the cost of inking its marks once.
#include "graph/box_placement.h"

#include "line_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace torvix {
namespace {

constexpr int kMaxCells = 400;
// What a cell under a box costs when no place is clear: a symbol, label or line much more than
// the inside of a filled area, which shows around the box anyway.
constexpr unsigned char kMarkWeight = 16;
constexpr unsigned char kFillWeight = 1;
// The places further in are at most this many steps apart across the area.
constexpr int kScanSteps = 64;

class Occupancy {
 public:
  Occupancy(const RECT& area, int cell)
      : m_area(area),
        m_cell(cell),
        m_columns((area.right - area.left + cell - 1) / cell),
        m_rows((area.bottom - area.top + cell - 1) / cell),
        m_inked(static_cast<size_t>(m_columns) * m_rows, 0) {}

  void InkRect(const RECT& r) {
    int c0, r0, c1, r1;
    if (!Cells(r, &c0, &r0, &c1, &r1)) return;
    for (int row = r0; row <= r1; ++row)
      for (int col = c0; col <= c1; ++col) Ink(col, row, kMarkWeight);
  }

  // Samples the part of the segment over the area at half a cell apart.
  void InkSegment(POINT a, POINT b) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (!NarrowToBox(a.x, a.y, dx, dy, m_area.left, m_area.top, m_area.right - 1, m_area.bottom - 1, &t0, &t1)) return;
    const double length = std::max(std::fabs(dx), std::fabs(dy)) * (t1 - t0);
    const int steps = static_cast<int>(std::ceil(2.0 * length / m_cell)) + 1;
    for (int i = 0; i <= steps; ++i) {
      const double t = t0 + (t1 - t0) * i / steps;
      InkPoint(a.x + dx * t, a.y + dy * t);
    }
  }

  // The inside of a polygon, by the even-odd rule at each row of cells' middle, and its edges.
  void InkFill(const std::vector<POINT>& polygon) {
    const size_t n = polygon.size();
    if (n == 0) return;
    std::vector<double> crossings;
    for (int row = 0; row < m_rows; ++row) {
      const double y = m_area.top + (row + 0.5) * m_cell;
      crossings.clear();
      for (size_t i = 0; i < n; ++i) {
        const POINT p = polygon[i], q = polygon[(i + 1) % n];
        if ((p.y <= y) == (q.y <= y)) continue;
        crossings.push_back(p.x + (y - p.y) * (q.x - p.x) / static_cast<double>(q.y - p.y));
      }
      std::sort(crossings.begin(), crossings.end());
      for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
        const double from = std::max(crossings[k], static_cast<double>(m_area.left));
        const double to = std::min(crossings[k + 1], static_cast<double>(m_area.right - 1));
        if (from > to) continue;
        for (int col = Column(from); col <= Column(to); ++col) Ink(col, row, kFillWeight);
      }
    }
    for (size_t i = 0; i < n; ++i) InkSegment(polygon[i], polygon[(i + 1) % n]);
  }

  // Running sums: m_sums[(row + 1) * (columns + 1) + col + 1] adds up the weights of the cells
  // above and left of (col, row), itself included.
  void Sum() {
    const int stride = m_columns + 1;
    m_sums.assign(static_cast<size_t>(stride) * (m_rows + 1), 0);
    for (int row = 0; row < m_rows; ++row) {
      int across = 0;
      for (int col = 0; col < m_columns; ++col) {
        across += m_inked[static_cast<size_t>(row) * m_columns + col];
        m_sums[static_cast<size_t>(row + 1) * stride + col + 1] = m_sums[static_cast<size_t>(row) * stride + col + 1] + across;
      }
    }
  }

  // The weights of the inked cells the rectangle touches.
  int Covered(const RECT& r) const {
    int c0, r0, c1, r1;
    if (!Cells(r, &c0, &r0, &c1, &r1)) return 0;
    const int stride = m_columns + 1;
    const auto at = [&](int col, int row) { return m_sums[static_cast<size_t>(row) * stride + col]; };
    return at(c1 + 1, r1 + 1) - at(c0, r1 + 1) - at(c1 + 1, r0) + at(c0, r0);
  }

 private:
  int Column(double x) const { return std::clamp(static_cast<int>((x - m_area.left) / m_cell), 0, m_columns - 1); }
  int Row(double y) const { return std::clamp(static_cast<int>((y - m_area.top) / m_cell), 0, m_rows - 1); }

  void InkPoint(double x, double y) { Ink(Column(x), Row(y), kMarkWeight); }
  void Ink(int col, int row, unsigned char weight) {
    unsigned char& cell = m_inked[static_cast<size_t>(row) * m_columns + col];
    cell = std::max(cell, weight);
  }

  // The cells a rectangle of logical units touches, when it lies over the area at all.
  bool Cells(const RECT& r, int* c0, int* r0, int* c1, int* r1) const {
    const LONG left = std::max(r.left, m_area.left), right = std::min(r.right, m_area.right);
    const LONG top = std::max(r.top, m_area.top), bottom = std::min(r.bottom, m_area.bottom);
    if (left >= right || top >= bottom) return false;
    *c0 = Column(left);
    *c1 = Column(right - 1);
    *r0 = Row(top);
    *r1 = Row(bottom - 1);
    return true;
  }

  RECT m_area;
  int m_cell;
  int m_columns;
  int m_rows;
  std::vector<unsigned char> m_inked;
  std::vector<int> m_sums;
};

RECT At(LONG left, LONG top, SIZE size) { return RECT{left, top, left + size.cx, top + size.cy}; }

RECT Grown(const RECT& r, int by) { return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

}  // namespace

std::vector<RECT> CandidatePlaces(const RECT& area, SIZE size, int inset) {
  const auto fits = [&](int in) {
    return area.right - area.left - 2 * in >= size.cx && area.bottom - area.top - 2 * in >= size.cy;
  };
  if (!fits(inset)) inset = 0;
  if (!fits(inset)) return {At(area.right - size.cx, area.top, size)};
  const LONG x0 = area.left + inset, x1 = area.right - inset - size.cx;
  const LONG y0 = area.top + inset, y1 = area.bottom - inset - size.cy;
  const LONG xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
  std::vector<RECT> places{At(x1, y0, size), At(x0, y0, size), At(x1, y1, size), At(x0, y1, size),
                           At(x1, ym, size), At(x0, ym, size), At(xm, y0, size), At(xm, y1, size)};
  // Further in: a grid from the top right, ordered by the distance from the nearest edge.
  const LONG step = std::max<LONG>({1, std::min(size.cx, size.cy) / 4, (x1 - x0) / kScanSteps, (y1 - y0) / kScanSteps});
  struct Inner {
    LONG fromEdge;
    RECT place;
  };
  std::vector<Inner> inner;
  for (LONG y = y0;; y = std::min(y + step, y1)) {
    for (LONG x = x1;; x = std::max(x - step, x0)) {
      inner.push_back({std::min({x - x0, x1 - x, y - y0, y1 - y}), At(x, y, size)});
      if (x == x0) break;
    }
    if (y == y1) break;
  }
  std::stable_sort(inner.begin(), inner.end(), [](const Inner& a, const Inner& b) { return a.fromEdge < b.fromEdge; });
  for (const Inner& i : inner) places.push_back(i.place);
  return places;
}

RECT PlaceBoxClear(const RECT& area, SIZE size, const PlotMarks& marks, int inset, int clearance) {
  const std::vector<RECT> places = CandidatePlaces(area, size, inset);
  if (places.size() == 1 || marks.empty()) return places.front();
  const LONG longer = std::max(area.right - area.left, area.bottom - area.top);
  Occupancy grid(area, static_cast<int>(std::max<LONG>(1, (longer + kMaxCells - 1) / kMaxCells)));
  for (const RECT& r : marks.areas) grid.InkRect(r);
  for (const auto& [a, b] : marks.segments) grid.InkSegment(a, b);
  for (const auto& polygon : marks.fills) grid.InkFill(polygon);
  grid.Sum();
  RECT best = places.front();
  int least = -1;
  for (const RECT& place : places) {
    const int covered = grid.Covered(Grown(place, clearance));
    if (covered == 0) return place;
    if (least < 0 || covered < least) {
      least = covered;
      best = place;
    }
  }
  return best;
}

}  // namespace torvix
