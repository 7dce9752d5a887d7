#pragma once
// The surfaces a device context draws on: an image (saved as PNG), a PDF printer with pages,
// an SVG drawing, the UI layer's window, and a device with fixed text metrics for layout tests.
// Files are written to a temporary name beside the target and renamed when complete, so a
// failed or abandoned drawing never replaces a good file.
#include "gdi/dc.h"

typedef struct _cairo_surface cairo_surface_t;

// A screen picture in memory, white when made.
class CImageDC : public CDC {
 public:
  // A context that measures like the screen but draws nowhere when width or height is 0.
  CImageDC(int width, int height, int dpiX = 96, int dpiY = 96);
  ~CImageDC() override;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  BOOL HasImage() const { return m_surface != nullptr; }
  BOOL SaveAsPng(LPCTSTR path);
  // The image, for the UI layer to paint (nullptr when there is none).
  cairo_surface_t* Surface() const { return m_surface; }

 private:
  int m_width;
  int m_height;
  cairo_surface_t* m_surface = nullptr;
};

// A printer whose pages go to a PDF file. Device pixels are printer dots at `dpi`; the origin
// is the corner of the printable area, `margin...` inches in from the paper's edges.
struct CPrinterPage {
  double paperWidthInches = 8.5;
  double paperHeightInches = 11.0;
  int dpi = 300;
  double marginLeftInches = 0.0;
  double marginTopInches = 0.0;
  double marginRightInches = 0.0;
  double marginBottomInches = 0.0;
};

// What a printer with that page reports: dots at its dpi, the printable area from its corner.
CDeviceInfo PrinterDeviceInfo(const CPrinterPage& page);

class CPdfDC : public CDC {
 public:
  CPdfDC(LPCTSTR path, const CPrinterPage& page = CPrinterPage());
  ~CPdfDC() override;  // an unfinished document is abandoned

  using CDC::StartDoc;
  int StartDoc(LPDOCINFO info) override;
  int StartPage() override;
  int EndPage() override;
  int EndDoc() override;
  int AbortDoc() override;
  int PageCount() const { return m_pages; }

 private:
  void Discard();

  CString m_path;
  CString m_tempPath;
  CPrinterPage m_page;
  cairo_surface_t* m_surface = nullptr;
  int m_pages = 0;
  bool m_pageOpen = false;
};

// One drawing of width by height pixels written to an SVG file by Close (or the destructor).
class CSvgDC : public CDC {
 public:
  CSvgDC(LPCTSTR path, int width, int height, int dpi = 96);
  ~CSvgDC() override;
  BOOL Close();

 private:
  CString m_path;
  CString m_tempPath;
  cairo_surface_t* m_surface = nullptr;
};

// The window surface handed over by the UI layer while it paints.
class CCairoDC : public CDC {
 public:
  CCairoDC(cairo_t* cr, int width, int height, int dpiX = 96, int dpiY = 96);
  ~CCairoDC() override;
};

// Every character measures charWidth by charHeight device pixels in any font.
struct CFixedTextMetrics {
  int charWidth = 8;
  int charHeight = 16;
  int ascent = 13;
  int externalLeading = 0;
};

// Measures text exactly, without fonts; draws into an image when width and height are given
// (characters appear as boxes), else nowhere.
class CFixedMetricsDC : public CImageDC {
 public:
  explicit CFixedMetricsDC(const CFixedTextMetrics& metrics = CFixedTextMetrics(), int width = 0, int height = 0,
                           int dpi = 96);
};
