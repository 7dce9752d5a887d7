#pragma once
// The title band that opens every analysis report: the project's engineer, reservoir and case,
// the report's name, the fluid and the aquifer. Begun before every other band and ended after
// all of them, it is the outermost open band, so every page repeats it under the page header.
#include "core/cstring.h"

class CBandedReport;
class CVornCase;

class CReportTitle {
 public:
  CReportTitle(CBandedReport* writer, CVornCase* vornCase, const char* reportName);
  virtual ~CReportTitle() = default;

  // Band "Title" of the title template.
  void BeginSection();
  // Fills the band; only while it is pending, before any other band begins.
  void Write();
  // Closes the title band; after every other band of the report.
  void EndSection();

 private:
  CBandedReport* m_pWriter;  // not owned
  CString m_csReportName;
  CVornCase* m_pCase;  // not owned
};
