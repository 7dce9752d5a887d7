// Making a context, selecting objects, attributes, saved states and device capabilities.
#include <mutex>

#include "dc_impl.h"

using namespace vorn::gdi;

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

std::mutex g_screenMutex;
CDeviceInfo g_screen = CDeviceInfo::Screen(1024, 768);

std::shared_ptr<GdiData> StockData(int index) { return StockObject(index)->Data(); }

}  // namespace

CDeviceInfo CDeviceInfo::Screen(int width, int height, int dpiX, int dpiY) {
  CDeviceInfo info;
  info.horzRes = width;
  info.vertRes = height;
  info.logPixelsX = dpiX;
  info.logPixelsY = dpiY;
  return info;
}

const CDeviceInfo& GdiScreenInfo() {
  std::lock_guard lock(g_screenMutex);
  return g_screen;
}

void SetGdiScreenInfo(const CDeviceInfo& info) {
  std::lock_guard lock(g_screenMutex);
  g_screen = info;
}

CDC::Impl::Impl() : text(PangoTextEngine()) {
  state.pen = StockData(BLACK_PEN);
  state.brush = StockData(WHITE_BRUSH);
  state.font = StockData(SYSTEM_FONT);
}

void CDC::Impl::Attach(cairo_t* context, const CDeviceInfo& deviceInfo) {
  Detach();
  info = deviceInfo;
  if (!context) return;
  cr = cairo_reference(context);
  cairo_get_matrix(cr, &base);
  cairo_save(cr);
  ApplyClip();
}

void CDC::Impl::Detach() {
  if (!cr) return;
  cairo_restore(cr);
  cairo_destroy(cr);
  cr = nullptr;
}

void CDC::Impl::RetargetMemory() {
  if (!memory) return;
  const auto* bitmap = static_cast<const BitmapData*>(state.bitmap.get());
  cairo_t* context = bitmap ? cairo_create(bitmap->surface) : nullptr;
  const CDeviceInfo keep = info;
  Attach(context, keep);
  if (context) cairo_destroy(context);
}

cairo_surface_t* CDC::Impl::ReadableImage() const {
  if (!cr) return nullptr;
  cairo_surface_t* target = cairo_get_target(cr);
  const bool identity = base.xx == 1 && base.yy == 1 && base.xy == 0 && base.yx == 0 && base.x0 == 0 && base.y0 == 0;
  if (!identity || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  const cairo_format_t format = cairo_image_surface_get_format(target);
  return format == CAIRO_FORMAT_RGB24 || format == CAIRO_FORMAT_ARGB32 ? target : nullptr;
}

CDC::CDC() : m_impl(std::make_unique<Impl>()) {}

CDC::~CDC() { m_impl->Detach(); }

void CDC::SetTarget(cairo_t* cr, const CDeviceInfo& info) {
  m_impl->Attach(cr, info);
  m_bPrinting = info.printing ? TRUE : FALSE;
  m_hDC = m_hAttribDC = reinterpret_cast<HDC>(this);
}

void CDC::ClearTarget() { m_impl->Detach(); }

void CDC::SetTextEngine(std::shared_ptr<TextEngine> engine) { m_impl->text = std::move(engine); }

cairo_t* CDC::CairoContext() const { return m_impl->cr; }

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  DeleteDC();
  CDeviceInfo info = dc ? dc->m_impl->info : GdiScreenInfo();
  info.printing = false;
  if (dc) m_impl->text = dc->m_impl->text;
  m_impl->memory = true;
  m_impl->state.bitmap = DefaultBitmap()->Data();
  m_impl->info = info;
  m_impl->RetargetMemory();
  m_bPrinting = FALSE;
  m_hDC = m_hAttribDC = reinterpret_cast<HDC>(this);
  return TRUE;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  m_impl->Detach();
  auto text = m_impl->text;
  m_impl = std::make_unique<Impl>();
  m_impl->text = std::move(text);
  m_hDC = m_hAttribDC = nullptr;
  m_bPrinting = FALSE;
  return TRUE;
}

BOOL CDC::AttachCairo(cairo_t* cr, const CDeviceInfo& info) {
  if (!cr) return FALSE;
  SetTarget(cr, info);
  return TRUE;
}

cairo_t* CDC::DetachCairo() {
  cairo_t* cr = m_impl->cr;
  m_impl->Detach();
  m_hDC = m_hAttribDC = nullptr;
  return cr;
}

int CDC::GetDeviceCaps(int index) const {
  const CDeviceInfo& d = m_impl->info;
  switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return d.technology;
    case HORZSIZE: return MulDiv(d.horzRes, 254, d.logPixelsX * 10);
    case VERTSIZE: return MulDiv(d.vertRes, 254, d.logPixelsY * 10);
    case HORZRES: return d.horzRes;
    case VERTRES: return d.vertRes;
    case BITSPIXEL: return d.bitsPixel;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return d.numColors;
    case CURVECAPS:
    case LINECAPS:
    case POLYGONALCAPS: return 0xFF;
    case TEXTCAPS: return 0x7FFF;
    case CLIPCAPS: return CP_RECTANGLE;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX: return d.logPixelsX;
    case LOGPIXELSY: return d.logPixelsY;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    case PHYSICALWIDTH: return d.physicalWidth ? d.physicalWidth : d.horzRes;
    case PHYSICALHEIGHT: return d.physicalHeight ? d.physicalHeight : d.vertRes;
    case PHYSICALOFFSETX: return d.physicalOffsetX;
    case PHYSICALOFFSETY: return d.physicalOffsetY;
    default: return 0;
  }
}

