#pragma once
// Pixel probes and artifact paths for the drawing tests.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "gdi/surfaces.h"

namespace gdi_test {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A file in the build's artifact folder, which is created on demand.
inline std::string ArtifactPath(const std::string& name) {
  const std::filesystem::path dir(VORN_GDI_ARTIFACTS);
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// The smallest rectangle holding every pixel of `area` that is not `background`.
inline CRect InkBox(const CDC& dc, const CRect& area, COLORREF background = kWhite) {
  CRect box(area.right, area.bottom, area.left, area.top);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (dc.GetPixel(x, y) == background) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  return box.IsRectEmpty() ? CRect() : box;
}

// Lengths of the runs of `color` and of other colours along row y from x0 to x1 (exclusive),
// starting with a run of `color`.
inline std::vector<int> Runs(const CDC& dc, int y, int x0, int x1, COLORREF color) {
  std::vector<int> runs;
  bool on = true;
  int length = 0;
  for (int x = x0; x < x1; ++x) {
    const bool isColor = dc.GetPixel(x, y) == color;
    if (isColor == on) {
      ++length;
    } else {
      runs.push_back(length);
      on = isColor;
      length = 1;
    }
  }
  runs.push_back(length);
  return runs;
}

inline LOGFONT Font(const char* face, LONG height, LONG escapement = 0) {
  LOGFONT lf{};
  lf.lfHeight = height;
  lf.lfEscapement = escapement;
  lf.lfOrientation = escapement;
  lf.lfWeight = 400;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
  return lf;
}

}  // namespace gdi_test

// Readable values in failure messages.
inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const CSize& s, std::ostream* os) { *os << "(" << s.cx << " x " << s.cy << ")"; }
inline void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
