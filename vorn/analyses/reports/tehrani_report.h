#pragma once
// The report of the nine Tehrani analyses (kinds 8, 11, 17, 19, 22, 24, 27, 28, 29): results,
// input parameters, PVT data, production, water influx and one calculation table whose
// columns follow the kind.
#include "analyses/reports/vorn_report.h"

class CTehraniReport : public CAnalysisReport {
 public:
  CTehraniReport(CVornCase* vornCase, int kind) : CAnalysisReport(vornCase, kind) {}

  // The kind's plot title with "%1" as "Report".
  CString GetTitle() const override;
  void Build() override;
};
