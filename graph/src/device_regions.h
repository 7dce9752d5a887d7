#pragma once
// Clip regions of a graph's rectangles; regions are in device units, rectangles logical.
#include <memory>

#include "gdi/dc.h"

namespace torvix {

inline RECT ToDevice(CDC* dc, RECT r) {
  dc->LPtoDP(&r);
  return r;
}

inline void SetRectRegion(CDC* dc, CRgn& region, const RECT& logical) {
  const RECT device = ToDevice(dc, logical);
  region.CreateRectRgnIndirect(&device);
}

inline std::shared_ptr<CRgn> RectRegion(CDC* dc, const RECT& logical) {
  auto region = std::make_shared<CRgn>();
  SetRectRegion(dc, *region, logical);
  return region;
}

inline void SubtractRect(CDC* dc, CRgn& region, const RECT& logical) {
  CRgn cut;
  SetRectRegion(dc, cut, logical);
  region.CombineRgn(&region, &cut, RGN_DIFF);
}

}  // namespace torvix
