#pragma once
// The report of the ten Havlena & Odeh analyses (kinds 4, 7, 10, 14, 15, 16, 18, 21, 23, 26):
// results (and the input parameters of the aquifer kinds), PVT data, production, the water
// influx of the aquifer kinds and the kind's calculation table.
#include "analyses/reports/vorn_report.h"

class CHOAnalysisReport : public CAnalysisReport {
 public:
  CHOAnalysisReport(CVornCase* vornCase, int kind) : CAnalysisReport(vornCase, kind) {}

  void Build() override;
  // The name in the title band: the kind's report string with "%1" as "Report".
  virtual CString GetReportName() const;
};
