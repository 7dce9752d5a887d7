// Converting a curve into logical points and symbol records, cut at a clip window a little
// larger than the plot box so that far-away points never give huge device coordinates.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graph/graph_object.h"
#include "core/no_value.h"

namespace {

// Point classes from the window codes of its two coordinates.
constexpr int kInside = 0;
constexpr int kNoDataCodeInside = 1;
constexpr int kSkipped = 4;
constexpr int kOutside = 5;
// Window codes.
constexpr int kBeyondLow = 1;   // beyond X1 (x) or Y2 (y)
constexpr int kBeyondHigh = 2;  // beyond X2 (x) or Y1 (y)
constexpr int kNoDataCode = 3;

bool IsMarker(double v) { return !vorn::HasValue(v) || v == DBL_MAX || v == -DBL_MAX; }

int WindowCode(double v, double min, double max, int direction) {
  if (!vorn::HasValue(v)) return kNoDataCode;
  if (v >= min && v <= max) return 0;
  const bool below = v < min;
  return below == (direction == 0) ? kBeyondLow : kBeyondHigh;
}

struct Classified {
  int xCode = 0;
  int yCode = 0;
  int cls = kSkipped;
};

struct Crossing {
  bool found = false;
  double x = 0;
  double y = 0;
};

struct Window {
  double x1, y1, x2, y2;
};

// The crossing of the segment with the edge a point lies beyond, when it lies on the window.
Crossing CrossEdge(bool vertical, double at, double lx1, double ly1, double lx2, double ly2, const Window& w) {
  Crossing c;
  if (vertical) {
    c.x = at;
    CGraphObject::LP_Interpolate(0, at, lx1, ly1, lx2, ly2, &c.y);
    c.found = c.y >= std::min(w.y1, w.y2) && c.y <= std::max(w.y1, w.y2);
  } else {
    c.y = at;
    CGraphObject::LP_Interpolate(1, at, lx1, ly1, lx2, ly2, &c.x);
    c.found = c.x >= std::min(w.x1, w.x2) && c.x <= std::max(w.x1, w.x2);
  }
  return c;
}

// The first crossing on one of the edges that a point with these codes lies beyond.
Crossing CrossPointEdges(int xCode, int yCode, double lx1, double ly1, double lx2, double ly2, const Window& w) {
  if (xCode == kBeyondLow || xCode == kBeyondHigh) {
    const Crossing c = CrossEdge(true, xCode == kBeyondLow ? w.x1 : w.x2, lx1, ly1, lx2, ly2, w);
    if (c.found) return c;
  }
  if (yCode == kBeyondLow || yCode == kBeyondHigh) {
    const Crossing c = CrossEdge(false, yCode == kBeyondLow ? w.y2 : w.y1, lx1, ly1, lx2, ly2, w);
    if (c.found) return c;
  }
  return {};
}

}  // namespace

void CGraphObject::Set_MinMax(int yAxis, double* gxMin, double* gyMin, double* gxMax, double* gyMax, double* x1,
                              double* x2, double* y1, double* y2, double* xMinS, double* xMaxS, double* yMinS,
                              double* yMaxS, int xAxis) {
  const _GEOMETRY& g = m_Geometry;
  const auto units = [this](int axis, double v) { return m_Axis[axis].Type == AXIS_LOG ? std::log10(v) : v; };
  *gxMin = units(xAxis, g.GPMinS[xAxis]);
  *gxMax = units(xAxis, g.GPMaxS[xAxis]);
  *gyMin = units(yAxis, g.GPMinS[yAxis]);
  *gyMax = units(yAxis, g.GPMaxS[yAxis]);
  *x1 = 1;
  *x2 = g.LPStartX > g.LPEndX ? g.LPStartX + 10 : g.LPEndX + 3;
  *y1 = 1;
  *y2 = g.LPStartY > g.LPEndY ? g.LPStartY + 10 : g.LPEndY + 10;
  *xMinS = g.GPMinS[xAxis];
  *xMaxS = g.GPMaxS[xAxis];
  *yMinS = g.GPMinS[yAxis];
  *yMaxS = g.GPMaxS[yAxis];
}

