// The parts of the analysis reports: the title band, the header underline, the input section by
// aquifer model, the production columns of a dry gas, numbers that do not fit, and the
// generation protocol (nothing without a writer or an analysis, the analysis looked up anew).
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/reports/havlena_odeh_report.h"
#include "analyses/reports/input_section.h"
#include "analyses/reports/report_factory.h"
#include "analyses/reports/vorn_report.h"
#include "core/resources.h"
#include "model/history/production.h"
#include "report_fixture.h"
#include "vorn_analyses_tests_resources.h"

namespace vorn::analyses::testing {
namespace {

using K = vorn::model::EAnalysisKind;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line that contains `text`, or an empty one.
std::string LineWith(const std::string& report, const std::string& text) {
  for (const std::string& line : Lines(report))
    if (line.find(text) != std::string::npos) return line;
  return {};
}

// What a writer without page header writes while `write` runs on it.
template <class Write>
std::string BandsWritten(Write write) {
  std::ostringstream out;
  CBandedReport writer(out, "Title", "1.0", 0, kReportStamp);
  writer.SetDisplayHeader(0);
  write(writer);
  return out.str();
}

class ReportSectionsTest : public ReportTest {};

TEST_F(ReportSectionsTest, TheTitleBandNamesProjectCaseReportFluidAndAquifer) {
  CVornCase& vornCase = Open(EReportProject::kDryGas);
  Run(vornCase, KindId(K::kApparentOGIPvsVoidage));
  std::unique_ptr<CAnalysisReport> report = MakeAnalysisReport(vornCase, KindId(K::kApparentOGIPvsVoidage));
  const std::vector<std::string> lines = Lines(Generate(*report));
  ASSERT_GT(lines.size(), 8u);
  // The engineer stands 78 characters into the template line, shifted by the names' length.
  const std::string names = "North Dome / Base Case";
  const std::size_t shift = names.size() - std::string("**CaseName").size();
  EXPECT_EQ(lines[4], std::string(32, ' ') + names + std::string(78 - 32 - 10, ' ') + doc_.GetEngineer().str());
  EXPECT_EQ(lines[4].find(doc_.GetEngineer().str()), 78 + shift);
  EXPECT_EQ(lines[5], std::string(32, ' ') + "Apparent OGIP vs. Voidage Report");
  EXPECT_EQ(lines[6], std::string(32, ' ') + "Dry Gas / No Aquifer");
  EXPECT_EQ(lines[7], "");
}

class CUnderlinedReport final : public CVornReport {
 public:
  CUnderlinedReport(int used, int columns) : CVornReport(nullptr, 0, nullptr), m_nUsed(used), m_nColumns(columns) {}
  void Build() override {
    GetWriter()->BeginSection(IDR_TEST_UNDERLINE, "Header");
    SetHeaderUnderline(m_nUsed, m_nColumns);
    GetWriter()->EndSection();
  }

