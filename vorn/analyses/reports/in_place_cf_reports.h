#pragma once
// The reports of the Roach (kind 5) and Sills (kind 30) analyses: results with the in-place
// value 1 / slope and the formation compressibility, PVT data, production and the plotted
// points.
#include "analyses/reports/vorn_report.h"

class COGIPRoachReport : public CAnalysisReport {
 public:
  COGIPRoachReport(CVornCase* vornCase, int kind) : CAnalysisReport(vornCase, kind) {}
  void Build() override;
};

class COOIPSillsReport : public CAnalysisReport {
 public:
  COOIPSillsReport(CVornCase* vornCase, int kind) : CAnalysisReport(vornCase, kind) {}
  void Build() override;
};
