#pragma once
// The case's input reports: the production history (template 107: cumulatives, rates and
// ratios with their legend), the pressure history (106) and the relative-permeability table
// (110). Each is made once per case by the report requests and kept by the case.
#include "analyses/reports/vorn_report.h"

class CProductionReport : public CVornReport {
  DECLARE_DYNAMIC(CProductionReport)
 public:
  explicit CProductionReport(CVornCase* vornCase);
  void Build() override;
};

class CPressureReport : public CVornReport {
  DECLARE_DYNAMIC(CPressureReport)
 public:
  explicit CPressureReport(CVornCase* vornCase);
  void Build() override;
};

class CRelPermReport : public CVornReport {
  DECLARE_DYNAMIC(CRelPermReport)
 public:
  explicit CRelPermReport(CVornCase* vornCase) : CVornReport(vornCase, 0, nullptr) {}
  void Build() override;
};