// Objects ------------------------------------------------------------------------------------

namespace {

template <class T>
T* Swap(std::shared_ptr<GdiData>& slot, const CGdiObject* object, GdiKind kind) {
  if (!object || !object->Data() || object->Data()->kind != kind) return nullptr;
  std::shared_ptr<GdiData> previous = std::exchange(slot, object->Data());
  return static_cast<T*>(CGdiObject::WrapperFor(previous));
}

}  // namespace

CPen* CDC::SelectObject(CPen* pen) { return Swap<CPen>(m_impl->state.pen, pen, GdiKind::Pen); }

CBrush* CDC::SelectObject(CBrush* brush) { return Swap<CBrush>(m_impl->state.brush, brush, GdiKind::Brush); }

CFont* CDC::SelectObject(CFont* font) { return Swap<CFont>(m_impl->state.font, font, GdiKind::Font); }

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  if (!m_impl->memory) return nullptr;
  CBitmap* previous = Swap<CBitmap>(m_impl->state.bitmap, bitmap, GdiKind::Bitmap);
  if (previous) m_impl->RetargetMemory();
  return previous;
}

int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  if (!object || !object->Data()) return nullptr;
  switch (object->Data()->kind) {
    case GdiKind::Pen: return SelectObject(static_cast<CPen*>(object));
    case GdiKind::Brush: return SelectObject(static_cast<CBrush*>(object));
    case GdiKind::Font: return SelectObject(static_cast<CFont*>(object));
    case GdiKind::Bitmap: return SelectObject(static_cast<CBitmap*>(object));
    case GdiKind::Region: SelectClipRgn(static_cast<CRgn*>(object)); return nullptr;
  }
  return nullptr;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
  CGdiObject* previous = SelectObject(CGdiObject::FromHandle(object));
  return previous ? previous->m_hObject : nullptr;
}

CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(StockObject(index)); }

CPen* CDC::GetCurrentPen() const { return static_cast<CPen*>(CGdiObject::WrapperFor(m_impl->state.pen)); }
CBrush* CDC::GetCurrentBrush() const { return static_cast<CBrush*>(CGdiObject::WrapperFor(m_impl->state.brush)); }
CFont* CDC::GetCurrentFont() const { return static_cast<CFont*>(CGdiObject::WrapperFor(m_impl->state.font)); }
CBitmap* CDC::GetCurrentBitmap() const {
  return static_cast<CBitmap*>(CGdiObject::WrapperFor(m_impl->state.bitmap));
}

// Saved states -------------------------------------------------------------------------------

int CDC::SaveDC() {
  m_impl->saved.push_back(m_impl->state);
  return static_cast<int>(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
  auto& saved = m_impl->saved;
  const int level = savedDC < 0 ? static_cast<int>(saved.size()) + 1 + savedDC : savedDC;
  if (level < 1 || level > static_cast<int>(saved.size())) return FALSE;
  const bool bitmapChanged = saved[level - 1].bitmap != m_impl->state.bitmap;
  m_impl->state = std::move(saved[level - 1]);
  saved.resize(level - 1);
  if (bitmapChanged) {
    m_impl->RetargetMemory();
  } else {
    m_impl->ApplyClip();
  }
  return TRUE;
}

// Attributes ---------------------------------------------------------------------------------

namespace {

template <class T>
T Replace(T& slot, T value) {
  return std::exchange(slot, value);
}

}  // namespace

COLORREF CDC::SetTextColor(COLORREF color) { return Replace(m_impl->state.textColor, color & 0xFFFFFF); }
COLORREF CDC::GetTextColor() const { return m_impl->state.textColor; }
COLORREF CDC::SetBkColor(COLORREF color) { return Replace(m_impl->state.bkColor, color & 0xFFFFFF); }
COLORREF CDC::GetBkColor() const { return m_impl->state.bkColor; }

int CDC::SetBkMode(int mode) {
  if (mode != OPAQUE && mode != TRANSPARENT) return 0;
  return Replace(m_impl->state.bkMode, mode);
}
int CDC::GetBkMode() const { return m_impl->state.bkMode; }
UINT CDC::SetTextAlign(UINT flags) { return Replace(m_impl->state.textAlign, flags); }
UINT CDC::GetTextAlign() const { return m_impl->state.textAlign; }

int CDC::SetROP2(int drawMode) {
  if (drawMode < R2_BLACK || drawMode > R2_WHITE) return 0;
  return Replace(m_impl->state.rop2, drawMode);
}
int CDC::GetROP2() const { return m_impl->state.rop2; }

int CDC::SetPolyFillMode(int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return Replace(m_impl->state.polyFillMode, mode);
}
int CDC::GetPolyFillMode() const { return m_impl->state.polyFillMode; }

int CDC::SetStretchBltMode(int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return Replace(m_impl->state.stretchMode, mode);
}
int CDC::GetStretchBltMode() const { return m_impl->state.stretchMode; }

// Printing on a context that is no printer -------------------------------------------------

int CDC::StartDoc(LPDOCINFO) { return SP_ERROR; }
int CDC::StartDoc(LPCTSTR docName) {
  DOCINFO info{static_cast<int>(sizeof(DOCINFO)), docName, nullptr, nullptr, 0};
  return StartDoc(&info);
}
int CDC::StartPage() { return SP_ERROR; }
int CDC::EndPage() { return SP_ERROR; }
int CDC::EndDoc() { return SP_ERROR; }
int CDC::AbortDoc() { return SP_ERROR; }
