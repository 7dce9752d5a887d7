#pragma once
// The geometry of a well map, free of any display: map points and extents, the transform that
// fits an extent into a window with a margin, the zoom steps and their limits, the point-in-
// polygon test of the group selection and the nearest symbol under a click.
#include <vector>

#include "core/geometry.h"

namespace vorn::maps {

struct MapPoint {
  double x = 0.0;
  double y = 0.0;
};

// A rectangle of map coordinates, y upwards.
struct MapExtent {
  double left = 0.0;
  double bottom = 0.0;
  double right = 0.0;
  double top = 0.0;

  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
  MapPoint Centre() const { return {(left + right) / 2.0, (bottom + top) / 2.0}; }
  bool Contains(MapPoint p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

// The smallest extent around the points, grown so that neither side is zero (one well, or wells
// on a line, still make a map); a unit square about the origin without points.
MapExtent ExtentOf(const std::vector<MapPoint>& points);

// Map to window and back: the extent is shown whole inside the window less the margin, at one
// scale for both axes (the map is not stretched), centred; window y grows downwards.
class CMapTransform {
 public:
  CMapTransform(const MapExtent& shown, const CRect& window, int margin);

  CPoint ToWindow(MapPoint p) const;
  MapPoint ToMap(CPoint p) const;
  // Window pixels per map unit.
  double Scale() const { return scale_; }

 private:
  double scale_ = 1.0;
  MapPoint centre_;
  double windowX_ = 0.0;
  double windowY_ = 0.0;
};

// What part of the full map is shown, in the full map's shape. Zooming in halves the shown
// extent about a point, or shows all of a rectangle in a window's room, but never closer than
// kMaxZoom times the full map; zooming out doubles it about a point and never beyond the full
// map, which it then shows whole.
class CMapZoom {
 public:
  static constexpr double kMaxZoom = 256.0;

  void SetFull(const MapExtent& full);
  const MapExtent& Full() const { return full_; }
  const MapExtent& Shown() const { return shown_; }
  // Shown width over full width: 1 at the full map.
  double Factor() const;
  bool CanZoomIn() const;
  bool CanZoomOut() const;

  void ZoomIn(MapPoint centre);
  // The rectangle (two corners in any order) fills the room (the window's pixels less its
  // margins) as far as its shape lets it, at the limit at most.
  void ZoomTo(MapPoint corner1, MapPoint corner2, const CSize& room);
  void ZoomOut(MapPoint centre);
  void Reset() { shown_ = full_; }

 private:
  void Show(MapPoint centre, double width, double height);

  MapExtent full_;
  MapExtent shown_;
};

// TRUE when p lies inside the polygon or on its edge; a polygon of fewer than three corners, or
// of no area, holds nothing.
bool InsidePolygon(const std::vector<MapPoint>& polygon, MapPoint p);

// The index of the point nearest to `at` within `tolerance` pixels (the square distance), or -1.
int NearestWithin(const std::vector<CPoint>& points, CPoint at, int tolerance);

}  // namespace vorn::maps
