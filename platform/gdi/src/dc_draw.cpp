// Lines, shapes and fills. Device pixel (x, y) is the square from (x, y) to (x + 1, y + 1);
// pens are stroked through pixel centres so that they cover the pixels GDI covers.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "dc_impl.h"

using namespace vorn::gdi;

namespace vorn::gdi {

void SetSourceColor(cairo_t* cr, COLORREF color) {
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

}  // namespace vorn::gdi

namespace {

// The broken styles of a cosmetic pen, in device pixels on and off.
std::vector<double> DashesOf(int style) {
  switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

struct Point2 {
  double x;
  double y;
};

// Moves p by `length` towards q.
Point2 Toward(Point2 p, Point2 q, double length) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double d = std::hypot(dx, dy);
  if (d == 0) return p;
  return {p.x + dx / d * length, p.y + dy / d * length};
}

}  // namespace

COLORREF CDC::Impl::Mix(COLORREF color) const {
  switch (state.rop2) {
    case R2_BLACK: return RGB(0, 0, 0);
    case R2_WHITE: return RGB(255, 255, 255);
    case R2_NOTCOPYPEN: return ~color & 0xFFFFFF;
    default: return color & 0xFFFFFF;  // inverted modes draw the plain colour
  }
}

Stroke CDC::Impl::PenStroke() const {
  Stroke stroke;
  const auto* pen = state.pen ? static_cast<const PenData*>(state.pen.get()) : nullptr;
  if (!pen || state.rop2 == R2_NOP) return stroke;
  const int style = static_cast<int>(pen->pen.lopnStyle) & PS_STYLE_MASK;
  if (style == PS_NULL) return stroke;
  stroke.visible = true;
  const LONG width = pen->pen.lopnWidth.x;
  stroke.width = width <= 0 ? 1.0 : std::max(1.0, std::round(width * std::abs(ScaleX())));
  stroke.wide = stroke.width > 1;
  stroke.insideFrame = style == PS_INSIDEFRAME;
  if (!stroke.wide) stroke.dashes = DashesOf(style);
  stroke.color = Mix(pen->pen.lopnColor);
  return stroke;
}

Fill CDC::Impl::FillOf(const CBrush* brush) const {
  Fill fill;
  const auto& object = brush ? brush->Data() : nullptr;
  const auto* data = object && object->kind == GdiKind::Brush ? static_cast<const BrushData*>(object.get()) : nullptr;
  if (!data || data->brush.lbStyle == BS_NULL) return fill;
  fill.visible = true;
  fill.color = data->brush.lbColor & 0xFFFFFF;
  return fill;
}

Fill CDC::Impl::BrushFill() const {
  Fill fill;
  const auto* brush = state.brush ? static_cast<const BrushData*>(state.brush.get()) : nullptr;
  if (!brush || brush->brush.lbStyle == BS_NULL || state.rop2 == R2_NOP) return fill;
  fill.visible = true;
  fill.color = Mix(brush->brush.lbColor);
  return fill;
}

void CDC::Impl::StrokePath(const Stroke& stroke) const {
  cairo_set_line_width(cr, stroke.width);
  cairo_set_line_cap(cr, stroke.wide ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, stroke.wide ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  if (!stroke.dashes.empty()) {
    // The gaps of a broken line show the background colour in the opaque mode.
    if (state.bkMode == OPAQUE) {
      SetSourceColor(cr, state.bkColor);
      cairo_stroke_preserve(cr);
    }
    cairo_set_dash(cr, stroke.dashes.data(), static_cast<int>(stroke.dashes.size()), 0);
  }
  SetSourceColor(cr, stroke.color);
  cairo_stroke(cr);
}

void CDC::Impl::FillDeviceRect(const RECT& r, COLORREF color) const {
  if (!cr || r.right <= r.left || r.bottom <= r.top) return;
  cairo_save(cr);
  cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  SetSourceColor(cr, color);
  cairo_fill(cr);
  cairo_restore(cr);
}

CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_impl->state.position, POINT{x, y}); }

CPoint CDC::GetCurrentPosition() const { return m_impl->state.position; }

