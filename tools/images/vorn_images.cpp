// Draws the program's pictures with the project's own drawing layer and writes them as PNG:
// the splash picture (101), the about-box picture (219), the ten outline images (163 to 172,
// 16 by 14) and the program's icon for the desktop (48 by 48).
//
//   cmake --build build/app --target vorn_images && build/app/bin/vorn_images vorn/resources/bitmaps
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "gdi/surfaces.h"

namespace {

constexpr int kNormal = 400;
constexpr int kBold = 700;
constexpr COLORREF kNavy = RGB(16, 42, 84);
constexpr COLORREF kTeal = RGB(22, 120, 130);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGold = RGB(236, 180, 48);
constexpr COLORREF kInk = RGB(40, 40, 40);
constexpr COLORREF kPaper = RGB(250, 250, 244);
constexpr COLORREF kFolder = RGB(222, 170, 60);
constexpr COLORREF kFolderDark = RGB(150, 104, 20);
constexpr COLORREF kBlue = RGB(40, 90, 200);
constexpr COLORREF kRed = RGB(200, 40, 40);
// The outline images' transparent colour (the image list's mask).
constexpr COLORREF kMask = RGB(255, 255, 255);

COLORREF Blend(COLORREF a, COLORREF b, double t) {
  auto mix = [t](int x, int y) { return static_cast<BYTE>(std::lround(x + (y - x) * t)); };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

void Text(CDC& dc, int x, int y, int tenthsOfPoint, int weight, COLORREF colour, const char* text) {
  CFont font;
  LOGFONT logFont{};
  logFont.lfHeight = tenthsOfPoint;
  logFont.lfWeight = weight;
  std::snprintf(logFont.lfFaceName, sizeof logFont.lfFaceName, "%s", "Liberation Sans");
  font.CreatePointFontIndirect(&logFont, &dc);
  CFont* old = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colour);
  dc.TextOut(x, y, text);
  dc.SelectObject(old);
}

// A p/z line falling to the axis with its measured points, inside the rectangle.
void PoverZChart(CDC& dc, const CRect& box, COLORREF axis, COLORREF line, COLORREF points) {
  CPen axisPen(PS_SOLID, 2, axis);
  CPen* old = dc.SelectObject(&axisPen);
  dc.MoveTo(box.left, box.top);
  dc.LineTo(box.left, box.bottom);
  dc.LineTo(box.right, box.bottom);
  CPen linePen(PS_SOLID, 2, line);
  dc.SelectObject(&linePen);
  dc.MoveTo(box.left, box.top + box.Height() / 8);
  dc.LineTo(box.right - box.Width() / 10, box.bottom);
  CBrush fill(points);
  CPen dotPen(PS_SOLID, 1, points);
  dc.SelectObject(&dotPen);
  CBrush* oldBrush = dc.SelectObject(&fill);
  const double offsets[] = {0.02, -0.03, 0.025, -0.01, 0.03, -0.02};
  for (int i = 0; i < 6; ++i) {
    const double t = 0.08 + 0.14 * i;
    const int x = box.left + static_cast<int>(t * (box.Width() - box.Width() / 10));
    const int y = box.top + box.Height() / 8 +
                  static_cast<int>((t + offsets[i]) * (box.Height() - box.Height() / 8));
    dc.Ellipse(x - 4, y - 4, x + 4, y + 4);
  }
  dc.SelectObject(oldBrush);
  dc.SelectObject(old);
}

void Gradient(CDC& dc, int width, int height, COLORREF top, COLORREF bottom) {
  for (int y = 0; y < height; ++y) dc.FillSolidRect(0, y, width, 1, Blend(top, bottom, y / double(height - 1)));
}

bool Save(const std::string& folder, const char* name, int width, int height, const std::function<void(CDC&)>& draw) {
  CImageDC image(width, height);
  draw(image);
  const std::string path = folder + "/" + name;
  if (!image.SaveAsPng(path.c_str())) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

void Folder(CDC& dc, bool open) {
  dc.FillSolidRect(0, 0, 16, 14, kMask);
  CPen pen(PS_SOLID, 1, kFolderDark);
  CBrush brush(kFolder);
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  const POINT tab[] = {{1, 2}, {6, 2}, {7, 4}, {14, 4}, {14, 12}, {1, 12}};
  dc.Polygon(tab, 6);
  if (open) {
    CBrush light(Blend(kFolder, kWhite, 0.4));
    dc.SelectObject(&light);
    const POINT flap[] = {{3, 6}, {15, 6}, {13, 12}, {1, 12}};
    dc.Polygon(flap, 4);
    dc.SelectObject(&brush);
  }
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

void Sheet(CDC& dc, COLORREF paper) {
  dc.FillSolidRect(0, 0, 16, 14, kMask);
  CPen pen(PS_SOLID, 1, kInk);
  CBrush brush(paper);
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.Rectangle(3, 0, 13, 14);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

void Lines(CDC& dc, COLORREF colour) {
  for (int y = 3; y <= 10; y += 2) dc.FillSolidRect(5, y, 6, 1, colour);
}

void Plot(CDC& dc, bool open) {
  Sheet(dc, open ? RGB(255, 250, 200) : kPaper);
  dc.FillSolidRect(5, 2, 1, 10, kInk);
  dc.FillSolidRect(5, 11, 7, 1, kInk);
  CPen pen(PS_SOLID, 1, kRed);
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(6, 3);
  dc.LineTo(11, 10);
  dc.SelectObject(old);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : ".";
  bool ok = true;
  ok &= Save(folder, "splash.png", 420, 260, [](CDC& dc) {
    Gradient(dc, 420, 260, kNavy, kTeal);
    PoverZChart(dc, CRect(290, 46, 400, 190), Blend(kWhite, kTeal, 0.3), kGold, kWhite);
    Text(dc, 28, 52, 480, kBold, kWhite, "VORN");
    Text(dc, 30, 122, 140, kNormal, kWhite, "Material Balance Analysis");
    Text(dc, 30, 146, 110, kNormal, Blend(kWhite, kTeal, 0.25), "Gas and oil in place, aquifers");
    Text(dc, 30, 214, 100, kNormal, Blend(kWhite, kTeal, 0.35), "Version 2.16");
  });
  ok &= Save(folder, "about.png", 260, 150, [](CDC& dc) {
    Gradient(dc, 260, 150, kNavy, kTeal);
    PoverZChart(dc, CRect(150, 30, 245, 130), Blend(kWhite, kTeal, 0.3), kGold, kWhite);
    Text(dc, 16, 28, 300, kBold, kWhite, "VORN");
    Text(dc, 18, 80, 90, kNormal, kWhite, "Material Balance");
  });
  const char* const names[10] = {"outline_163.png", "outline_164.png", "outline_165.png", "outline_166.png", "outline_167.png",
                                 "outline_168.png", "outline_169.png", "outline_170.png", "outline_171.png", "outline_172.png"};
  const std::function<void(CDC&)> images[10] = {
      [](CDC& dc) { Folder(dc, false); },
      [](CDC& dc) { Folder(dc, true); },
      [](CDC& dc) { Sheet(dc, kPaper), Lines(dc, kBlue); },
      [](CDC& dc) { Sheet(dc, RGB(255, 250, 200)), Lines(dc, kBlue); },
      [](CDC& dc) { Plot(dc, false); },
      [](CDC& dc) { Plot(dc, true); },
      [](CDC& dc) { Sheet(dc, kPaper), Lines(dc, kInk); },
      [](CDC& dc) {
        Sheet(dc, kPaper), Lines(dc, kInk);
        dc.FillSolidRect(11, 1, 2, 9, kGold);  // the pen of an open log
      },
      [](CDC& dc) {
        dc.FillSolidRect(0, 0, 16, 14, kMask);
        dc.FillSolidRect(2, 2, 12, 10, RGB(120, 180, 120));
        dc.FillSolidRect(6, 5, 3, 3, kRed);
      },
      [](CDC& dc) {
        dc.FillSolidRect(0, 0, 16, 14, kMask);
        dc.FillSolidRect(7, 1, 2, 12, kInk);
        dc.FillSolidRect(4, 11, 8, 2, kInk);
      },
  };
  for (int i = 0; i < 10; ++i) ok &= Save(folder, names[i], 16, 14, images[i]);
  ok &= Save(folder, "vorn_icon.png", 48, 48, [](CDC& dc) {
    Gradient(dc, 48, 48, kNavy, kTeal);
    PoverZChart(dc, CRect(8, 8, 42, 40), kWhite, kGold, kWhite);
  });
  return ok ? 0 : 1;
}
