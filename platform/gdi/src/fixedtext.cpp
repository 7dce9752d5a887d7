// Text with the same cell for every character, for exact layout tests.
#include <cairo.h>

#include <algorithm>

#include "encoding.h"
#include "gdi/surfaces.h"
#include "textengine.h"

namespace vorn::gdi {

namespace {

class FixedEngine final : public TextEngine {
 public:
  explicit FixedEngine(const CFixedTextMetrics& m) : metrics_(m) {}

  FontMetrics Metrics(const LOGFONT&) override {
    FontMetrics m;
    m.height = metrics_.charHeight;
    m.ascent = std::clamp(metrics_.ascent, 0, metrics_.charHeight);
    m.descent = m.height - m.ascent;
    m.externalLeading = metrics_.externalLeading;
    m.aveCharWidth = metrics_.charWidth;
    m.maxCharWidth = metrics_.charWidth;
    m.fixedPitch = true;
    return m;
  }

  double Width(const LOGFONT&, std::string_view utf8) override {
    return double(CharacterCount(utf8)) * metrics_.charWidth;
  }

  // Each character but the space shows as the outline of its cell.
  void Draw(cairo_t* cr, const LOGFONT&, std::string_view utf8, double x, double top, const FontMetrics& m) override {
    const int w = metrics_.charWidth;
    int index = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      const auto byte = static_cast<unsigned char>(utf8[i]);
      if ((byte & 0xC0) == 0x80) continue;
      if (byte != ' ' && w > 1 && m.height > 1) {
        cairo_rectangle(cr, x + index * w + 0.5, top + 0.5, w - 1, m.height - 1);
      }
      ++index;
    }
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }

 private:
  CFixedTextMetrics metrics_;
};

}  // namespace

std::shared_ptr<TextEngine> MakeFixedTextEngine(const CFixedTextMetrics& metrics) {
  return std::make_shared<FixedEngine>(metrics);
}

}  // namespace vorn::gdi
