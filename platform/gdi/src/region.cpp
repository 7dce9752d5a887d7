#include "region.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

namespace vorn::gdi {

namespace {

cairo_rectangle_int_t ToCairo(const RECT& rect) {
  const RECT r = Normalized(rect);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace

RECT Normalized(const RECT& rect) {
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
          std::max(rect.top, rect.bottom)};
}

Region::Region() : region_(cairo_region_create()) {}

Region::Region(const RECT& rect) {
  const cairo_rectangle_int_t r = ToCairo(rect);
  region_ = cairo_region_create_rectangle(&r);
}

Region::Region(const Region& other) : region_(cairo_region_copy(other.region_)) {}

Region::Region(Region&& other) noexcept : region_(std::exchange(other.region_, cairo_region_create())) {}

Region& Region::operator=(const Region& other) {
  if (this != &other) {
    cairo_region_t* copy = cairo_region_copy(other.region_);
    cairo_region_destroy(region_);
    region_ = copy;
  }
  return *this;
}

Region& Region::operator=(Region&& other) noexcept {
  std::swap(region_, other.region_);
  return *this;
}

Region::~Region() { cairo_region_destroy(region_); }

int Region::Kind() const {
  const int count = cairo_region_num_rectangles(region_);
  return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::Combine(const Region& other, int mode) {
  switch (mode) {
    case RGN_AND: return cairo_region_intersect(region_, other.region_) == CAIRO_STATUS_SUCCESS;
    case RGN_OR: return cairo_region_union(region_, other.region_) == CAIRO_STATUS_SUCCESS;
    case RGN_XOR: return cairo_region_xor(region_, other.region_) == CAIRO_STATUS_SUCCESS;
    case RGN_DIFF: return cairo_region_subtract(region_, other.region_) == CAIRO_STATUS_SUCCESS;
    default: return false;
  }
}

void Region::Offset(int dx, int dy) { cairo_region_translate(region_, dx, dy); }

RECT Region::Box() const {
  cairo_rectangle_int_t r;
  cairo_region_get_extents(region_, &r);
  return {r.x, r.y, r.x + r.width, r.y + r.height};
}

bool Region::Contains(int x, int y) const { return cairo_region_contains_point(region_, x, y); }

bool Region::Overlaps(const RECT& rect) const {
  const cairo_rectangle_int_t r = ToCairo(rect);
  return r.width > 0 && r.height > 0 && cairo_region_contains_rectangle(region_, &r) != CAIRO_REGION_OVERLAP_OUT;
}

bool Region::operator==(const Region& other) const { return cairo_region_equal(region_, other.region_); }

std::vector<RECT> Region::Rects() const {
  std::vector<RECT> rects;
  const int count = cairo_region_num_rectangles(region_);
  rects.reserve(count);
  for (int i = 0; i < count; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(region_, i, &r);
    rects.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
  }
  return rects;
}

}  // namespace vorn::gdi