BOOL CDC::LineTo(int x, int y) {
  const POINT points[2] = {m_impl->state.position, {x, y}};
  Polyline(points, 2);
  m_impl->state.position = {x, y};
  return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  cairo_t* cr = m_impl->cr;
  const Stroke stroke = m_impl->PenStroke();
  if (!cr || !stroke.visible) return TRUE;
  std::vector<Point2> path;
  path.reserve(count);
  for (int i = 0; i < count; ++i) {
    const POINT d = m_impl->ToDevice(points[i]);
    if (path.empty() || path.back().x != d.x + 0.5 || path.back().y != d.y + 0.5) path.push_back({d.x + 0.5, d.y + 0.5});
  }
  if (path.size() < 2) return TRUE;
  if (!stroke.wide) {
    // A thin line starts on the edge of its first pixel and stops before its last one.
    path.front() = Toward(path.front(), path[1], -0.5);
    path.back() = Toward(path.back(), path[path.size() - 2], 0.5);
  }
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, path[0].x, path[0].y);
  for (std::size_t i = 1; i < path.size(); ++i) cairo_line_to(cr, path[i].x, path[i].y);
  m_impl->StrokePath(stroke);
  cairo_restore(cr);
  return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  cairo_t* cr = m_impl->cr;
  if (!cr) return TRUE;
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i < count; ++i) {
    const POINT d = m_impl->ToDevice(points[i]);
    cairo_line_to(cr, d.x + 0.5, d.y + 0.5);
  }
  cairo_close_path(cr);
  const Fill fill = m_impl->BrushFill();
  if (fill.visible) {
    cairo_set_fill_rule(cr, m_impl->state.polyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    SetSourceColor(cr, fill.color);
    cairo_fill_preserve(cr);
  }
  const Stroke stroke = m_impl->PenStroke();
  if (stroke.visible) {
    m_impl->StrokePath(stroke);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
  return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  cairo_t* cr = m_impl->cr;
  if (!cr) return TRUE;
  RECT r = m_impl->ToDevice(RECT{left, top, right, bottom});
  const Stroke stroke = m_impl->PenStroke();
  const Fill fill = m_impl->BrushFill();
  if (!stroke.visible) {
    // Without a pen GDI leaves out the right and bottom edges.
    if (fill.visible) m_impl->FillDeviceRect(RECT{r.left, r.top, r.right - 1, r.bottom - 1}, fill.color);
    return TRUE;
  }
  if (stroke.insideFrame && stroke.wide) {
    const LONG inset = static_cast<LONG>(stroke.width) / 2;
    r = RECT{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
  }
  if (fill.visible) m_impl->FillDeviceRect(r, fill.color);
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return TRUE;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.right - r.left - 1, r.bottom - r.top - 1);
  m_impl->StrokePath(stroke);
  cairo_restore(cr);
  return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  cairo_t* cr = m_impl->cr;
  if (!cr) return TRUE;
  RECT r = m_impl->ToDevice(RECT{left, top, right, bottom});
  const Stroke stroke = m_impl->PenStroke();
  if (stroke.visible && stroke.insideFrame && stroke.wide) {
    const LONG inset = static_cast<LONG>(stroke.width) / 2;
    r = RECT{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
  }
  const double rx = std::max(0.5, (r.right - r.left - 1) / 2.0);
  const double ry = std::max(0.5, (r.bottom - r.top - 1) / 2.0);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
  const Fill fill = m_impl->BrushFill();
  if (fill.visible) {
    SetSourceColor(cr, fill.color);
    cairo_fill_preserve(cr);
  }
  if (stroke.visible) m_impl->StrokePath(stroke);
  cairo_new_path(cr);
  cairo_restore(cr);
  return TRUE;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  const Fill fill = m_impl->FillOf(brush);
  if (rect && fill.visible) m_impl->FillDeviceRect(m_impl->ToDevice(*rect), fill.color);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  SetBkColor(color);
  if (rect) m_impl->FillDeviceRect(m_impl->ToDevice(*rect), color & 0xFFFFFF);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  const RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  const Fill fill = m_impl->FillOf(brush);
  if (!rect || !fill.visible) return;
  const RECT r = m_impl->ToDevice(*rect);
  if (r.right <= r.left || r.bottom <= r.top) return;
  m_impl->FillDeviceRect(RECT{r.left, r.top, r.right, r.top + 1}, fill.color);
  m_impl->FillDeviceRect(RECT{r.left, r.bottom - 1, r.right, r.bottom}, fill.color);
  m_impl->FillDeviceRect(RECT{r.left, r.top, r.left + 1, r.bottom}, fill.color);
  m_impl->FillDeviceRect(RECT{r.right - 1, r.top, r.right, r.bottom}, fill.color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

void CDC::DrawFocusRect(LPCRECT rect) {
  cairo_t* cr = m_impl->cr;
  if (!cr || !rect) return;
  const RECT r = m_impl->ToDevice(*rect);
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
  const double dots[2] = {1, 1};
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.right - r.left - 1, r.bottom - r.top - 1);
  cairo_set_line_width(cr, 1);
  cairo_set_dash(cr, dots, 2, 0);
  SetSourceColor(cr, RGB(0, 0, 0));
  cairo_stroke(cr);
  cairo_restore(cr);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  const POINT d = m_impl->ToDevice(POINT{x, y});
  m_impl->FillDeviceRect(RECT{d.x, d.y, d.x + 1, d.y + 1}, color & 0xFFFFFF);
  return color & 0xFFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const {
  cairo_surface_t* image = m_impl->ReadableImage();
  if (!image) return CLR_INVALID;
  const POINT d = m_impl->ToDevice(POINT{x, y});
  if (d.x < 0 || d.y < 0 || d.x >= cairo_image_surface_get_width(image) || d.y >= cairo_image_surface_get_height(image)) {
    return CLR_INVALID;
  }
  cairo_surface_flush(image);
  const unsigned char* row = cairo_image_surface_get_data(image) + d.y * cairo_image_surface_get_stride(image);
  const auto pixel = reinterpret_cast<const std::uint32_t*>(row)[d.x];
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}
