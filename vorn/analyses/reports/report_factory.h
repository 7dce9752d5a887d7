#pragma once
// Which report class serves which analysis kind, and the report objects a case keeps by report
// id. Every report id has an object of its own (the two p/z reports and the three CARET
// reports too, though their analyses share objects), made on the first request and kept by
// the case.
#include <memory>

class CAnalysisReport;
class CVornCase;

namespace vorn::analyses {

// The report of an analysis kind (1 to 30); null for any other number.
std::unique_ptr<CAnalysisReport> MakeAnalysisReport(CVornCase& vornCase, int kind);

// The report the case keeps under reportId, made for the kind when the case has none there yet.
// Null for a kind without a report.
CAnalysisReport* GetOrCreateAnalysisReport(CVornCase& vornCase, int reportId, int kind);

}  // namespace vorn::analyses
