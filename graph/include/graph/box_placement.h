#pragma once
// Finding a place for a box (the legend, the results box) over a plot where it hides nothing
// that is drawn there: no point symbol, label, line or filled area.
#include <utility>
#include <vector>

#include "core/geometry.h"

namespace torvix {

// What a plot draws, in logical units.
struct PlotMarks {
  std::vector<RECT> areas;                        // symbols, labels, boxes already placed
  std::vector<std::pair<POINT, POINT>> segments;  // pieces of lines
  std::vector<std::vector<POINT>> fills;          // filled polygons (even-odd), their edges included

  bool empty() const { return areas.empty() && segments.empty() && fills.empty(); }
};

// The places a box of the given size is tried at inside area, kept inset from its edges, in
// order: the four corners (top right, top left, bottom right, bottom left), the middles of the
// four edges (right, left, top, bottom), then places further in, nearer the edges first. A box
// larger than the area has one place: at its top-right corner.
std::vector<RECT> CandidatePlaces(const RECT& area, SIZE size, int inset);

// Where the box goes: the first candidate place that, grown by clearance on every side,
// touches no mark; else the candidate that covers the least of them (the first of equals),
// where the inside of a filled area counts for much less than a symbol, label or line.
RECT PlaceBoxClear(const RECT& area, SIZE size, const PlotMarks& marks, int inset, int clearance);

}  // namespace torvix