void CGraphObject::Convt_MinMax(int yAxis, double gxMin, double gyMin, double /*gxMax*/, double /*gyMax*/,
                                double x1, double x2, double y1, double y2, double sx, double sy, double* xMin,
                                double* xMax, double* yMin, double* yMax, int xAxis) {
  const _GEOMETRY& g = m_Geometry;
  const auto back = [this](int axis, double v, int start, int end, double scale, double gMin) {
    return (m_Axis[axis].Direction == 0 ? v - start : end - v) / scale + gMin;
  };
  const auto store = [this](int axis, double a, double b, double* lo, double* hi) {
    *lo = std::min(a, b);
    *hi = std::max(a, b);
    if (m_Axis[axis].Type == AXIS_LOG) {
      *lo = std::pow(10.0, *lo);
      *hi = std::pow(10.0, *hi);
    }
  };
  store(xAxis, back(xAxis, x1, g.LPStartX, g.LPEndX, sx, gxMin), back(xAxis, x2, g.LPStartX, g.LPEndX, sx, gxMin),
        xMin, xMax);
  store(yAxis, back(yAxis, y1, g.LPStartY, g.LPEndY, sy, gyMin), back(yAxis, y2, g.LPStartY, g.LPEndY, sy, gyMin),
        yMin, yMax);
}

void CGraphObject::ConvertPnt(int yAxis, const CURVEPOINT* p, double sx, double sy, double gxMin, double gyMin,
                              double, double, double, double, double* lx, double* ly, int xAxis) {
  const _GEOMETRY& g = m_Geometry;
  const double ox = (ConversionValue(xAxis, p->x) - gxMin) * sx;
  const double oy = (ConversionValue(yAxis, p->y) - gyMin) * sy;
  *lx = m_Axis[xAxis].Direction == 0 ? ox + g.LPStartX : g.LPEndX - ox;
  *ly = m_Axis[yAxis].Direction == 0 ? oy + g.LPStartY : g.LPEndY - oy;
}

int CGraphObject::Check_X(const CURVEPOINT* p, double min, double max, int xAxis) {
  return WindowCode(p->x, min, max, m_Axis[xAxis].Direction);
}

int CGraphObject::Check_Y(int yAxis, const CURVEPOINT* p, double min, double max) {
  return WindowCode(p->y, min, max, m_Axis[yAxis].Direction);
}

int CGraphObject::Check_Pnt(int xCode, int yCode) {
  if (xCode == 0 && yCode == 0) return kInside;
  if ((xCode == 0 && yCode == kNoDataCode) || (xCode == kNoDataCode && yCode == 0)) return kNoDataCodeInside;
  if (xCode == kNoDataCode || yCode == kNoDataCode) return kSkipped;
  return kOutside;
}

BOOL CGraphObject::Possible_Cross(int xCode1, int yCode1, int xCode2, int yCode2) {
  const bool sameX = xCode1 != 0 && xCode1 == xCode2;
  const bool sameY = yCode1 != 0 && yCode1 == yCode2;
  return !sameX && !sameY;
}

void CGraphObject::LP_Interpolate(int mode, double v, double x1, double y1, double x2, double y2, double* out) {
  if (mode == 0) {
    if (x1 == x2) {
      *out = y2;
      return;
    }
    const double k = (y2 - y1) / (x2 - x1);
    *out = k * v + (y2 - k * x2);
  } else {
    if (y1 == y2) {
      *out = x2;
      return;
    }
    const double k = (x2 - x1) / (y2 - y1);
    *out = k * v + (x2 - k * y2);
  }
}

BOOL CGraphObject::Cross_grph(SYMBOLS*, int*, POINT*, int*, double lx1, double ly1, int xCode1, int yCode1, int,
                              double lx2, double ly2, int xCode2, int yCode2, int, double x1, double y1, double x2,
                              double y2, int* count, double* ox1, double* oy1, double* ox2, double* oy2) {
  for (const double v : {lx1, ly1, lx2, ly2, x1, y1, x2, y2}) {
    if (IsMarker(v)) {
      std::fputs("Invalid Double Value Passed To CGraphObject::Cross_grph\n", stderr);
      return FALSE;
    }
  }
  const Window w{x1, y1, x2, y2};
  const bool inside1 = xCode1 == 0 && yCode1 == 0;
  const bool inside2 = xCode2 == 0 && yCode2 == 0;
  if (inside1 && inside2) return FALSE;
  if (inside1 != inside2) {
    const Crossing c = inside1 ? CrossPointEdges(xCode2, yCode2, lx1, ly1, lx2, ly2, w)
                               : CrossPointEdges(xCode1, yCode1, lx1, ly1, lx2, ly2, w);
    if (!c.found) return FALSE;
    *count = 1;
    *ox1 = c.x;
    *oy1 = c.y;
    return TRUE;
  }
  // Both outside: in on an edge the first end lies beyond, out on one the second lies beyond.
  const Crossing entry = CrossPointEdges(xCode1, yCode1, lx1, ly1, lx2, ly2, w);
  const Crossing exit = CrossPointEdges(xCode2, yCode2, lx1, ly1, lx2, ly2, w);
  if (!entry.found || !exit.found) return FALSE;
  *count = 2;
  *ox1 = entry.x;
  *oy1 = entry.y;
  *ox2 = exit.x;
  *oy2 = exit.y;
  return TRUE;
}

