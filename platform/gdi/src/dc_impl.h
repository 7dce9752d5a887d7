#pragma once
// The state behind a CDC.
#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "gdidata.h"
#include "textengine.h"

namespace vorn::gdi {

struct DCState {
  std::shared_ptr<GdiData> pen;
  std::shared_ptr<GdiData> brush;
  std::shared_ptr<GdiData> font;
  std::shared_ptr<GdiData> bitmap;  // memory contexts
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  int stretchMode = BLACKONWHITE;
  int mapMode = MM_TEXT;
  POINT windowOrg{0, 0};
  POINT viewportOrg{0, 0};
  SIZE windowExt{1, 1};
  SIZE viewportExt{1, 1};
  POINT position{0, 0};
  std::optional<Region> clip;  // device units; none means the whole device
};

// A pen or brush resolved for drawing in device pixels.
struct Stroke {
  bool visible = false;
  double width = 1;
  bool wide = false;
  bool insideFrame = false;
  std::vector<double> dashes;
  COLORREF color = 0;
};
struct Fill {
  bool visible = false;
  COLORREF color = 0;
};

// The selected font made ready for the text engine.
struct DeviceFont {
  LOGFONT font;
  FontMetrics metrics;
  double angle = 0;  // radians, counterclockwise on the device
};

}  // namespace vorn::gdi

struct CDC::Impl {
  vorn::gdi::DCState state;
  std::vector<vorn::gdi::DCState> saved;
  CDeviceInfo info;
  bool memory = false;
  std::shared_ptr<vorn::gdi::TextEngine> text;

  cairo_t* cr = nullptr;  // our reference; drawing happens inside one cairo_save of it
  cairo_matrix_t base{};

  Impl();

  // Mapping.
  double ScaleX() const { return double(state.viewportExt.cx) / state.windowExt.cx; }
  double ScaleY() const { return double(state.viewportExt.cy) / state.windowExt.cy; }
  POINT ToDevice(POINT p) const;
  POINT ToLogical(POINT p) const;
  RECT ToDevice(const RECT& r) const;  // normalised
  RECT ToLogical(const RECT& r) const;
  int ToLogicalX(double deviceLength) const;
  int ToLogicalY(double deviceLength) const;

  // The device pixels that exist: the bitmap of a memory context, else the drawable area.
  RECT Bounds() const;
  vorn::gdi::Region EffectiveClip() const;
  void ApplyClip();
  int ClipKind() const;
  // Combines the clip (the whole device when there is none) with region.
  int CombineClip(const vorn::gdi::Region& region, int mode);

  // Target handling.
  void Attach(cairo_t* context, const CDeviceInfo& deviceInfo);
  void Detach();
  void RetargetMemory();
  // The image the target draws on when it can be read pixel by pixel, else nullptr.
  cairo_surface_t* ReadableImage() const;

  // Drawing helpers (device pixels).
  COLORREF Mix(COLORREF color) const;
  vorn::gdi::Stroke PenStroke() const;
  vorn::gdi::Fill BrushFill() const;
  vorn::gdi::Fill FillOf(const CBrush* brush) const;
  void StrokePath(const vorn::gdi::Stroke& stroke) const;
  void FillDeviceRect(const RECT& r, COLORREF color) const;

  // Text.
  vorn::gdi::DeviceFont Font() const;
  std::string Utf8(LPCTSTR text, int count) const;
  double TextWidth(const vorn::gdi::DeviceFont& font, const std::string& utf8) const;
  // Draws one line with its reference point at device (x, y) by the alignment flags;
  // returns the width drawn, in device pixels.
  double DrawLine(const vorn::gdi::DeviceFont& font, const std::string& utf8, double x, double y, UINT align,
                  bool opaque) const;
};

namespace vorn::gdi {
void SetSourceColor(cairo_t* cr, COLORREF color);
}