 private:
  int m_nUsed;
  int m_nColumns;
};

TEST_F(ReportSectionsTest, TheHeaderUnderlineHyphensTheUsedColumnsOnly) {
  CResourceModuleScope tests(vorn_analyses_tests_resources());
  CUnderlinedReport report(2, 3);
  const std::string text = BandsWritten([&](CBandedReport& writer) { report.Generate(&writer); });
  EXPECT_EQ(text, "     ----------      ----------                |\n");
}

struct InputCase {
  const char* what;
  EReportProject project;
  bool active;
  int geometry;
  int flowModel;
  std::vector<std::string> rows;
};

class InputSectionRows : public ReportTest, public ::testing::WithParamInterface<InputCase> {};

// The labels of the section's rows, in order.
std::vector<std::string> RowLabels(const std::string& text) {
  std::vector<std::string> labels;
  const std::regex row(R"(^        (\S+) +\S+ +\S+ +\S+$)");
  for (const std::string& line : Lines(text)) {
    std::smatch m;
    if (std::regex_match(line, m, row)) labels.push_back(m[1]);
  }
  return labels;
}

TEST_P(InputSectionRows, ShowTheParametersOfTheAquiferModel) {
  const InputCase& c = GetParam();
  CVornCase& vornCase = Open(c.project);
  CAquiferData& aquifer = vornCase.GetAquiferData();
  AddUnsteadyStateAquifer(vornCase, c.geometry);
  aquifer.SetActive(c.active ? 1 : 0);
  aquifer.SetFlowModel(c.flowModel);
  aquifer.SetAquiferLength(20000.0);
  aquifer.SetReservoirLength(8000.0);
  aquifer.SetWidth(5000.0);
  CApparentOHIP* analysis = Run(vornCase, KindId(K::kApparentOGIPvsTime));
  const std::string text = BandsWritten([&](CBandedReport& writer) { CReportInputSection(&vornCase, analysis, &writer).Write(); });
  EXPECT_EQ(RowLabels(text), c.rows) << c.what << "\n" << text;
  // Analysis values left unset are the case's: the ratio is 1.
  const std::string u = LineWith(text, "U  ");
  EXPECT_EQ(u.size() > 5 ? u.substr(u.size() - 5) : u, c.active ? "1.000" : "") << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Models, InputSectionRows,
    ::testing::Values(
        InputCase{"radial unsteady-state", EReportProject::kDryGas, true, CAquiferData::kRadial,
                  CAquiferData::kUnsteadyState, {"U", "a", "rD"}},
        InputCase{"bottomwater unsteady-state", EReportProject::kDryGas, true, CAquiferData::kBottomwater,
                  CAquiferData::kUnsteadyState, {"U", "a", "rD", "zD"}},
        InputCase{"radial Fetkovich", EReportProject::kDryGas, true, CAquiferData::kRadial,
                  CAquiferData::kFetkovichSteadyState, {"U", "rD", "J"}},
        InputCase{"linear Schilthuis", EReportProject::kDryGas, true, CAquiferData::kLinear,
                  CAquiferData::kSchilthuisSteadyState, {"U"}},
        InputCase{"gas cap, radial unsteady-state", EReportProject::kGasCapOil, true, CAquiferData::kRadial,
                  CAquiferData::kUnsteadyState, {"U", "a", "rD", "mRatio"}},
        InputCase{"gas cap without aquifer", EReportProject::kGasCapOil, false, CAquiferData::kRadial,
                  CAquiferData::kUnsteadyState, {"mRatio"}},
        InputCase{"neither", EReportProject::kDryGas, false, CAquiferData::kRadial, CAquiferData::kPot, {}}),
    [](const ::testing::TestParamInfo<InputCase>& info) {
      return vorn::archive::testing::CaseName(info.index, info.param.what);
    });

TEST_F(ReportSectionsTest, TheAquiferEquivalentsShowThreeDigitExponents) {
  CVornCase& vornCase = Open(EReportProject::kDryGas);
  AddUnsteadyStateAquifer(vornCase, CAquiferData::kRadial);
  vornCase.GetReservoirData().SetCw(0.0);
  vornCase.GetReservoirData().SetCfAquifer(4.0e-6);
  CApparentOHIP* analysis = Run(vornCase, KindId(K::kApparentOGIPvsTime));
  const std::string text = BandsWritten([&](CBandedReport& writer) { CReportInputSection(&vornCase, analysis, &writer).Write(); });
  EXPECT_EQ(LineWith(text, "COMPT"), "    COMPT            4.000e+000       (1/MMpsi)");
  EXPECT_NE(LineWith(text, "WINIT").find("(MMBBL)"), std::string::npos);
}

TEST_F(ReportSectionsTest, ADryGasProductionSummaryHasFourColumns) {
  CVornCase& vornCase = Open(EReportProject::kDryGas);
  Run(vornCase, KindId(K::kApparentOGIPvsTime));
  std::unique_ptr<CAnalysisReport> report = MakeAnalysisReport(vornCase, KindId(K::kApparentOGIPvsTime));
  const std::vector<std::string> lines = Lines(Generate(*report, 0));
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != " Production Summary") ++at;
  ASSERT_LT(at + 5, lines.size());
  const std::string blanks(32, ' ');
  EXPECT_EQ(lines[at + 2], "                (Bscf)         (MMSTB)          (Bscf)         (MMSTB)" + blanks);
  EXPECT_EQ(lines[at + 3], " Point              Gp              Wp              Gi              Wi" + blanks);
  EXPECT_EQ(lines[at + 4], " -----  --------------  --------------  --------------  --------------" + blanks);
  EXPECT_EQ(lines[at + 5], "     0        Not Used" + std::string(102 - 22, ' '));
}

TEST_F(ReportSectionsTest, ANumberTooLongForItsColumnShowsTildesNotItsFirstDigits) {
  CVornCase& vornCase = Open(EReportProject::kDryGas);
  CProductionArray& production = vornCase.GetProductionArray();
  for (int i = 0; i < production.GetSize(); ++i) production.GetAt(i)->SetWi(1e12);
  Run(vornCase, KindId(K::kApparentOGIPvsTime));
  std::unique_ptr<CAnalysisReport> report = MakeAnalysisReport(vornCase, KindId(K::kApparentOGIPvsTime));
  const std::string row = LineWith(Generate(*report), "     1           3.725");
  EXPECT_EQ(row.substr(0, 70), "     1           3.725           0.000           0.000  ~~~~~~~~~~~~~~");
}

TEST_F(ReportSectionsTest, ALongReportRepeatsTitleAndTableHeadingOnEveryPage) {
  CVornCase& vornCase = Open(EReportProject::kDryGas);
  Run(vornCase, KindId(K::kApparentOGIPvsVoidage));
  std::unique_ptr<CAnalysisReport> report = MakeAnalysisReport(vornCase, KindId(K::kApparentOGIPvsVoidage));
  const std::string text = Generate(*report, 30);
  std::vector<std::string> pages;
  for (std::size_t from = 0;;) {
    const std::size_t ff = text.find("\f\n", from);
    pages.push_back(text.substr(from, ff == std::string::npos ? std::string::npos : ff - from));
    if (ff == std::string::npos) break;
    from = ff + 2;
  }
  ASSERT_GE(pages.size(), 3u);
  const std::vector<std::string> first = Lines(pages[0]);
  for (std::size_t p = 1; p < pages.size(); ++p) {
    const std::vector<std::string> lines = Lines(pages[p]);
    SCOPED_TRACE(p);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[3 - 1], "  09:30:00" + std::string(58, ' ') + "Page: " + std::to_string(p + 1));
    // The four title lines under the page header, then the open table's heading.
    for (int i = 4; i < 8; ++i) EXPECT_EQ(lines[i], first[i]);
    EXPECT_EQ(lines[8], "");
    EXPECT_TRUE(lines[9] == " Reservoir Pressure and PVT Data" || lines[9] == " Production Summary" ||
                lines[9] == " Apparent OGIP Calculations")
        << lines[9];
  }
  // No band of the program's templates has a continuation field.
  EXPECT_EQ(text.find("(continued)"), std::string::npos);
}

