#include "general/banded_report_view.h"

#include "general/report_file.h"
#include "ui/print.h"
#include "report_view_ui.h"

IMPLEMENT_DYNAMIC(CBandedReportView, CReportView)

BEGIN_MESSAGE_MAP(CBandedReportView, CReportView)
  ON_COMMAND(kCmdFont, OnFileFont)
  ON_COMMAND(kCmdPrintSetup, OnFilePrintSetup)
  ON_COMMAND(kCmdPageSetup, OnFilePageSetup)
END_MESSAGE_MAP()

namespace {

constexpr UINT IDS_ERROR_OPENING = 40102;

}  // namespace

CBandedReportView::CBandedReportView() { m_nPageNumberLocation = kPageNumbersNone; }

CBandedReportView::~CBandedReportView() {
  if (!m_strTempFileName.IsEmpty()) RemoveTemporaryReportFile(m_strTempFileName.str());
}

CString CBandedReportView::GetReportFrameTitle() { return GetReportTitle() + ": Report"; }

CString CBandedReportView::GetReportTitle() { return GetDocument() ? GetDocument()->GetTitle() : CString(); }

CString CBandedReportView::GetAppVersion() { return "1.0"; }

void CBandedReportView::OnInitialUpdate() {
  CReportView::OnInitialUpdate();
  if (m_strTempFileName.IsEmpty()) m_strTempFileName = CreateTemporaryReportFile().string();
  if (!m_bGenerated) UpdateReport();
}

void CBandedReportView::UpdateReport() {
  m_bGenerated = 1;
  const auto tellFailure = [this] {
    CString message = ploska::LibraryString(IDS_ERROR_OPENING);
    message.Replace("%1", m_strTempFileName);
    AfxMessageBox(message, MB_ICONEXCLAMATION);
  };
  // Written again when its widest line lets it print in another type than the rows were
  // counted for, so that its pages fill the paper down.
  DetermineAvailableRowsPerPage();
  for (int pass = 0; pass < 2; ++pass) {
    CReportFileStream stream(m_strTempFileName.str(), CReportFileStream::Replace::InPlaceWithoutLinks);
    if (!stream.IsOpen()) {
      tellFailure();
      return;
    }
    {
      CBandedReport report(stream, GetReportTitle(), GetAppVersion(), m_nRowsPerPage);
      GenerateReport(report);
    }
    // A report that could not be written whole is not shown as if it were.
    if (!stream.Commit()) {
      tellFailure();
      return;
    }
    std::string written;
    int error = 0;
    if (!ReadReportFile(m_strTempFileName.str(), written, error)) break;
    m_nPrintWidestColumns = MeasureReportText(written).widestColumns;
    // Counting the rows lays a printer page out: the count for the next pass is this one.
    const int rows = CalculateLinesPerPage();
    if (rows == m_nRowsPerPage) break;
    m_nRowsPerPage = rows;
  }
  // The writer's form feeds alone make the pages.
  SetAutoPageBreaks(FALSE);
  SetReportFileName(m_strTempFileName, GetReportFrameTitle());
}

// The rows of the paper the report is printed on: the view's own printer.
void CBandedReportView::DetermineAvailableRowsPerPage() { m_nRowsPerPage = CalculateLinesPerPage(); }

void CBandedReportView::OnFilePrintSetup() {
  if (!AfxDoPrintSetup(this)) return;
  const CPrinterPage printer = AfxGetPrinterPage();
  m_sizePaper = CSize(static_cast<LONG>(printer.paperWidthInches * kPageUnitsPerInch + 0.5),
                      static_cast<LONG>(printer.paperHeightInches * kPageUnitsPerInch + 0.5));
  OnPrinterChanged(printer, false);
  UpdateReport();
}

void CBandedReportView::OnFilePageSetup() {
  const CSize paper = m_sizePaper;
  const CRect margins = m_rcMargins;
  CReportView::OnFilePageSetup();
  if (paper != m_sizePaper || margins != m_rcMargins) UpdateReport();
}

void CBandedReportView::OnFileFont() {
  CReportView::OnFileFont();
  UpdateReport();
}

void CBandedReportView::PostNcDestroy() {
  if (!m_strTempFileName.IsEmpty()) RemoveTemporaryReportFile(m_strTempFileName.str());
  m_strTempFileName.Empty();
  CReportView::PostNcDestroy();
}
