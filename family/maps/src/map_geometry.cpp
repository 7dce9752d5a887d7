#include "maps/map_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorn::maps {

namespace {

constexpr double kDegenerate = 1e-12;

// A side of zero length becomes a tenth of the other, or 1 when both are zero.
void GrowFlatSides(MapExtent& extent) {
  const double width = extent.Width();
  const double height = extent.Height();
  const double pad = std::max(width, height) > kDegenerate ? std::max(width, height) / 10.0 : 1.0;
  if (width <= kDegenerate) {
    extent.left -= pad / 2.0;
    extent.right += pad / 2.0;
  }
  if (height <= kDegenerate) {
    extent.bottom -= pad / 2.0;
    extent.top += pad / 2.0;
  }
}

// Twice the signed area of the polygon.
double DoubleArea(const std::vector<MapPoint>& polygon) {
  double area = 0.0;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  }
  return area;
}

bool OnSegment(MapPoint a, MapPoint b, MapPoint p) {
  const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (std::fabs(cross) > 1e-9 * std::max(1.0, length * length)) return false;
  return p.x >= std::min(a.x, b.x) - 1e-12 && p.x <= std::max(a.x, b.x) + 1e-12 &&
         p.y >= std::min(a.y, b.y) - 1e-12 && p.y <= std::max(a.y, b.y) + 1e-12;
}

}  // namespace

MapExtent ExtentOf(const std::vector<MapPoint>& points) {
  if (points.empty()) return {-0.5, -0.5, 0.5, 0.5};
  MapExtent extent{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const MapPoint& p : points) {
    extent.left = std::min(extent.left, p.x);
    extent.right = std::max(extent.right, p.x);
    extent.bottom = std::min(extent.bottom, p.y);
    extent.top = std::max(extent.top, p.y);
  }
  GrowFlatSides(extent);
  return extent;
}

CMapTransform::CMapTransform(const MapExtent& shown, const CRect& window, int margin) : centre_(shown.Centre()) {
  const double width = std::max(1, window.Width() - 2 * margin);
  const double height = std::max(1, window.Height() - 2 * margin);
  const double sx = shown.Width() > 0.0 ? width / shown.Width() : 1.0;
  const double sy = shown.Height() > 0.0 ? height / shown.Height() : 1.0;
  scale_ = std::min(sx, sy);
  windowX_ = (window.left + window.right) / 2.0;
  windowY_ = (window.top + window.bottom) / 2.0;
}

CPoint CMapTransform::ToWindow(MapPoint p) const {
  return CPoint(static_cast<int>(std::lround(windowX_ + (p.x - centre_.x) * scale_)),
                static_cast<int>(std::lround(windowY_ - (p.y - centre_.y) * scale_)));
}

MapPoint CMapTransform::ToMap(CPoint p) const {
  return {centre_.x + (p.x - windowX_) / scale_, centre_.y - (p.y - windowY_) / scale_};
}

void CMapZoom::SetFull(const MapExtent& full) {
  full_ = full;
  shown_ = full;
}

double CMapZoom::Factor() const { return full_.Width() > 0.0 ? shown_.Width() / full_.Width() : 1.0; }

bool CMapZoom::CanZoomIn() const { return Factor() > 1.0 / kMaxZoom * 1.000001; }

bool CMapZoom::CanZoomOut() const { return Factor() < 0.999999; }

void CMapZoom::Show(MapPoint centre, double width, double height) {
  const double factor = std::clamp(width / full_.Width(), 1.0 / kMaxZoom, 1.0);
  if (factor >= 1.0) {
    shown_ = full_;
    return;
  }
  const double ratio = height / width;
  width = full_.Width() * factor;
  height = width * ratio;
  shown_ = {centre.x - width / 2.0, centre.y - height / 2.0, centre.x + width / 2.0, centre.y + height / 2.0};
}

void CMapZoom::ZoomIn(MapPoint centre) { Show(centre, shown_.Width() / 2.0, shown_.Height() / 2.0); }

void CMapZoom::ZoomTo(MapPoint corner1, MapPoint corner2, const CSize& room) {
  MapExtent box{std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y), std::max(corner1.x, corner2.x),
                std::max(corner1.y, corner2.y)};
  GrowFlatSides(box);
  // Pixels per map unit that fit an extent into the room.
  const double width = std::max(1, room.cx);
  const double height = std::max(1, room.cy);
  const auto fit = [&](const MapExtent& e) { return std::min(width / e.Width(), height / e.Height()); };
  const double closer = fit(box) / fit(full_);
  Show(box.Centre(), full_.Width() / closer, full_.Height() / closer);
}

void CMapZoom::ZoomOut(MapPoint centre) {
  const double width = shown_.Width() * 2.0;
  if (width >= full_.Width() * 0.999999) {
    shown_ = full_;
    return;
  }
  Show(centre, width, shown_.Height() * 2.0);
}

bool InsidePolygon(const std::vector<MapPoint>& polygon, MapPoint p) {
  if (polygon.size() < 3 || std::fabs(DoubleArea(polygon)) <= kDegenerate) return false;
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const MapPoint& a = polygon[j];
    const MapPoint& b = polygon[i];
    if (OnSegment(a, b, p)) return true;
    if ((b.y > p.y) != (a.y > p.y)) {
      const double x = b.x + (p.y - b.y) * (a.x - b.x) / (a.y - b.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

int NearestWithin(const std::vector<CPoint>& points, CPoint at, int tolerance) {
  int best = -1;
  long bestDistance = std::numeric_limits<long>::max();
  for (size_t i = 0; i < points.size(); ++i) {
    const long dx = points[i].x - at.x;
    const long dy = points[i].y - at.y;
    if (std::labs(dx) > tolerance || std::labs(dy) > tolerance) continue;
    const long distance = dx * dx + dy * dy;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace vorn::maps
