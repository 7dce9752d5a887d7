#pragma once
// The context a print view draws on in the layout preview: it measures and reports itself as
// the printer (printer dots, the printer's capabilities) while what it draws lands scaled on
// the preview window's picture, placed by the preview's mapping.
#include "gdi/dc.h"
#include "printview/preview_mapping.h"

typedef struct _cairo cairo_t;

class CPreviewDC : public CDC {
 public:
  CPreviewDC(const CDeviceInfo& printer, const CPreviewMapping& mapping);
  ~CPreviewDC() override;

  // Draws on cr (a picture of the window) until Close; measures only before and after.
  void Open(cairo_t* cr);
  void Close();

  const CPreviewMapping& Mapping() const { return m_mapping; }
  void SetMapping(const CPreviewMapping& mapping) { m_mapping = mapping; }
  // A printer device point to the window, without the context's viewport origin.
  void PrinterDPtoScreenDP(LPPOINT point) const;

 private:
  CDeviceInfo m_printer;
  CPreviewMapping m_mapping;
  cairo_t* m_cr = nullptr;
};
