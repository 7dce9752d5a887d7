#pragma once
// A set of whole device pixels made of rectangles, with the combinations GDI regions offer.
#include <vector>

#include "gdi/gditypes.h"

typedef struct _cairo_region cairo_region_t;

namespace vorn::gdi {

class Region {
 public:
  Region();
  explicit Region(const RECT& rect);
  Region(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(const Region& other);
  Region& operator=(Region&& other) noexcept;
  ~Region();

  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int Kind() const;
  // RGN_AND, RGN_OR, RGN_XOR or RGN_DIFF with other; false for any other mode.
  bool Combine(const Region& other, int mode);
  void Offset(int dx, int dy);
  RECT Box() const;
  bool Contains(int x, int y) const;
  bool Overlaps(const RECT& rect) const;
  bool operator==(const Region& other) const;
  std::vector<RECT> Rects() const;

 private:
  cairo_region_t* region_;
};

// The rectangle with left <= right and top <= bottom.
RECT Normalized(const RECT& rect);

}  // namespace vorn::gdi