void CGraphObject::StorePoint(const CURVEPOINT* p, SYMBOLS* records, int* recordCount, POINT* points,
                              int* pointCount, double lx, double ly, bool everyPoint) {
  const RECT& d = m_Geometry.LPGraphLoc;
  const auto keep = [](double v, LONG edge) {
    if (std::isnan(v)) return 0.0;
    const double a = -static_cast<double>(edge), b = 2.0 * edge;
    return std::clamp(v, std::min(a, b), std::max(a, b));
  };
  const int x = static_cast<int>(keep(lx, d.right) + 0.5);
  const int y = static_cast<int>(keep(ly, d.bottom) + 0.5);
  records[(*recordCount)++] = {x, y, p->flag};
  if (everyPoint || p->flag == 1) points[(*pointCount)++] = {x, y};
}

void CGraphObject::StorePnts(const CURVEPOINT* p, SYMBOLS* records, int* recordCount, POINT* points, int* pointCount,
                             double lx, double ly) {
  StorePoint(p, records, recordCount, points, pointCount, lx, ly, false);
}

void CGraphObject::StoreAllPnts(const CURVEPOINT* p, SYMBOLS* records, int* recordCount, POINT* points,
                                int* pointCount, double lx, double ly) {
  StorePoint(p, records, recordCount, points, pointCount, lx, ly, true);
}

BOOL CGraphObject::NoData_Chk(const CURVEPOINT* p, SYMBOLS* records, int* recordCount, int* broken) {
  if (vorn::HasValue(p->x) && vorn::HasValue(p->y)) return FALSE;
  const bool selected = p->flag == 1;
  records[(*recordCount)++] = {0, 0, selected ? SYMCODE_BREAK : SYMCODE_SKIPPED};
  if (selected) *broken = 1;
  return TRUE;
}

