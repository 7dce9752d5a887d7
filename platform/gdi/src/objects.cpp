// Pens, brushes, fonts, regions, bitmaps and the stock objects.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "core/exceptions.h"
#include "core/resources.h"
#include "gdi/dc.h"
#include "gdidata.h"

using namespace vorn::gdi;

namespace {

template <class T>
const T* DataOf(const CGdiObject* object, GdiKind kind) {
  const auto& data = object ? object->Data() : nullptr;
  return data && data->kind == kind ? static_cast<const T*>(data.get()) : nullptr;
}

RegionData* RegionOf(const CRgn* region) {
  return const_cast<RegionData*>(DataOf<RegionData>(region, GdiKind::Region));
}

LOGFONT MakeLogFont(LONG height, LONG weight, BYTE pitchAndFamily, const char* face) {
  LOGFONT lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfPitchAndFamily = pitchAndFamily;
  std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
  return lf;
}

}  // namespace

// Pens ---------------------------------------------------------------------------------------

CPen::CPen(int penStyle, int width, COLORREF color) {
  if (!CreatePen(penStyle, width, color)) AfxThrowResourceException();
}

BOOL CPen::CreatePen(int penStyle, int width, COLORREF color) {
  const LOGPEN pen{static_cast<UINT>(penStyle), POINT{width < 0 ? 0 : width, 0}, color & 0xFFFFFF};
  return CreatePenIndirect(&pen);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen) {
  if (!logPen) return FALSE;
  const int style = static_cast<int>(logPen->lopnStyle) & PS_STYLE_MASK;
  if (style > PS_INSIDEFRAME) return FALSE;
  return Adopt(std::make_shared<PenData>(*logPen));
}

int CPen::GetLogPen(LOGPEN* logPen) const { return GetObject(sizeof(LOGPEN), logPen); }

// Brushes ------------------------------------------------------------------------------------

CBrush::CBrush(COLORREF color) {
  if (!CreateSolidBrush(color)) AfxThrowResourceException();
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  const LOGBRUSH brush{BS_SOLID, color & 0xFFFFFF, 0};
  return CreateBrushIndirect(&brush);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush) {
  if (!logBrush || logBrush->lbStyle > BS_HATCHED) return FALSE;
  return Adopt(std::make_shared<BrushData>(*logBrush));
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const { return GetObject(sizeof(LOGBRUSH), logBrush); }

// Fonts --------------------------------------------------------------------------------------

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
  if (!logFont) return FALSE;
  LOGFONT lf = *logFont;
  lf.lfFaceName[sizeof lf.lfFaceName - 1] = '\0';
  return Adopt(std::make_shared<FontData>(lf));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName) {
  LOGFONT lf = MakeLogFont(height, weight, pitchAndFamily, faceName ? faceName : "");
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  lf.lfStrikeOut = strikeOut;
  lf.lfCharSet = charSet;
  lf.lfOutPrecision = outPrecision;
  lf.lfClipPrecision = clipPrecision;
  lf.lfQuality = quality;
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc) {
  LOGFONT lf = MakeLogFont(pointSize, 0, 0, faceName ? faceName : "");
  lf.lfCharSet = 1;  // DEFAULT_CHARSET
  return CreatePointFontIndirect(&lf, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc) {
  if (!logFont) return FALSE;
  LOGFONT lf = *logFont;
  // Tenths of a point to device pixels, then to the context's logical units.
  const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : GdiScreenInfo().logPixelsY;
  POINT points[2] = {{0, MulDiv(dpi, lf.lfHeight, 720)}, {0, 0}};
  if (dc) dc->DPtoLP(points, 2);
  lf.lfHeight = -std::abs(points[0].y - points[1].y);
  return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* logFont) const { return GetObject(sizeof(LOGFONT), logFont); }

// Regions ------------------------------------------------------------------------------------

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  return Adopt(std::make_shared<RegionData>(Region(RECT{left, top, right, bottom})));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom) {
  if (RegionData* data = RegionOf(this)) {
    data->region = Region(RECT{left, top, right, bottom});
  } else {
    CreateRectRgn(left, top, right, bottom);
  }
}

void CRgn::SetRectRgn(LPCRECT rect) {
  if (rect) SetRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
  const RegionData* first = RegionOf(a);
  if (!first || (mode != RGN_COPY && !RegionOf(b))) return RGN_ERROR;
  Region result = first->region;
  if (mode != RGN_COPY && !result.Combine(RegionOf(b)->region, mode)) return RGN_ERROR;
  if (RegionData* target = RegionOf(this)) {
    target->region = std::move(result);
  } else if (!Adopt(std::make_shared<RegionData>(std::move(result)))) {
    return RGN_ERROR;
  }
  return RegionOf(this)->region.Kind();
}

int CRgn::CopyRgn(const CRgn* source) { return CombineRgn(source, nullptr, RGN_COPY); }

BOOL CRgn::EqualRgn(const CRgn* other) const {
  const RegionData* a = RegionOf(this);
  const RegionData* b = RegionOf(other);
  return a && b && a->region == b->region;
}

int CRgn::OffsetRgn(int x, int y) {
  RegionData* data = RegionOf(this);
  if (!data) return RGN_ERROR;
  data->region.Offset(x, y);
  return data->region.Kind();
}

