// Block transfers. The source is read, never the destination: the codes that would combine
// the two draw the source with its neutral colour left out, which gives the same picture
// wherever the mask-and-paint sequences of symbol drawing are used.
#include <cstdint>
#include <optional>

#include "dc_impl.h"

using namespace vorn::gdi;

namespace {

enum class SourceUse { Copy, Inverted, SkipBlack, SkipWhite };

std::optional<SourceUse> UseOf(DWORD rop) {
  switch (rop) {
    case SRCPAINT:
    case SRCINVERT:
    case MERGEPAINT: return SourceUse::SkipBlack;
    case SRCAND:
    case SRCERASE: return SourceUse::SkipWhite;
    case NOTSRCCOPY:
    case NOTSRCERASE: return SourceUse::Inverted;
    case BLACKNESS:
    case WHITENESS:
    case PATCOPY:
    case PATPAINT:
    case PATINVERT:
    case DSTINVERT: return std::nullopt;
    default: return SourceUse::Copy;
  }
}

// The part of `image` inside `r` (clipped to the image) as an ARGB picture prepared for `use`;
// `origin` receives the top-left corner actually taken.
cairo_surface_t* Prepare(cairo_surface_t* image, const RECT& r, SourceUse use, POINT& origin) {
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const int left = std::max<int>(0, r.left), top = std::max<int>(0, r.top);
  const int right = std::min<int>(w, r.right), bottom = std::min<int>(h, r.bottom);
  if (right <= left || bottom <= top) return nullptr;
  cairo_surface_flush(image);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left, bottom - top);
  if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(out);
    return nullptr;
  }
  const unsigned char* in = cairo_image_surface_get_data(image);
  const int inStride = cairo_image_surface_get_stride(image);
  unsigned char* data = cairo_image_surface_get_data(out);
  const int outStride = cairo_image_surface_get_stride(out);
  for (int y = top; y < bottom; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(in + y * inStride);
    auto* dst = reinterpret_cast<std::uint32_t*>(data + (y - top) * outStride);
    for (int x = left; x < right; ++x) {
      std::uint32_t rgb = src[x] & 0xFFFFFF;
      if (use == SourceUse::Inverted) rgb = ~rgb & 0xFFFFFF;
      const bool skip = (use == SourceUse::SkipBlack && rgb == 0) || (use == SourceUse::SkipWhite && rgb == 0xFFFFFF);
      dst[x - left] = skip ? 0 : (0xFF000000u | rgb);
    }
  }
  cairo_surface_mark_dirty(out);
  origin = {left, top};
  return out;
}

}  // namespace

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
  return StretchBlt(x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  const RECT r = m_impl->ToDevice(RECT{x, y, x + width, y + height});
  switch (rop) {
    case BLACKNESS: m_impl->FillDeviceRect(r, RGB(0, 0, 0)); return TRUE;
    case WHITENESS: m_impl->FillDeviceRect(r, RGB(255, 255, 255)); return TRUE;
    case PATCOPY:
    case PATPAINT:
    case PATINVERT: {
      const Fill fill = m_impl->BrushFill();
      if (fill.visible) m_impl->FillDeviceRect(r, fill.color);
      return TRUE;
    }
    case DSTINVERT: return TRUE;  // nothing to draw without the destination
    default: return FALSE;
  }
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop) {
  const std::optional<SourceUse> use = UseOf(rop);
  if (!use) return PatBlt(x, y, width, height, rop);
  if (!source) return FALSE;
  cairo_surface_t* image = source->m_impl->ReadableImage();
  if (!image) return FALSE;
  cairo_t* cr = m_impl->cr;
  if (!cr) return TRUE;

  const POINT d1 = m_impl->ToDevice(POINT{x, y});
  const POINT d2 = m_impl->ToDevice(POINT{x + width, y + height});
  const POINT s1 = source->m_impl->ToDevice(POINT{xSrc, ySrc});
  const POINT s2 = source->m_impl->ToDevice(POINT{xSrc + srcWidth, ySrc + srcHeight});
  if (d1.x == d2.x || d1.y == d2.y || s1.x == s2.x || s1.y == s2.y) return TRUE;

  POINT origin{};
  cairo_surface_t* picture = Prepare(image, Normalized(RECT{s1.x, s1.y, s2.x, s2.y}), *use, origin);
  if (!picture) return TRUE;
  const double sx = double(d2.x - d1.x) / (s2.x - s1.x);
  const double sy = double(d2.y - d1.y) / (s2.y - s1.y);
  cairo_save(cr);
  const RECT dest = Normalized(RECT{d1.x, d1.y, d2.x, d2.y});
  cairo_rectangle(cr, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top);
  cairo_clip(cr);
  // Source pixel (u, v) lands on d1 + ((u, v) - s1) scaled.
  cairo_translate(cr, d1.x, d1.y);
  cairo_scale(cr, sx, sy);
  cairo_set_source_surface(cr, picture, origin.x - s1.x, origin.y - s1.y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(picture);
  return TRUE;
}
