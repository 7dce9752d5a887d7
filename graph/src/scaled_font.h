#pragma once
// Fonts of a graph made for a device from its LOGFONTs and scale factors: selected for as
// long as a drawing step needs them, and measured.
#include "core/cstring.h"
#include "core/logfont.h"
#include "gdi/dc.h"

namespace torvix {

// A font made from a LOGFONT and selected into a device context until the object goes; the
// previous font is selected back then.
class ScopedFont {
 public:
  ScopedFont(CDC* dc, const LOGFONT& font);
  ~ScopedFont();
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(const ScopedFont&) = delete;

  // Character height plus external leading.
  int LineHeight() const { return m_lineHeight; }
  int CharWidth() const { return m_charWidth; }

 private:
  CDC* m_dc;
  CFont m_font;
  CFont* m_previous;
  int m_lineHeight = 0;
  int m_charWidth = 0;
};

// The height scaled by yFactor for an upright font and by xFactor for one turned on its side,
// truncated; a height of 0 becomes 1 (a negative character height stays); width 0.
LOGFONT ScaledFont(const LOGFONT& font, double yFactor, double xFactor);
// The height truncated after scaling by factor, with no lower bound; width 0.
LOGFONT HeightTimes(const LOGFONT& font, double factor);

}  // namespace torvix

// Measuring for the layout, the legend and the results box; the factors come y first, then x.
// Line height and average character width of the scaled font; on a printer the height is
// scaled once more by the module print scale, elsewhere that scale is reset to 1.
void MeasureScaledFont(CDC* dc, const LOGFONT* font, double yFactor, double xFactor, int* lineHeight,
                       int* charWidth);
// Extent of a text in the font scaled upright by yFactor; for a font turned on its side the
// width and height are swapped, so that cx is always the horizontal room the text takes.
void MeasureScaledText(CDC* dc, const char* text, int length, const LOGFONT* font, double yFactor, double xFactor,
                       CSize* extent);
