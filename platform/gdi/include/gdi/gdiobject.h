#pragma once
// The GDI objects: pens, brushes, fonts, regions and bitmaps. As on Windows an object lives
// from its Create... until DeleteObject (the wrapper's destructor deletes it); a device
// context keeps using an object that is deleted while selected until something else is
// selected, so deleting in the wrong order never leaves a dangling object.
#include <cstddef>
#include <memory>
#include <string_view>

#include "core/object.h"
#include "gdi/gditypes.h"

class CDC;

namespace vorn::gdi {
struct GdiData;
}

class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)

 public:
  CGdiObject() = default;
  ~CGdiObject() override;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ m_hObject = nullptr;

  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  operator HGDIOBJ() const { return m_hObject; }

  // The permanent wrapper of a handle, or a temporary one kept until DeleteTempMap;
  // nullptr for a handle that is not (or no longer) an object.
  static CGdiObject* FromHandle(HGDIOBJ handle);
  static void DeleteTempMap();

  BOOL Attach(HGDIOBJ handle);
  HGDIOBJ Detach();
  // Deletes the object; stock objects are never deleted. FALSE when there was none.
  BOOL DeleteObject();
  // Copies the object's LOGPEN, LOGBRUSH, LOGFONT or BITMAP; returns the bytes copied.
  int GetObject(int count, LPVOID buffer) const;
  BOOL CreateStockObject(int index);
  BOOL UnrealizeObject() { return m_hObject != nullptr; }

  // For the drawing code: the object behind the wrapper (nullptr when none).
  const std::shared_ptr<vorn::gdi::GdiData>& Data() const { return m_data; }
  // The wrapper of the object: its permanent one, else a temporary one.
  static CGdiObject* WrapperFor(const std::shared_ptr<vorn::gdi::GdiData>& data);

 protected:
  // Makes `data` this wrapper's object, deleting the one it had.
  BOOL Adopt(std::shared_ptr<vorn::gdi::GdiData> data);

 private:
  std::shared_ptr<vorn::gdi::GdiData> m_data;
};

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)

 public:
  CPen() = default;
  CPen(int penStyle, int width, COLORREF color);
  static CPen* FromHandle(HPEN handle) { return static_cast<CPen*>(CGdiObject::FromHandle(handle)); }
  operator HPEN() const { return m_hObject; }

  BOOL CreatePen(int penStyle, int width, COLORREF color);
  BOOL CreatePenIndirect(const LOGPEN* logPen);
  int GetLogPen(LOGPEN* logPen) const;
};

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)

 public:
  CBrush() = default;
  explicit CBrush(COLORREF color);
  static CBrush* FromHandle(HBRUSH handle) { return static_cast<CBrush*>(CGdiObject::FromHandle(handle)); }
  operator HBRUSH() const { return m_hObject; }

  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
  int GetLogBrush(LOGBRUSH* logBrush) const;
};

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)

 public:
  CFont() = default;
  static CFont* FromHandle(HFONT handle) { return static_cast<CFont*>(CGdiObject::FromHandle(handle)); }
  operator HFONT() const { return m_hObject; }

  BOOL CreateFontIndirect(const LOGFONT* logFont);
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
  // Height in tenths of a point on dc (the screen when dc is nullptr).
  BOOL CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc = nullptr);
  // lfHeight of logFont in tenths of a point.
  BOOL CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc = nullptr);
  int GetLogFont(LOGFONT* logFont) const;
};

// Regions are kept in device units, as GDI keeps them.
class CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)

 public:
  CRgn() = default;
  static CRgn* FromHandle(HRGN handle) { return static_cast<CRgn*>(CGdiObject::FromHandle(handle)); }
  operator HRGN() const { return m_hObject; }

  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(LPCRECT rect);
  void SetRectRgn(int left, int top, int right, int bottom);
  void SetRectRgn(LPCRECT rect);
  // Combines a and b into this region (created when it was not); returns the kind of the
  // result (NULLREGION, SIMPLEREGION, COMPLEXREGION) or RGN_ERROR.
  int CombineRgn(const CRgn* a, const CRgn* b, int mode);
  int CopyRgn(const CRgn* source);
  BOOL EqualRgn(const CRgn* other) const;
  int OffsetRgn(int x, int y);
  int OffsetRgn(POINT point) { return OffsetRgn(point.x, point.y); }
  int GetRgnBox(LPRECT rect) const;
  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
  BOOL RectInRegion(LPCRECT rect) const;
};

// An image in memory, drawn into through a memory device context.
class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)

 public:
  CBitmap() = default;
  static CBitmap* FromHandle(HBITMAP handle) { return static_cast<CBitmap*>(CGdiObject::FromHandle(handle)); }
  operator HBITMAP() const { return m_hObject; }

  // A colour image of the size (black), whatever dc is.
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  // A colour image from a bitmap resource of the resource modules (its bytes are a PNG).
  BOOL LoadBitmap(UINT resourceId);
  // A colour image from the bytes of a PNG file.
  BOOL LoadPng(std::string_view pngBytes);
  int GetBitmap(BITMAP* bitmap) const;
  CSize GetSize() const;
};

// The stock object of that index as a handle (nullptr for an unknown index).
HGDIOBJ GetStockObject(int index);