int CRgn::GetRgnBox(LPRECT rect) const {
  const RegionData* data = RegionOf(this);
  if (!data) return RGN_ERROR;
  if (rect) *rect = data->region.Box();
  return data->region.Kind();
}

BOOL CRgn::PtInRegion(int x, int y) const {
  const RegionData* data = RegionOf(this);
  return data && data->region.Contains(x, y);
}

BOOL CRgn::RectInRegion(LPCRECT rect) const {
  const RegionData* data = RegionOf(this);
  return data && rect && data->region.Overlaps(*rect);
}

// Bitmaps ------------------------------------------------------------------------------------

namespace vorn::gdi {

BitmapData::~BitmapData() { cairo_surface_destroy(surface); }
int BitmapData::Width() const { return cairo_image_surface_get_width(surface); }
int BitmapData::Height() const { return cairo_image_surface_get_height(surface); }

std::shared_ptr<BitmapData> NewBitmap(int width, int height) {
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return std::make_shared<BitmapData>(surface);
}

}  // namespace vorn::gdi

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) { return Adopt(NewBitmap(width, height)); }

BOOL CBitmap::LoadBitmap(UINT resourceId) {
  std::string_view bytes;
  return LoadCustomResource(RT_BITMAP, resourceId, bytes) && LoadPng(bytes);
}

BOOL CBitmap::LoadPng(std::string_view pngBytes) {
  struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
  } reader{pngBytes};
  const auto read = [](void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes.data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* png = cairo_image_surface_create_from_png_stream(read, &reader);
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    return FALSE;
  }
  // Bitmaps are opaque: transparent parts of the picture become white.
  std::shared_ptr<BitmapData> bitmap =
      NewBitmap(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
  if (bitmap) {
    cairo_t* cr = cairo_create(bitmap->surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  cairo_surface_destroy(png);
  return Adopt(std::move(bitmap));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }

CSize CBitmap::GetSize() const {
  const auto* data = DataOf<BitmapData>(this, GdiKind::Bitmap);
  return data ? CSize(data->Width(), data->Height()) : CSize();
}

// Stock objects ------------------------------------------------------------------------------

namespace vorn::gdi {

namespace {

// A wrapper that lives as long as the process, for an object that is never deleted.
template <class Wrapper>
struct StockWrapper : Wrapper {
  explicit StockWrapper(std::shared_ptr<GdiData> data) {
    data->stock = true;
    this->Adopt(std::move(data));
  }
};

CGdiObject* StockPen(COLORREF color, int style = PS_SOLID) {
  return new StockWrapper<CPen>(std::make_shared<PenData>(LOGPEN{static_cast<UINT>(style), {0, 0}, color}));
}

CGdiObject* StockBrush(COLORREF color, UINT style = BS_SOLID) {
  return new StockWrapper<CBrush>(std::make_shared<BrushData>(LOGBRUSH{style, color, 0}));
}

CGdiObject* StockFont(LONG height, BYTE pitchAndFamily, const char* face) {
  return new StockWrapper<CFont>(std::make_shared<FontData>(MakeLogFont(height, 400, pitchAndFamily, face)));
}

constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

std::array<CGdiObject*, kStockCount> MakeStockObjects() {
  std::array<CGdiObject*, kStockCount> s{};
  s[WHITE_BRUSH] = StockBrush(RGB(255, 255, 255));
  s[LTGRAY_BRUSH] = StockBrush(RGB(192, 192, 192));
  s[GRAY_BRUSH] = StockBrush(RGB(128, 128, 128));
  s[DKGRAY_BRUSH] = StockBrush(RGB(64, 64, 64));
  s[BLACK_BRUSH] = StockBrush(RGB(0, 0, 0));
  s[NULL_BRUSH] = StockBrush(RGB(0, 0, 0), BS_NULL);
  s[WHITE_PEN] = StockPen(RGB(255, 255, 255));
  s[BLACK_PEN] = StockPen(RGB(0, 0, 0));
  s[NULL_PEN] = StockPen(RGB(0, 0, 0), PS_NULL);
  s[OEM_FIXED_FONT] = StockFont(12, 0x31, "Courier New");
  s[ANSI_FIXED_FONT] = StockFont(13, 0x31, "Courier New");
  s[ANSI_VAR_FONT] = StockFont(13, 0x22, "Arial");
  s[SYSTEM_FONT] = StockFont(16, 0x22, "Arial");
  s[DEVICE_DEFAULT_FONT] = s[SYSTEM_FONT];
  s[SYSTEM_FIXED_FONT] = StockFont(16, 0x31, "Courier New");
  s[DEFAULT_GUI_FONT] = StockFont(-11, 0x22, "Arial");
  return s;
}

}  // namespace

CGdiObject* StockObject(int index) {
  static const std::array<CGdiObject*, kStockCount> objects = MakeStockObjects();
  return index >= 0 && index < kStockCount ? objects[index] : nullptr;
}

CGdiObject* DefaultBitmap() {
  static CGdiObject* bitmap = new StockWrapper<CBitmap>(NewBitmap(1, 1));
  return bitmap;
}

}  // namespace vorn::gdi
