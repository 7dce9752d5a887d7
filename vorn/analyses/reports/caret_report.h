#pragma once
// The report of the CARET analysis (kinds 9, 20 and 25): results, the U the slope gives beside
// the aquifer data's, PVT data, production, water influx and the E-CARET terms.
#include "analyses/reports/vorn_report.h"

class CEcaretReport : public CAnalysisReport {
 public:
  CEcaretReport(CVornCase* vornCase, int kind);
  void Build() override;
};
