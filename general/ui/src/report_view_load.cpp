// Loading a report into the window: one load at a time, each paginated with its own state.
#include <string>

#include "general/report_file.h"
#include "general/report_page_setup.h"
#include "general/report_view.h"
#include "report_loads.h"
#include "report_view_ui.h"
#include "rtf_report_ctrl.h"
#include "ui/app.h"

namespace {

// Files larger than this get a warning on the status line before they are paginated.
constexpr std::uintmax_t kLargeReport = 1000000;
constexpr UINT IDS_PAGINATING_REPORT = 335;

struct TextSource {
  const std::string& text;
  std::size_t at = 0;
};

DWORD ReadText(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* got) {
  auto* source = reinterpret_cast<TextSource*>(cookie);
  const std::size_t n = std::min(static_cast<std::size_t>(size), source->text.size() - source->at);
  std::copy_n(source->text.data() + source->at, n, buffer);
  source->at += n;
  *got = static_cast<LONG>(n);
  return 0;
}

}  // namespace

BOOL CReportView::SetReportFileName(const CString& fileName, const CString& title, UINT) {
  // The same file and title written again (new paper, a new font) keep the frame's title.
  m_bTitlePending = m_bTitlePending || !m_bTitled || fileName != m_strReportFileName || title != m_strReportTitle;
  m_strReportFileName = fileName;
  m_strReportTitle = title;
  return m_bInitialized ? DoOpen() : TRUE;
}

void CReportView::RunQueuedLoad() { DoOpen(); }

BOOL CReportView::DoOpen() {
  const std::shared_ptr<bool> alive = m_alive;
  // A print job has its own loop: a load inside it dispatches nothing.
  const bool dispatch = m_pJobPrinter == nullptr;
  BeginWaitCursor();
  SetStatusText(ploska::LibraryString(IDS_PAGINATING_REPORT));
  if (dispatch) AfxPumpMessages();
  if (!*alive) return FALSE;
  CReportLoads& loads = CReportLoads::Instance();
  if (!loads.TryBegin(this)) {
    // Another load runs: this one comes when it is done.
    SetStatusText(ploska::IdlePrompt());
    EndWaitCursor();
    return TRUE;
  }
  BOOL loaded = FALSE;
  std::uintmax_t size = 0;
  int error = 0;
  if (!ReportFileSize(m_strReportFileName.str(), size, error)) {
    ::MessageBox(ploska::SystemErrorText(error), "Report File Open Error", MB_ICONINFORMATION);
  } else {
    if (size > kLargeReport) {
      SetStatusText(FormatString("Pagination may take several minutes... (%1.2lf mb)", static_cast<double>(size) / 1e6));
      if (dispatch) AfxPumpMessages();
    }
    if (*alive) {
      if (CFrameWnd* frame = ploska::ParentFrameOf(this); frame && m_bTitlePending) {
        frame->SetWindowText(m_strReportTitle);
        m_bTitled = true;
      }
      m_bTitlePending = false;
      InitializePage();
      loaded = Open(m_strReportFileName, 0, m_bAutoPageBreaks);
    }
  }
  if (*alive) {
    SetStatusText(ploska::IdlePrompt());
    EndWaitCursor();
  }
  loads.End();
  return *alive && loaded;
}

BOOL CReportView::Open(const CString& fileName, UINT, BOOL autoPageBreaks) {
  m_nOpStatus = kStatusDone;
  std::string bytes;
  int error = 0;
  if (!m_pReportCtrl || !ReadReportFile(fileName.str(), bytes, error)) {
    m_nOpStatus = kStatusOpenFailed;
    return FALSE;
  }
  m_nPrintWidestColumns = MeasureReportText(bytes).widestColumns;
  if (autoPageBreaks) m_pagination.linesPerPage = CalculateLinesPerPage();
  const std::string text = autoPageBreaks ? PaginateReport(bytes, m_pagination) : std::move(bytes);
  TextSource source{text};
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, &ReadText};
  m_pReportCtrl->StreamIn(SF_TEXT, stream);
  return TRUE;
}

void CReportView::InitializePage() {
  m_pagination.pageNumberLocation = m_nPageNumberLocation;
  m_pagination.embeddedHeaders = m_bEmbeddedHeaders != FALSE;
  m_pagination.linesPerPage = CalculateLinesPerPage();
}

void CReportView::RenumberPages() {
  if (!m_pReportCtrl || !m_pReportCtrl->GetSafeHwnd()) return;
  m_pReportCtrl->SetRedraw(FALSE);
  m_pReportCtrl->SetReadOnly(FALSE);
  m_pReportCtrl->HideSelection(TRUE, FALSE);
  m_pReportCtrl->SetWindowText("");
  m_pReportCtrl->HideSelection(FALSE, FALSE);
  m_pReportCtrl->SetReadOnly(TRUE);
  m_pReportCtrl->SetRedraw(TRUE);
  DoOpen();
}

void CReportView::InsertPageNumbers(const CString& text, long start, long end) {
  if (!m_pReportCtrl) return;
  m_pReportCtrl->SetReadOnly(FALSE);
  m_pReportCtrl->HideSelection(TRUE, FALSE);
  m_pReportCtrl->SetSel(start, end);
  m_pReportCtrl->ReplaceSel(text);
  m_pReportCtrl->HideSelection(FALSE, FALSE);
  m_pReportCtrl->SetReadOnly(TRUE);
}
