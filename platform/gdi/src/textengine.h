#pragma once
// Measures and draws text for a device context, in device pixels. The font's lfHeight is
// already in device pixels (never 0): positive the cell height, negative the em height.
#include <memory>
#include <string_view>

#include "gdi/gditypes.h"

typedef struct _cairo cairo_t;
struct CFixedTextMetrics;

namespace vorn::gdi {

struct FontMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  bool fixedPitch = false;
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;
  virtual FontMetrics Metrics(const LOGFONT& font) = 0;
  // The advance width of a line of UTF-8 text.
  virtual double Width(const LOGFONT& font, std::string_view utf8) = 0;
  // Draws the text with the current cairo source; (x, top) is the top-left of its cell and
  // metrics.ascent below top lies the baseline.
  virtual void Draw(cairo_t* cr, const LOGFONT& font, std::string_view utf8, double x, double top,
                    const FontMetrics& metrics) = 0;
};

// The one engine on pango for every device of the process.
std::shared_ptr<TextEngine> PangoTextEngine();
// Every character the same width and height, whatever the font.
std::shared_ptr<TextEngine> MakeFixedTextEngine(const CFixedTextMetrics& metrics);

// The LOGFONT's face name, bounded by its buffer.
std::string_view FaceName(const LOGFONT& font);

}  // namespace vorn::gdi
