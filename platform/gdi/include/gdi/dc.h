#pragma once
// The device context: drawing, text, mapping, clipping and saved states on cairo.
//
// Coordinates are logical units, converted to device pixels by the mapping mode and rounded
// there, as GDI does; lines and shapes cover the pixels GDI covers (a line leaves out its last
// pixel, a width-0 pen is one device pixel wide). Regions are in device units. There are no
// raster operations: inverted mix modes draw in the plain colour, and block transfers treat
// the source's neutral colour as transparent instead of combining bits (see BitBlt).
#include <memory>

#include "core/cstring.h"
#include "gdi/deviceinfo.h"
#include "gdi/gdiobject.h"

typedef struct _cairo cairo_t;

namespace vorn::gdi {
class TextEngine;
}

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)

 public:
  CDC();
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Set while the context can draw or measure; FromHandle gives the context back.
  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  BOOL m_bPrinting = FALSE;

  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  static CDC* FromHandle(HDC dc) { return reinterpret_cast<CDC*>(dc); }

  // A memory context like dc (the screen when dc is nullptr), holding a 1 by 1 bitmap until
  // one is selected.
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();

  // The window surface: draws through the UI layer's cairo context (its transformation and
  // clip stay underneath ours) until DetachCairo.
  BOOL AttachCairo(cairo_t* cr, const CDeviceInfo& info);
  cairo_t* DetachCairo();

  virtual BOOL IsPrinting() const { return m_bPrinting; }
  virtual int GetDeviceCaps(int index) const;

  // Objects. Each returns the object selected before (nullptr when the object was not made).
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  virtual CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);  // memory contexts only
  int SelectObject(CRgn* region);          // as SelectClipRgn
  CGdiObject* SelectObject(CGdiObject* object);
  HGDIOBJ SelectObject(HGDIOBJ object);
  virtual CGdiObject* SelectStockObject(int index);
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;

  // Saved states: SaveDC returns the level (0 on failure); RestoreDC takes a level or -1.
  virtual int SaveDC();
  virtual BOOL RestoreDC(int savedDC);

  // Colours and modes.
  virtual COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  virtual COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  int GetBkMode() const;
  UINT SetTextAlign(UINT flags);
  UINT GetTextAlign() const;
  int SetROP2(int drawMode);
  int GetROP2() const;
  int SetPolyFillMode(int mode);
  int GetPolyFillMode() const;
  int SetStretchBltMode(int mode);
  int GetStretchBltMode() const;

  // Mapping.
  virtual int SetMapMode(int mode);
  int GetMapMode() const;
  virtual CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
  CPoint OffsetWindowOrg(int dx, int dy);
  CPoint GetWindowOrg() const;
  virtual CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
  virtual CPoint OffsetViewportOrg(int dx, int dy);
  CPoint GetViewportOrg() const;
  virtual CSize SetWindowExt(int cx, int cy);
  CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
  virtual CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
  CSize GetWindowExt() const;
  virtual CSize SetViewportExt(int cx, int cy);
  CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
  virtual CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
  CSize GetViewportExt() const;
  void LPtoDP(LPPOINT points, int count = 1) const;
  void LPtoDP(LPRECT rect) const;
  void LPtoDP(SIZE* size) const;
  void DPtoLP(LPPOINT points, int count = 1) const;
  void DPtoLP(LPRECT rect) const;
  void DPtoLP(SIZE* size) const;

  // Clipping (regions in device units, rectangles in logical units). Each returns the kind
  // of the clip region afterwards, or RGN_ERROR.
  virtual int SelectClipRgn(CRgn* region);
  int SelectClipRgn(CRgn* region, int mode);
  virtual int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
  virtual int ExcludeClipRect(int left, int top, int right, int bottom);
  int ExcludeClipRect(LPCRECT rect) { return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom); }
  virtual int OffsetClipRgn(int dx, int dy);
  int GetClipBox(LPRECT rect) const;
  BOOL PtVisible(int x, int y) const;
  BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
  BOOL RectVisible(LPCRECT rect) const;

  // Lines and shapes, with the selected pen and brush.
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
  CPoint GetCurrentPosition() const;
  BOOL Polyline(const POINT* points, int count);
  BOOL Polygon(const POINT* points, int count);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
  void FillRect(LPCRECT rect, CBrush* brush);
  // As on Windows, the background colour stays set to color afterwards.
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FrameRect(LPCRECT rect, CBrush* brush);
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  // A dotted frame; drawn plainly, so a second call does not take it away.
  void DrawFocusRect(LPCRECT rect);
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF SetPixel(POINT point, COLORREF color) { return SetPixel(point.x, point.y, color); }
  // The pixel's colour on surfaces that can be read (images, bitmaps), else CLR_INVALID.
  COLORREF GetPixel(int x, int y) const;
  COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }

  // Block transfers from a context that holds an image (a memory context or an image).
  // SRCCOPY copies; SRCPAINT and SRCINVERT draw the source with its black left out, SRCAND
  // with its white left out; NOTSRCCOPY copies the inverted source; BLACKNESS, WHITENESS and
  // PATCOPY fill; the other codes copy.
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, DWORD rop);
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);

  // Text in the selected font and text colour; measurements in logical units.
  virtual BOOL TextOut(int x, int y, LPCTSTR text, int count);
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
  virtual BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int* dx);
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* dx) {
    return ExtTextOut(x, y, options, rect, text, text.GetLength(), dx);
  }
  // Returns the height of the text (with DT_VCENTER or DT_BOTTOM: from the rectangle's top to
  // the text's bottom); DT_CALCRECT only measures, into rect.
  virtual int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format) {
    return DrawText(text, text.GetLength(), rect, format);
  }
  CSize GetTextExtent(LPCTSTR text, int count) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
  CSize GetOutputTextExtent(LPCTSTR text, int count) const { return GetTextExtent(text, count); }
  CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
  BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
  BOOL GetOutputTextMetrics(LPTEXTMETRIC metrics) const { return GetTextMetrics(metrics); }
  int GetTextFace(CString& face) const;

  // Printing (printer contexts only; elsewhere SP_ERROR).
  virtual int StartDoc(LPDOCINFO info);
  int StartDoc(LPCTSTR docName);
  virtual int StartPage();
  virtual int EndPage();
  virtual int EndDoc();
  virtual int AbortDoc();

  struct Impl;

 protected:
  // For the surfaces: what the context draws on and how it measures text.
  void SetTarget(cairo_t* cr, const CDeviceInfo& info);
  void ClearTarget();
  void SetTextEngine(std::shared_ptr<vorn::gdi::TextEngine> engine);
  // The cairo context of the target (nullptr when the context draws nowhere).
  cairo_t* CairoContext() const;

 private:
  std::unique_ptr<Impl> m_impl;
};

// The few Win32 calls the system's code makes on a context handle.
inline int GetDeviceCaps(HDC dc, int index) { return dc ? CDC::FromHandle(dc)->GetDeviceCaps(index) : 0; }
inline BOOL GetTextExtentPoint32(HDC dc, LPCTSTR text, int count, SIZE* size) {
  if (!dc || !size) return FALSE;
  *size = CDC::FromHandle(dc)->GetTextExtent(text, count);
  return TRUE;
}
