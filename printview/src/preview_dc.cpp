#include "printview/preview_dc.h"

#include <cairo.h>

CPreviewDC::CPreviewDC(const CDeviceInfo& printer, const CPreviewMapping& mapping)
    : m_printer(printer), m_mapping(mapping) {
  m_printer.printing = true;
  SetTarget(nullptr, m_printer);
}

CPreviewDC::~CPreviewDC() { Close(); }

void CPreviewDC::Open(cairo_t* cr) {
  Close();
  if (!cr) return;
  m_cr = cairo_reference(cr);
  cairo_save(m_cr);
  // Printer units to window pixels, as PrinterDPtoScreenDP maps them.
  cairo_translate(m_cr, m_mapping.topLeft.x, m_mapping.topLeft.y);
  const double sx = double(m_mapping.printerWindowExt.cx) * m_mapping.previewViewportExt.cx /
                    (double(m_mapping.printerViewportExt.cx) * m_mapping.previewWindowExt.cx);
  const double sy = double(m_mapping.printerWindowExt.cy) * m_mapping.previewViewportExt.cy /
                    (double(m_mapping.printerViewportExt.cy) * m_mapping.previewWindowExt.cy);
  if (sx > 0 && sy > 0) cairo_scale(m_cr, sx, sy);
  SetTarget(m_cr, m_printer);
}

void CPreviewDC::Close() {
  if (!m_cr) return;
  SetTarget(nullptr, m_printer);
  cairo_restore(m_cr);
  cairo_destroy(m_cr);
  m_cr = nullptr;
}

void CPreviewDC::PrinterDPtoScreenDP(LPPOINT point) const {
  if (!point) return;
  const CPoint screen = m_mapping.PrinterToScreen(CPoint(point->x, point->y));
  point->x = screen.x;
  point->y = screen.y;
}