TEST_F(ReportSectionsTest, WithoutItsAnalysisOrAWriterAReportWritesNothing) {
  CVornCase& vornCase = Open(EReportProject::kDryGas);
  for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
    std::unique_ptr<CAnalysisReport> report = MakeAnalysisReport(vornCase, kind);
    ASSERT_NE(report, nullptr) << kind;
    EXPECT_EQ(Generate(*report), "") << kind;
    report->Build();
  }
  EXPECT_EQ(MakeAnalysisReport(vornCase, 0), nullptr);
  EXPECT_EQ(MakeAnalysisReport(vornCase, 31), nullptr);
}

TEST_F(ReportSectionsTest, AReportFindsTheCasesCurrentAnalysisWhenItBuilds) {
  CVornCase& vornCase = Open(EReportProject::kDryGas);
  const int kind = KindId(K::kApparentOGIPvsVoidage);
  Run(vornCase, kind);
  std::unique_ptr<CAnalysisReport> report = MakeAnalysisReport(vornCase, kind);
  const std::string before = Generate(*report);
  vornCase.SetAnalysis(kind, nullptr);
  EXPECT_EQ(report->GetAnalysis(), nullptr);
  EXPECT_EQ(Generate(*report), "");
  Run(vornCase, kind);
  EXPECT_EQ(Generate(*report), before);
}

TEST_F(ReportSectionsTest, EveryReportIdKeepsAReportOfItsOwn) {
  CVornCase& vornCase = Open(EReportProject::kAquiferGas);
  CAnalysisReport* poverZ = GetOrCreateAnalysisReport(vornCase, 33, KindId(K::kOGIPPoverZ));
  CAnalysisReport* waterOut = GetOrCreateAnalysisReport(vornCase, 39, KindId(K::kOGIPPoverZWaterOut));
  ASSERT_NE(poverZ, nullptr);
  ASSERT_NE(waterOut, nullptr);
  EXPECT_NE(poverZ, waterOut);
  EXPECT_EQ(poverZ->GetReportKind(), KindId(K::kOGIPPoverZ));
  EXPECT_EQ(waterOut->GetReportKind(), KindId(K::kOGIPPoverZWaterOut));
  EXPECT_EQ(GetOrCreateAnalysisReport(vornCase, 33, KindId(K::kOGIPPoverZ)), poverZ);
  EXPECT_EQ(vornCase.GetReport(39), waterOut);
}

TEST_F(ReportSectionsTest, ReportNamesPutReportInPlaceOfTheMarker) {
  CVornCase& vornCase = Open(EReportProject::kGasCapOil);
  EXPECT_EQ(MakeAnalysisReport(vornCase, KindId(K::kOHIPTehraniUspec))->GetTitle(),
            "Tehrani OOIP & OGIP Report (U specified)");
  EXPECT_EQ(CHOAnalysisReport(&vornCase, KindId(K::kOOIPHOUspec)).GetReportName(),
            "Havlena & Odeh OOIP Report (U specified)");
  EXPECT_EQ(CHOAnalysisReport(&vornCase, KindId(K::kOOIPHOUspec)).GetTitle(), "");
  EXPECT_EQ(MakeAnalysisReport(vornCase, KindId(K::kOGIPPoverZ))->GetTitle(), "p/z OGIP Analysis");
  EXPECT_EQ(MakeAnalysisReport(vornCase, KindId(K::kOOIPCaret))->GetTitle(), "CARET OOIP & U Analysis Report");
}

}  // namespace
}  // namespace vorn::analyses::testing
