#pragma once
// Print views for the tests: each fills the rectangle it is given with its own colour and
// notes what it heard; and a printer page of any size in dots to run the print job's
// geometry on, with no display.
#include <string>
#include <vector>

#include "gdi/surfaces.h"
#include "printview/print_view.h"

namespace zandur::test {

inline std::vector<std::string>& DrawLog() {
  static std::vector<std::string> log;
  return log;
}

class CColourView : public CPrintView {
 public:
  explicit CColourView(std::string name = "view", COLORREF colour = RGB(200, 40, 40))
      : name_(std::move(name)), colour_(colour) {}

  void SetViewRect(CDC*, CRect& rect) override {
    rects.push_back(rect);
    rect_ = rect;
  }
  void OnDraw(CDC* dc) override {
    DrawLog().push_back(name_);
    dc->FillSolidRect(&rect_, colour_);
  }

  std::vector<CRect> rects;  // every rectangle SetViewRect gave

 private:
  std::string name_;
  COLORREF colour_;
  CRect rect_;
};

// A printer of width by height dots at dpi, whose unprintable edges are offset dots wide.
inline CPrinterPage DotsPage(int width, int height, int dpi = 100, int offset = 0) {
  CPrinterPage page;
  page.dpi = dpi;
  page.paperWidthInches = double(width + 2 * offset) / dpi;
  page.paperHeightInches = double(height + 2 * offset) / dpi;
  page.marginLeftInches = page.marginTopInches = page.marginRightInches = page.marginBottomInches =
      double(offset) / dpi;
  return page;
}

}  // namespace zandur::test
