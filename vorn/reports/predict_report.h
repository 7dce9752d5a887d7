#pragma once
// CPredictReport: the case's step table in the view of one review/prediction plot. Each of the
// twelve kinds writes the report title and then its own tables of template 210; the report
// window brings the case's steps up to date before each writing (every kind is 32 or more).
#include <optional>

#include "analyses/reports/vorn_report.h"

namespace vorn::reports {

// The prediction report kinds and their title strings.
struct CPredictKind {
  int kind;
  UINT titleId;
};
// The entry of a kind, or none.
std::optional<CPredictKind> FindPredictKind(int kind);

}  // namespace vorn::reports

class CPredictReport : public CVornReport {
  DECLARE_DYNAMIC(CPredictReport)
 public:
  CPredictReport(CVornCase* vornCase, int kind) : CVornReport(vornCase, kind, nullptr) {}

  // The title of the kind; empty for a kind outside the table.
  CString GetTitle() const override;
  void Build() override;
};