int CGraphObject::GPstoLPs(int yAxis, const CCurveObj* curve, std::vector<POINT>& points,
                           std::vector<SYMBOLS>& records, int* broken, int gapAxis) {
  *broken = 0;
  points.clear();
  records.clear();
  const int n = curve ? curve->GetNumPoints() : 0;
  if (n <= 0) return 0;
  const int xAxis = curve->GetXAxis() == kAxisX2 ? kAxisX2 : kAxisX;

  double gxMin, gyMin, gxMax, gyMax, x1, x2, y1, y2, xMinS, xMaxS, yMinS, yMaxS;
  Set_MinMax(yAxis, &gxMin, &gyMin, &gxMax, &gyMax, &x1, &x2, &y1, &y2, &xMinS, &xMaxS, &yMinS, &yMaxS, xAxis);
  const _GEOMETRY& g = m_Geometry;
  const double sx = (g.LPEndX - g.LPStartX) / (gxMax - gxMin);
  const double sy = (g.LPEndY - g.LPStartY) / (gyMax - gyMin);
  double wxMin, wxMax, wyMin, wyMax;
  Convt_MinMax(yAxis, gxMin, gyMin, gxMax, gyMax, x1, x2, y1, y2, sx, sy, &wxMin, &wxMax, &wyMin, &wyMax, xAxis);

  const auto pointAt = [curve](int i) {
    CURVEPOINT p;
    curve->GetCurvePoint(i, &p);
    return p;
  };
  const auto classify = [&](const CURVEPOINT& p) {
    Classified c;
    c.xCode = Check_X(&p, wxMin, wxMax, xAxis);
    c.yCode = Check_Y(yAxis, &p, wyMin, wyMax);
    c.cls = Check_Pnt(c.xCode, c.yCode);
    return c;
  };
  // A line breaks where consecutive x values lie further apart than the gap axis allows.
  const double gap = m_Axis[gapAxis].GPIncrement;
  const auto gapBefore = [&](int i) {
    if (!(gap > 0) || i <= 0) return false;
    const double before = pointAt(i - 1).x, here = pointAt(i).x;
    return !IsMarker(before) && !IsMarker(here) && before + gap < here;
  };
  const bool everyPoint = curve->GetLineStyle() == 3;

  // Each point adds at most three records; the line takes no more points than records.
  records.resize(3 * static_cast<size_t>(n) + 4);
  points.resize(records.size());
  int recordCount = 0, pointCount = 0;
  const auto store = [&](const CURVEPOINT& p, double lx, double ly, bool all) {
    StorePoint(&p, records.data(), &recordCount, points.data(), &pointCount, lx, ly, all);
  };

  CURVEPOINT here = pointAt(0);
  Classified current = classify(here);
  for (int i = 0; i < n; ++i) {
    const bool hasNext = i + 1 < n;
    const CURVEPOINT next = hasNext ? pointAt(i + 1) : CURVEPOINT{0, vorn::kNoValue, vorn::kNoValue};
    const Classified following = hasNext ? classify(next) : Classified{};
    // After a gap the point starts a new piece of line: it is still stored and drawn.
    if (gapBefore(i)) {
      *broken = 1;
      records[recordCount++] = {0, 0, SYMCODE_BREAK};
    }
    const bool joinedToNext = hasNext && !gapBefore(i + 1);
    double lx, ly, nx, ny;
    int count = 0;
    double ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
    switch (current.cls) {
      case kInside:
        ConvertPnt(yAxis, &here, sx, sy, gxMin, gyMin, 0, 0, 0, 0, &lx, &ly, xAxis);
        store(here, lx, ly, everyPoint);
        if (joinedToNext && following.cls == kOutside && next.flag == 1) {
          ConvertPnt(yAxis, &next, sx, sy, gxMin, gyMin, 0, 0, 0, 0, &nx, &ny, xAxis);
          if (Cross_grph(nullptr, nullptr, nullptr, nullptr, lx, ly, current.xCode, current.yCode, current.cls, nx,
                         ny, following.xCode, following.yCode, following.cls, x1, y1, x2, y2, &count, &ox1, &oy1,
                         &ox2, &oy2)) {
            store(here, ox1, oy1, everyPoint);
          }
        }
        break;
      case kNoDataCodeInside:
        *broken = 1;
        records[recordCount++] = {0, 0, SYMCODE_BREAK};
        break;
      case kOutside:
        if (joinedToNext && (following.cls == kInside || following.cls == kOutside) &&
            Possible_Cross(current.xCode, current.yCode, following.xCode, following.yCode)) {
          ConvertPnt(yAxis, &here, sx, sy, gxMin, gyMin, 0, 0, 0, 0, &lx, &ly, xAxis);
          ConvertPnt(yAxis, &next, sx, sy, gxMin, gyMin, 0, 0, 0, 0, &nx, &ny, xAxis);
          if (Cross_grph(nullptr, nullptr, nullptr, nullptr, lx, ly, current.xCode, current.yCode, current.cls, nx,
                         ny, following.xCode, following.yCode, following.cls, x1, y1, x2, y2, &count, &ox1, &oy1,
                         &ox2, &oy2)) {
            store(here, ox1, oy1, false);
            if (count == 2) store(here, ox2, oy2, false);
          }
        }
        break;
      default:
        break;
    }
    here = next;
    current = following;
  }
  records.resize(static_cast<size_t>(recordCount));
  points.resize(static_cast<size_t>(pointCount));
  return pointCount;
}

int CGraphObject::GPstoLPs(int yAxis, CCurveObj* curve, POINT* points, SYMBOLS* records, int* recordCount,
                           int* broken, int gapAxis) {
  std::vector<POINT> linePoints;
  std::vector<SYMBOLS> symbolRecords;
  GPstoLPs(yAxis, curve, linePoints, symbolRecords, broken, gapAxis);
  // The caller's room is twice the number of points.
  const size_t room = 2 * static_cast<size_t>(curve ? std::max(curve->GetNumPoints(), 0) : 0);
  const size_t pointCount = std::min(linePoints.size(), room);
  *recordCount = static_cast<int>(std::min(symbolRecords.size(), room));
  std::copy_n(linePoints.begin(), pointCount, points);
  std::copy_n(symbolRecords.begin(), static_cast<size_t>(*recordCount), records);
  return static_cast<int>(pointCount);
}
