// The image, PDF, SVG, window and fixed-metrics surfaces.
#include "gdi/surfaces.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>

#include "filecommit.h"
#include "textengine.h"

using namespace vorn::gdi;

namespace {

int Dots(double inches, int dpi) { return static_cast<int>(std::lround(inches * dpi)); }

std::string PathOf(const CString& s) { return std::string(static_cast<LPCTSTR>(s)); }

// Completes the file of a surface and puts it in place when `keep` is set; returns whether a
// complete file was put in place.
bool FinishFile(cairo_surface_t*& surface, const CString& temporary, const CString& path, bool keep) {
  cairo_surface_finish(surface);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  surface = nullptr;
  if (!keep || !written) {
    DiscardFile(PathOf(temporary));
    return false;
  }
  return CommitFile(PathOf(temporary), PathOf(path));
}

}  // namespace

// Image ---------------------------------------------------------------------------------------

CImageDC::CImageDC(int width, int height, int dpiX, int dpiY) : m_width(width), m_height(height) {
  const bool drawable = width > 0 && height > 0 && width <= 32767 && height <= 32767;
  const CDeviceInfo& screen = GdiScreenInfo();
  const CDeviceInfo info =
      CDeviceInfo::Screen(drawable ? width : screen.horzRes, drawable ? height : screen.vertRes, dpiX, dpiY);
  cairo_t* cr = nullptr;
  if (drawable) {
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS) {
      cr = cairo_create(m_surface);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_paint(cr);
    } else {
      cairo_surface_destroy(m_surface);
      m_surface = nullptr;
    }
  }
  if (!m_surface) m_width = m_height = 0;
  SetTarget(cr, info);
  if (cr) cairo_destroy(cr);
}

CImageDC::~CImageDC() {
  ClearTarget();
  if (m_surface) cairo_surface_destroy(m_surface);
}

BOOL CImageDC::SaveAsPng(LPCTSTR path) {
  if (!m_surface || !path || !*path) return FALSE;
  cairo_surface_flush(m_surface);
  const std::string target(path);
  const std::string temporary = TemporaryPathFor(target);
  if (cairo_surface_write_to_png(m_surface, temporary.c_str()) != CAIRO_STATUS_SUCCESS) {
    DiscardFile(temporary);
    return FALSE;
  }
  return CommitFile(temporary, target);
}

// PDF printer --------------------------------------------------------------------------------

CDeviceInfo PrinterDeviceInfo(const CPrinterPage& page) {
  CDeviceInfo info;
  const int dpi = page.dpi > 0 ? page.dpi : 300;
  info.logPixelsX = info.logPixelsY = dpi;
  info.physicalWidth = Dots(page.paperWidthInches, dpi);
  info.physicalHeight = Dots(page.paperHeightInches, dpi);
  info.physicalOffsetX = Dots(page.marginLeftInches, dpi);
  info.physicalOffsetY = Dots(page.marginTopInches, dpi);
  info.horzRes = info.physicalWidth - info.physicalOffsetX - Dots(page.marginRightInches, dpi);
  info.vertRes = info.physicalHeight - info.physicalOffsetY - Dots(page.marginBottomInches, dpi);
  info.technology = DT_RASPRINTER;
  info.printing = true;
  return info;
}

CPdfDC::CPdfDC(LPCTSTR path, const CPrinterPage& page) : m_path(path ? path : ""), m_page(page) {
  if (m_page.dpi <= 0) m_page.dpi = 300;
  SetTarget(nullptr, PrinterDeviceInfo(m_page));
}

CPdfDC::~CPdfDC() { Discard(); }

int CPdfDC::StartDoc(LPDOCINFO docInfo) {
  if (m_surface || m_path.IsEmpty()) return SP_ERROR;
  m_tempPath = TemporaryPathFor(PathOf(m_path)).c_str();
  m_surface = cairo_pdf_surface_create(m_tempPath, m_page.paperWidthInches * 72.0, m_page.paperHeightInches * 72.0);
  if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
    Discard();
    return SP_ERROR;
  }
  if (docInfo && docInfo->lpszDocName) {
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, docInfo->lpszDocName);
  }
  cairo_t* cr = cairo_create(m_surface);
  // Device pixels are printer dots from the corner of the printable area.
  cairo_scale(cr, 72.0 / m_page.dpi, 72.0 / m_page.dpi);
  cairo_translate(cr, Dots(m_page.marginLeftInches, m_page.dpi), Dots(m_page.marginTopInches, m_page.dpi));
  SetTarget(cr, PrinterDeviceInfo(m_page));
  cairo_destroy(cr);
  m_pages = 0;
  m_pageOpen = false;
  return 1;
}

int CPdfDC::StartPage() {
  if (!m_surface) return SP_ERROR;
  m_pageOpen = true;
  return 1;
}

int CPdfDC::EndPage() {
  if (!m_surface || !m_pageOpen) return SP_ERROR;
  cairo_show_page(CairoContext());
  ++m_pages;
  m_pageOpen = false;
  return 1;
}

int CPdfDC::EndDoc() {
  if (!m_surface) return SP_ERROR;
  if (m_pageOpen) EndPage();
  ClearTarget();
  return FinishFile(m_surface, m_tempPath, m_path, true) ? 1 : SP_ERROR;
}

int CPdfDC::AbortDoc() {
  if (!m_surface) return SP_ERROR;
  Discard();
  return 1;
}

void CPdfDC::Discard() {
  if (!m_surface) return;
  ClearTarget();
  FinishFile(m_surface, m_tempPath, m_path, false);
}

// SVG ----------------------------------------------------------------------------------------

CSvgDC::CSvgDC(LPCTSTR path, int width, int height, int dpi) : m_path(path ? path : "") {
  const CDeviceInfo info = CDeviceInfo::Screen(width, height, dpi, dpi);
  cairo_t* cr = nullptr;
  if (!m_path.IsEmpty() && width > 0 && height > 0) {
    m_tempPath = TemporaryPathFor(PathOf(m_path)).c_str();
    m_surface = cairo_svg_surface_create(m_tempPath, width, height);
    if (cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS) {
      cairo_svg_surface_set_document_unit(m_surface, CAIRO_SVG_UNIT_PX);
      cr = cairo_create(m_surface);
    } else {
      cairo_surface_destroy(m_surface);
      m_surface = nullptr;
      DiscardFile(PathOf(m_tempPath));
    }
  }
  SetTarget(cr, info);
  if (cr) cairo_destroy(cr);
}

CSvgDC::~CSvgDC() { Close(); }

BOOL CSvgDC::Close() {
  if (!m_surface) return FALSE;
  ClearTarget();
  return FinishFile(m_surface, m_tempPath, m_path, true);
}

// Window -------------------------------------------------------------------------------------

CCairoDC::CCairoDC(cairo_t* cr, int width, int height, int dpiX, int dpiY) {
  AttachCairo(cr, CDeviceInfo::Screen(width, height, dpiX, dpiY));
}

CCairoDC::~CCairoDC() { ClearTarget(); }

// Fixed metrics --------------------------------------------------------------------------------

CFixedMetricsDC::CFixedMetricsDC(const CFixedTextMetrics& metrics, int width, int height, int dpi)
    : CImageDC(width, height, dpi, dpi) {
  SetTextEngine(MakeFixedTextEngine(metrics));
}
