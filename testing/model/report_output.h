#pragma once
// A report generated as the report windows generate it: into text with '\n' line ends, or into
// a report file as a window saves it (CR LF). The caller fixes the page length and the stamp so
// that golden files stay the same byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "analyses/reports/vorn_report.h"
#include "general/banded_report.h"
#include "general/report_file.h"

namespace vorn::model::testing {

inline std::string ReportText(CVornReport& report, const CString& title, int rowsPerPage,
                              const CReportTimestamp& stamp) {
  std::ostringstream out;
  CBandedReport writer(out, title, "1.0", rowsPerPage, stamp);
  report.Generate(&writer);
  return out.str();
}

inline void WriteReportFile(CVornReport& report, const CString& title, int rowsPerPage, const CReportTimestamp& stamp,
                            const std::filesystem::path& path) {
  CReportFileStream file{path};
  EXPECT_TRUE(file.IsOpen()) << path;
  CBandedReport writer(file, title, "1.0", rowsPerPage, stamp);
  report.Generate(&writer);
  EXPECT_TRUE(file.Commit()) << path;
}

}  // namespace vorn::model::testing
