// A fit that failed shows the no-value text "??" in every results row of its report, never a
// 0, an infinity or a number derived from the marker; so do the U and m the fit would have
// given.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/reports/report_factory.h"
#include "model/history/pressure.h"
#include "report_fixture.h"

namespace vorn::analyses::testing {
namespace {

using P = EReportProject;

struct FailedFit {
  int kind;
  EReportProject project;
  // The kinds whose input section shows the U the fit finds.
  bool fitsU;
};

const FailedFit kFailedFits[] = {
    {1, P::kDryGas, false},           {2, P::kDryGas, false},          {3, P::kDryGas, false},
    {4, P::kDryGas, false},           {5, P::kAquiferGas, false},      {7, P::kAquiferGas, false},
    {8, P::kAquiferGas, false},       {9, P::kAquiferGas, true},       {10, P::kAquiferGas, true},
    {11, P::kAquiferGas, true},       {12, P::kGasCapOil, false},      {13, P::kGasCapOil, false},
    {14, P::kOil, false},             {15, P::kGasCapOil, false},      {16, P::kGasCapOil, false},
    {17, P::kGasCapOil, false},       {18, P::kOilFetkovich, false},   {19, P::kOilFetkovich, false},
    {20, P::kOilFetkovich, true},     {21, P::kOilFetkovich, true},    {22, P::kOilFetkovich, true},
    {23, P::kGasCapOilUnsteady, false}, {24, P::kGasCapOilUnsteady, false}, {25, P::kGasCapOilUnsteady, true},
    {26, P::kGasCapOilUnsteady, true},  {27, P::kGasCapOilUnsteady, true},  {28, P::kGasCapOilUnsteady, false},
    {29, P::kGasCapOilUnsteady, true},  {30, P::kOil, false},
};

// The labels that start the results rows (after nine blanks); a row whose label is blank shows
// nothing.
const char* const kResultLabels[] = {"Slope", "Regression Error", "OGIP", "OCIP", "OOIP", "Initial Pressure", "Cf ", "Er "};

// The lines of the "Results Summary" up to the next section.
std::vector<std::string> ResultsLines(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line == " Results Summary") inside = true;
    if (line.find("Reservoir Pressure and PVT Data") != std::string::npos ||
        line.find("Analysis  Theory / Input") != std::string::npos)
      break;
    if (inside) lines.push_back(line);
  }
  return lines;
}

class FailedFitReport : public ReportTest, public ::testing::WithParamInterface<FailedFit> {};

TEST_P(FailedFitReport, ShowsNoValueInEveryResultsRow) {
  const FailedFit& c = GetParam();
  CVornCase& vornCase = Open(c.project);
  // No point selected: no line can be fitted.
  for (int i = 0; i < vornCase.GetPressureArray().GetCount(); ++i) vornCase.GetPressureArray().GetAt(i)->SetSelected(c.kind, 0);
  Run(vornCase, c.kind);
  std::unique_ptr<CAnalysisReport> report = MakeAnalysisReport(vornCase, c.kind);
  ASSERT_NE(report, nullptr);
  const std::string text = Generate(*report);
  const std::vector<std::string> lines = ResultsLines(text);
  ASSERT_FALSE(lines.empty()) << text;
  int rows = 0;
  for (const std::string& line : lines) {
    for (const char* label : kResultLabels) {
      if (line.compare(0, 9, std::string(9, ' ')) != 0 || line.compare(9, std::strlen(label), label) != 0) continue;
      ++rows;
      EXPECT_NE(line.find("??"), std::string::npos) << "kind " << c.kind << ": " << line;
      for (const char* wrong : {"INF", "nan", "0.000 "}) EXPECT_EQ(line.find(wrong), std::string::npos) << line;
      break;
    }
  }
  EXPECT_GE(rows, 2) << text;
  if (c.fitsU) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line) && line.rfind("        U  ", 0) != 0) {
    }
    ASSERT_EQ(line.rfind("        U  ", 0), 0u) << text;
    // The analysis value and the ratio.
    EXPECT_EQ(line.substr(17, 14), "            ??") << line;
    EXPECT_EQ(line.substr(line.size() - 2), "??") << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailedFitReport, ::testing::ValuesIn(kFailedFits),
                         [](const ::testing::TestParamInfo<FailedFit>& info) {
                           return "Kind" + std::to_string(info.param.kind);
                         });

}  // namespace
}  // namespace vorn::analyses::testing
