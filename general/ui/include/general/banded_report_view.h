#pragma once
// The base of every report window whose text comes from report templates: it writes the report
// with a CBandedReport into a temporary file of its own (a private one, see report_file.h), as
// many rows to a page as the printer takes, and shows that file. Derived views write the report
// in GenerateReport. The file goes when the window closes.
#include "general/banded_report.h"
#include "general/report_view.h"

class CBandedReportView : public CReportView {
  DECLARE_DYNAMIC(CBandedReportView)

 public:
  // Writes the report again and shows it.
  void UpdateReport();
  // The rows of the report font that fit a printed page.
  void DetermineAvailableRowsPerPage();
  int GetRowsPerPage() const { return m_nRowsPerPage; }
  const CString& GetTemporaryFileName() const { return m_strTempFileName; }

  void OnInitialUpdate() override;

 protected:
  CBandedReportView();
  ~CBandedReportView() override;

  // The document's title and ": Report".
  virtual CString GetReportFrameTitle();
  // The "Title" of the page header: the document's title.
  virtual CString GetReportTitle();
  // The "Ver" of the page header.
  virtual CString GetAppVersion();
  virtual void GenerateReport(CBandedReport& report) = 0;

  void PostNcDestroy() override;
  void OnFileFont();
  // The printer's paper and orientation for this window and the application; the report is
  // written again for it.
  void OnFilePrintSetup();
  // A new paper or margins change the rows a page takes: the report is written again.
  void OnFilePageSetup();

  CString m_strTempFileName;
  int m_nRowsPerPage = 25;
  int m_bGenerated = 0;

 private:
  DECLARE_MESSAGE_MAP()
};
