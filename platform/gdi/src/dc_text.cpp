// Text output and measurement through the context's text engine.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "dc_impl.h"
#include "drawtext_layout.h"
#include "encoding.h"

using namespace vorn::gdi;

namespace {

constexpr int kDefaultPoints = 12;  // the height of a font whose lfHeight is 0

}  // namespace

DeviceFont CDC::Impl::Font() const {
  DeviceFont f;
  f.font = static_cast<const FontData*>(state.font.get())->font;
  const LONG h = f.font.lfHeight;
  if (h == 0) {
    f.font.lfHeight = -MulDiv(kDefaultPoints, info.logPixelsY, 72);
  } else {
    const LONG device = static_cast<LONG>(std::lround(h * std::abs(ScaleY())));
    f.font.lfHeight = device != 0 ? device : (h > 0 ? 1 : -1);
  }
  f.metrics = text->Metrics(f.font);
  f.angle = f.font.lfEscapement / 10.0 * std::numbers::pi / 180.0;
  return f;
}

std::string CDC::Impl::Utf8(LPCTSTR s, int count) const {
  if (!s) return {};
  const std::size_t n = count < 0 ? std::strlen(s) : static_cast<std::size_t>(count);
  return ToUtf8(std::string_view(s, n));
}

double CDC::Impl::TextWidth(const DeviceFont& font, const std::string& utf8) const {
  return utf8.empty() ? 0.0 : std::round(text->Width(font.font, utf8));
}

