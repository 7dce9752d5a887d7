// The report window's printer: its page and what fits on it.
#include <memory>

#include "general/report_page_setup.h"
#include "general/report_view.h"
#include "gdi/surfaces.h"
#include "report_view_ui.h"

namespace {

constexpr UINT IDS_GETTING_PRINTER_INFO = 336;

}  // namespace

std::unique_ptr<CDC> CReportView::GetPrinterDC() {
  BeginWaitCursor();
  SetStatusText(ploska::LibraryString(IDS_GETTING_PRINTER_INFO));
  CPrinterPage page;
  page.paperWidthInches = m_sizePaper.cx / static_cast<double>(kPageUnitsPerInch);
  page.paperHeightInches = m_sizePaper.cy / static_cast<double>(kPageUnitsPerInch);
  page.dpi = 600;
  page.marginLeftInches = page.marginTopInches = page.marginRightInches = page.marginBottomInches = 0.25;
  auto printer = std::make_unique<CPdfDC>(nullptr, page);
  SetStatusText(ploska::IdlePrompt());
  EndWaitCursor();
  return printer;
}

int CReportView::CalculateLinesPerPage() {
  const std::unique_ptr<CDC> printer = GetPrinterDC();
  return RowsPerPage(PageMetricsOf(*printer), m_rcMargins.top, m_rcMargins.bottom,
                     ReportRowHeight(*printer, m_lfReportFont, m_nPrinterPointSize));
}
