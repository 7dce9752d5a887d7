#pragma once
// CPVTReport: the case's fluid properties (template 108): the values at the initial pressure
// (and the bubble point of a black oil), then the oil, gas and water tables against pressure,
// each on its own page. A table whose first curve cannot be built prints its header alone.
#include "analyses/reports/vorn_report.h"

class CPVTReport : public CVornReport {
  DECLARE_DYNAMIC(CPVTReport)
 public:
  explicit CPVTReport(CVornCase* vornCase) : CVornReport(vornCase, 0, nullptr) {}
  void Build() override;
};
