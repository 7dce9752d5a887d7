#pragma once
// What the GDI wrappers stand for. Pens, brushes and fonts never change once made; regions
// and bitmaps change in place, as their GDI counterparts do.
#include <memory>

#include "gdi/gditypes.h"
#include "region.h"

typedef struct _cairo_surface cairo_surface_t;

class CGdiObject;

namespace vorn::gdi {

enum class GdiKind { Pen, Brush, Font, Region, Bitmap };

struct GdiData {
  explicit GdiData(GdiKind k) : kind(k) {}
  virtual ~GdiData() = default;
  GdiData(const GdiData&) = delete;
  GdiData& operator=(const GdiData&) = delete;

  const GdiKind kind;
  bool stock = false;
};

struct PenData : GdiData {
  explicit PenData(const LOGPEN& p) : GdiData(GdiKind::Pen), pen(p) {}
  const LOGPEN pen;
};

struct BrushData : GdiData {
  explicit BrushData(const LOGBRUSH& b) : GdiData(GdiKind::Brush), brush(b) {}
  const LOGBRUSH brush;
};

struct FontData : GdiData {
  explicit FontData(const LOGFONT& f) : GdiData(GdiKind::Font), font(f) {}
  const LOGFONT font;
};

struct RegionData : GdiData {
  explicit RegionData(Region r) : GdiData(GdiKind::Region), region(std::move(r)) {}
  Region region;
};

// An opaque colour image (cairo RGB24) that owns its surface.
struct BitmapData : GdiData {
  explicit BitmapData(cairo_surface_t* s) : GdiData(GdiKind::Bitmap), surface(s) {}
  ~BitmapData() override;
  int Width() const;
  int Height() const;
  cairo_surface_t* const surface;
};

// A new black colour image; nullptr when the size is not positive or memory is short.
std::shared_ptr<BitmapData> NewBitmap(int width, int height);

// The registry of live objects by handle; objects stay alive until DeleteObject.
void RegisterObject(const std::shared_ptr<GdiData>& data, CGdiObject* wrapper);
void ForgetObject(const GdiData* data);
void ForgetWrapper(const GdiData* data, const CGdiObject* wrapper);
std::shared_ptr<GdiData> LookupObject(HGDIOBJ handle);
CGdiObject* PermanentWrapper(const GdiData* data);

// The stock object of that index (nullptr for an unknown index) and the 1 by 1 bitmap
// every memory device context starts with.
CGdiObject* StockObject(int index);
CGdiObject* DefaultBitmap();

}  // namespace vorn::gdi