double CDC::Impl::DrawLine(const DeviceFont& font, const std::string& utf8, double x, double y, UINT align,
                           bool opaque) const {
  const double width = TextWidth(font, utf8);
  if (!cr) return width;
  const FontMetrics& m = font.metrics;
  double ox = 0;
  if ((align & TA_CENTER) == TA_CENTER) {
    ox = -std::floor(width / 2);
  } else if (align & TA_RIGHT) {
    ox = -width;
  }
  double oy = 0;
  if ((align & TA_BASELINE) == TA_BASELINE) {
    oy = -m.ascent;
  } else if (align & TA_BOTTOM) {
    oy = -m.height;
  }
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (font.angle != 0) cairo_rotate(cr, -font.angle);
  if (opaque && width > 0) {
    cairo_rectangle(cr, ox, oy, width, m.height);
    SetSourceColor(cr, state.bkColor);
    cairo_fill(cr);
  }
  SetSourceColor(cr, state.textColor);
  if (!utf8.empty()) text->Draw(cr, font.font, utf8, ox, oy, m);
  cairo_restore(cr);
  return width;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count) { return ExtTextOut(x, y, 0, nullptr, text, count, nullptr); }

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int*) {
  const std::string utf8 = m_impl->Utf8(text, static_cast<int>(count));
  const DeviceFont font = m_impl->Font();
  const UINT align = m_impl->state.textAlign;
  const bool updateCp = (align & TA_UPDATECP) != 0;
  const POINT ref = m_impl->ToDevice(updateCp ? m_impl->state.position : POINT{x, y});
  cairo_t* cr = m_impl->cr;
  if (cr) cairo_save(cr);
  if (cr && rect) {
    const RECT r = m_impl->ToDevice(*rect);
    if (options & ETO_OPAQUE) m_impl->FillDeviceRect(r, m_impl->state.bkColor);
    if (options & ETO_CLIPPED) {
      cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
      cairo_clip(cr);
    }
  }
  const double width = m_impl->DrawLine(font, utf8, ref.x, ref.y, align, m_impl->state.bkMode == OPAQUE);
  if (cr) cairo_restore(cr);
  if (updateCp) {
    // The position moves along the baseline past the text (back for right-aligned text).
    const double along = (align & TA_CENTER) == TA_CENTER ? 0.0 : (align & TA_RIGHT) ? -width : width;
    const POINT moved{static_cast<LONG>(std::lround(ref.x + along * std::cos(font.angle))),
                      static_cast<LONG>(std::lround(ref.y - along * std::sin(font.angle)))};
    m_impl->state.position = m_impl->ToLogical(moved);
  }
  return TRUE;
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
  const DeviceFont font = m_impl->Font();
  const double width = m_impl->TextWidth(font, m_impl->Utf8(text, count));
  return {m_impl->ToLogicalX(width), m_impl->ToLogicalY(font.metrics.height)};
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const {
  if (!tm) return FALSE;
  const DeviceFont font = m_impl->Font();
  const FontMetrics& m = font.metrics;
  const LOGFONT& lf = font.font;
  const auto y = [&](int v) { return m_impl->ToLogicalY(v); };
  const auto x = [&](int v) { return m_impl->ToLogicalX(v); };
  *tm = TEXTMETRIC{};
  tm->tmHeight = y(m.height);
  tm->tmAscent = y(m.ascent);
  tm->tmDescent = tm->tmHeight - tm->tmAscent;
  tm->tmInternalLeading = y(m.internalLeading);
  tm->tmExternalLeading = y(m.externalLeading);
  tm->tmAveCharWidth = x(m.aveCharWidth);
  tm->tmMaxCharWidth = x(m.maxCharWidth);
  tm->tmWeight = lf.lfWeight == 0 ? 400 : lf.lfWeight;
  tm->tmDigitizedAspectX = m_impl->info.logPixelsX;
  tm->tmDigitizedAspectY = m_impl->info.logPixelsY;
  tm->tmFirstChar = ' ';
  tm->tmLastChar = '~';
  tm->tmDefaultChar = '?';
  tm->tmBreakChar = ' ';
  tm->tmItalic = lf.lfItalic ? 1 : 0;
  tm->tmUnderlined = lf.lfUnderline ? 1 : 0;
  tm->tmStruckOut = lf.lfStrikeOut ? 1 : 0;
  tm->tmPitchAndFamily = static_cast<BYTE>((lf.lfPitchAndFamily & 0xF0) | TMPF_TRUETYPE | TMPF_VECTOR |
                                           (m.fixedPitch ? 0 : TMPF_FIXED_PITCH));
  tm->tmCharSet = lf.lfCharSet;
  return TRUE;
}

int CDC::GetTextFace(CString& face) const {
  const DeviceFont font = m_impl->Font();
  const std::string_view name = FaceName(font.font);
  face = CString(std::string(name).c_str());
  return static_cast<int>(name.size());
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) {
  if (!rect) return 0;
  const DeviceFont font = m_impl->Font();
  const int lineHeight =
      m_impl->ToLogicalY(font.metrics.height + ((format & DT_EXTERNALLEADING) ? font.metrics.externalLeading : 0));
  const MeasureText measure = [&](std::string_view s) {
    return m_impl->ToLogicalX(m_impl->TextWidth(font, std::string(s)));
  };
  const std::vector<TextLine> lines =
      LayoutDrawText(m_impl->Utf8(text, count), format, rect->right - rect->left, measure);
  const int total = lineHeight * static_cast<int>(lines.size());
  int widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);

  int top = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) {
      top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    } else if (format & DT_BOTTOM) {
      top = rect->bottom - lineHeight;
    }
  }
  const int result = (format & (DT_VCENTER | DT_BOTTOM)) && (format & DT_SINGLELINE) ? top - rect->top + total : total;

  if (format & DT_CALCRECT) {
    const bool keepWidth = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    rect->right = keepWidth ? std::max<LONG>(rect->right, rect->left + widest) : rect->left + widest;
    rect->bottom = rect->top + total;
    return result;
  }

  cairo_t* cr = m_impl->cr;
  if (!cr) return result;
  cairo_save(cr);
  if (!(format & DT_NOCLIP)) {
    const RECT r = m_impl->ToDevice(*rect);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_clip(cr);
  }
  const bool opaque = m_impl->state.bkMode == OPAQUE;
  int y = top;
  for (const TextLine& line : lines) {
    int x = rect->left;
    if (format & DT_CENTER) {
      x = rect->left + (rect->right - rect->left - line.width) / 2;
    } else if (format & DT_RIGHT) {
      x = rect->right - line.width;
    }
    const POINT at = m_impl->ToDevice(POINT{x, y});
    m_impl->DrawLine(font, line.text, at.x, at.y, TA_LEFT | TA_TOP, opaque);
    if (line.underline >= 0) {
      const double from = m_impl->TextWidth(font, line.text.substr(0, line.underline));
      std::size_t end = static_cast<std::size_t>(line.underline) + 1;
      while (end < line.text.size() && (static_cast<unsigned char>(line.text[end]) & 0xC0) == 0x80) ++end;
      const double to = m_impl->TextWidth(font, line.text.substr(0, end));
      const double baseline = at.y + font.metrics.ascent + 1.5;
      cairo_new_path(cr);
      cairo_move_to(cr, at.x + from, baseline);
      cairo_line_to(cr, at.x + to, baseline);
      cairo_set_line_width(cr, 1);
      SetSourceColor(cr, m_impl->state.textColor);
      cairo_stroke(cr);
    }
    y += lineHeight;
  }
  cairo_restore(cr);
  return result;
}
