// Fonts scaled for a device.
#include "scaled_font.h"

#include "graph/graph_object.h"

namespace torvix {

ScopedFont::ScopedFont(CDC* dc, const LOGFONT& font) : m_dc(dc) {
  m_font.CreateFontIndirect(&font);
  m_previous = m_dc->SelectObject(&m_font);
  TEXTMETRIC tm{};
  if (m_dc->GetTextMetrics(&tm)) {
    m_lineHeight = tm.tmHeight + tm.tmExternalLeading;
    m_charWidth = tm.tmAveCharWidth;
  }
}

ScopedFont::~ScopedFont() {
  if (m_previous) m_dc->SelectObject(m_previous);
}

LOGFONT ScaledFont(const LOGFONT& font, double yFactor, double xFactor) {
  LOGFONT scaled = font;
  scaled.lfHeight = static_cast<LONG>(font.lfHeight * (font.lfOrientation > 0 ? xFactor : yFactor));
  if (scaled.lfHeight == 0) scaled.lfHeight = 1;
  scaled.lfWidth = 0;
  return scaled;
}

LOGFONT HeightTimes(const LOGFONT& font, double factor) {
  LOGFONT scaled = font;
  scaled.lfHeight = static_cast<LONG>(font.lfHeight * factor);
  scaled.lfWidth = 0;
  return scaled;
}

}  // namespace torvix

void MeasureScaledFont(CDC* dc, const LOGFONT* font, double yFactor, double xFactor, int* lineHeight,
                       int* charWidth) {
  LOGFONT scaled = torvix::ScaledFont(*font, yFactor, xFactor);
  if (dc->IsPrinting()) {
    scaled.lfHeight = static_cast<LONG>(scaled.lfHeight * g_dPrintScale);
  } else {
    g_dPrintScale = 1.0;
  }
  const torvix::ScopedFont selected(dc, scaled);
  if (lineHeight) *lineHeight = selected.LineHeight();
  if (charWidth) *charWidth = selected.CharWidth();
}

void MeasureScaledText(CDC* dc, const char* text, int length, const LOGFONT* font, double yFactor, double xFactor,
                       CSize* extent) {
  LOGFONT upright = *font;
  upright.lfEscapement = 0;
  upright.lfOrientation = 0;
  upright = torvix::ScaledFont(upright, yFactor, xFactor);
  const torvix::ScopedFont selected(dc, upright);
  *extent = dc->GetTextExtent(text, length);
  if (font->lfOrientation > 0) *extent = CSize(extent->cy, extent->cx);
}
