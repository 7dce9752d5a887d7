#pragma once
// What a report request of a case does before any window opens: the data checks of the report
// id (their messages shown), the analysis run an analysis report needs, and the report object
// the case keeps under the id, made on the first request. The shell then opens the window of
// (report id, case) and announces the object (hint 12).
#include "core/wintypes.h"

class CVornCase;
class CVornReport;

namespace vorn::reports {

// The production and pressure history reports have no outline item: they are asked for by
// these ids, which no plot or outline id uses.
inline constexpr int kProductionReportId = 2167;
inline constexpr int kPressureReportId = 2166;

struct CReportRequest {
  enum EResult {
    kNotAReport,  // the id is no report's: the caller's routing goes on
    kRefused,     // a check failed and said so; the id counts as handled
    kReady,
  } result = kNotAReport;
  CVornReport* report = nullptr;  // kept by the case
  UINT titleId = 0;               // the window's frame title
};

CReportRequest PrepareReport(CVornCase& vornCase, int reportId);

}  // namespace vorn::reports
