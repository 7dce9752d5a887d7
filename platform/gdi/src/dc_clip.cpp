// Clipping: one region in device pixels, or none for the whole device.
#include "dc_impl.h"

using namespace vorn::gdi;

RECT CDC::Impl::Bounds() const {
  if (memory) {
    const auto* bitmap = static_cast<const BitmapData*>(state.bitmap.get());
    return bitmap ? RECT{0, 0, bitmap->Width(), bitmap->Height()} : RECT{0, 0, 0, 0};
  }
  return {0, 0, info.horzRes, info.vertRes};
}

Region CDC::Impl::EffectiveClip() const { return state.clip ? *state.clip : Region(Bounds()); }

int CDC::Impl::ClipKind() const { return EffectiveClip().Kind(); }

void CDC::Impl::ApplyClip() {
  if (!cr) return;
  // Back to the state the context came with, then our clip on top of it.
  cairo_restore(cr);
  cairo_save(cr);
  if (!state.clip) return;
  cairo_new_path(cr);
  for (const RECT& r : state.clip->Rects()) cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_clip(cr);
}

int CDC::SelectClipRgn(CRgn* region) { return SelectClipRgn(region, RGN_COPY); }

int CDC::SelectClipRgn(CRgn* region, int mode) {
  const auto& object = region ? region->Data() : nullptr;
  const auto* data = object && object->kind == GdiKind::Region ? static_cast<const RegionData*>(object.get()) : nullptr;
  if (mode != RGN_COPY) return data ? m_impl->CombineClip(data->region, mode) : RGN_ERROR;
  if (data) {
    m_impl->state.clip = data->region;
  } else {
    m_impl->state.clip.reset();
  }
  m_impl->ApplyClip();
  return m_impl->ClipKind();
}

int CDC::Impl::CombineClip(const Region& region, int mode) {
  Region combined = EffectiveClip();
  if (!combined.Combine(region, mode)) return RGN_ERROR;
  state.clip = std::move(combined);
  ApplyClip();
  return ClipKind();
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  return m_impl->CombineClip(Region(m_impl->ToDevice(RECT{left, top, right, bottom})), RGN_AND);
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom) {
  return m_impl->CombineClip(Region(m_impl->ToDevice(RECT{left, top, right, bottom})), RGN_DIFF);
}

int CDC::OffsetClipRgn(int dx, int dy) {
  DCState& s = m_impl->state;
  if (s.clip) {
    const POINT origin = m_impl->ToDevice(POINT{0, 0});
    const POINT moved = m_impl->ToDevice(POINT{dx, dy});
    s.clip->Offset(moved.x - origin.x, moved.y - origin.y);
    m_impl->ApplyClip();
  }
  return m_impl->ClipKind();
}

int CDC::GetClipBox(LPRECT rect) const {
  const Region clip = m_impl->EffectiveClip();
  if (rect) *rect = m_impl->ToLogical(clip.Box());
  return clip.Kind();
}

BOOL CDC::PtVisible(int x, int y) const {
  const POINT p = m_impl->ToDevice(POINT{x, y});
  return m_impl->EffectiveClip().Contains(p.x, p.y);
}

BOOL CDC::RectVisible(LPCRECT rect) const { return m_impl->EffectiveClip().Overlaps(m_impl->ToDevice(*rect)); }
