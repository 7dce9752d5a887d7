// What the reports write in the cases their tables tell apart: columns by reservoir type, the
// first row's texts, the boundary marker, sections left out, "??" for no value, the aquifer
// constants by model, and the small input reports' numbers.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "model/common/numerics.h"
#include "model/history/production.h"
#include "model/pvt/pvt_data.h"
#include "reports/history_reports.h"
#include "reports/predict_report.h"
#include "reports/predict_sections.h"
#include "reports/pvt_report.h"
#include "report_fixture.h"

namespace vorn::reports::testing {
namespace {

using P = EReportProject;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The lines of the text from the one that holds `from` on, up to `lines` of them.
std::string LinesFrom(const std::string& text, const std::string& from, int lines) {
  std::size_t at = text.find(from);
  if (at == std::string::npos) return {};
  at = text.rfind('\n', at) + 1;
  std::size_t end = at;
  for (int i = 0; i < lines && end != std::string::npos; ++i) end = text.find('\n', end + 1);
  return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The words of a line, blanks dropped.
std::string Words(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  std::string words;
  while (in >> word) words += (words.empty() ? "" : " ") + word;
  return words;
}

class ReportSectionsTest : public ReportTest {
 protected:
  std::string Predict(CVornCase& c, int kind, int rows = 1000) {
    CPredictReport report(&c, kind);
    return Generate(report, rows);
  }
};

TEST_F(ReportSectionsTest, TheRatesTablesTakeTheColumnsOfTheFluid) {
  const std::string dry = Predict(Open(P::kDryGas), 126);
  EXPECT_EQ(Count(dry, " Rates & Ratios vs. Time\n"), 1);
  EXPECT_EQ(Words(LinesFrom(dry, "       Time ", 1)), "Time Qg Qw Qgi Qwi GLR");
  const std::string oil = Predict(Open(P::kGasCapOil), 126);
  // The second table, on a page of its own, ends in GLR; GOR prints only there.
  EXPECT_EQ(Count(oil, " Rates & Ratios vs. Time\n"), 2);
  EXPECT_EQ(Words(LinesFrom(oil, "       Time ", 1)), "Time Qo Qg Qw Qgi Qwi");
  const std::string second = oil.substr(oil.rfind(" Rates & Ratios vs. Time\n"));
  EXPECT_EQ(Words(LinesFrom(second, "       Time ", 1)), "Time GOR Net GOR GLR");
}

TEST_F(ReportSectionsTest, AWetGasCumulativeTableStartsWithZerosInItsCondensateColumns) {
  const std::string text = Predict(Open(P::kWetGas), 130);
  EXPECT_EQ(Words(LinesFrom(text, "       Time ", 1)), "Time Gp Npc Wp Gi Wi");
  const std::string first = LinesFrom(text, " ----------  -------------", 2);
  EXPECT_EQ(Words(first.substr(first.find('\n') + 1)), "0 0.000 0.000 0.000 0.000 0.000");
}

TEST_F(ReportSectionsTest, TheMarkerStandsOnceBeforeTheFirstPredictionRow) {
  CVornCase& c = Open(P::kDryGas);
  const CStepTable& steps = c.GetPredictionData().GetStepTable();
  int history = 0;
  while (history < steps.GetSize() && steps.GetAt(history)->history) ++history;
  ASSERT_GT(history, 1);
  ASSERT_LT(history, steps.GetSize());
  for (int kind : {126, 130, 153, 163}) {
    const std::string text = Predict(c, kind);
    EXPECT_EQ(Count(text, " ----------  Begin Prediction ----------"), 1) << kind;
  }
  // The cumulative table: one row per step, the marker after the history's rows.
  const std::string text = Predict(c, 130);
  const std::size_t marker = text.find("Begin Prediction");
  const std::size_t header = text.find(" ----------  -------------");
  const std::string rows = text.substr(header, marker - header);
  EXPECT_EQ(Count(rows, "\n") - 1, history);
}

TEST_F(ReportSectionsTest, AStepWithoutAValuePrintsQuestionMarks) {
  CVornCase& c = Open(P::kDryGas);
  CApparentOHIPStep& step = *c.GetPredictionData().GetStepTable().GetAt(3);
  step.Bg = vorn::model::kNoValue;
  step.pressure = vorn::model::kNoValue;
  const std::string text = Predict(c, 140);
  // Cum Voidage at no pressure and the Bg column of the second table.
  EXPECT_GE(Count(text, "??"), 3);
}

TEST_F(ReportSectionsTest, APressureReportWithNothingToShowHasOnlyItsTitle) {
  CVornCase& c = Open(P::kDryGas, 0);
  c.GetPressureArray().Clean();
  c.GetPredictionData().SetHistory(0);
  c.GetPredictionData().SetPredictions(0);
  const std::string text = Predict(c, 133);
  EXPECT_NE(text.find("Reservoir Pressure vs. Time Report"), std::string::npos);
  EXPECT_EQ(text.find("Pressure History"), std::string::npos);
  EXPECT_EQ(text.find("Aquifer Constants"), std::string::npos);
}

TEST_F(ReportSectionsTest, AnEmptyStepTableStillPrintsItsHeaders) {
  CVornCase& c = Open(P::kDryGas, 0);
  c.GetPredictionData().GetStepTable().RemoveAll();
  const std::string text = Predict(c, 144);
  EXPECT_NE(text.find("Cumulative Drive Index Calculations"), std::string::npos);
  EXPECT_NE(text.find("FDI Numerator"), std::string::npos);
  EXPECT_EQ(text.find("Begin Prediction"), std::string::npos);
}

struct ConstantsCase {
  int geometry;
  int model;
  const char* columns;  // the names of the numbered columns, as printed
};

class ConstantsTest : public ReportSectionsTest, public ::testing::WithParamInterface<ConstantsCase> {};

TEST_P(ConstantsTest, TheAquiferModelChoosesTheConstants) {
  CVornCase& c = Open(P::kAquiferGas, 0);
  c.GetAquiferData().SetGeometry(GetParam().geometry);
  c.GetAquiferData().SetFlowModel(GetParam().model);
  std::ostringstream out;
  CBandedReport writer(out, "t", "1.0", 1000, kReportStamp);
  CConstantsSection(&c, &writer).Write();
  const std::string line = LinesFrom(out.str(), "                    U", 1);
  // The words after "U".
  std::istringstream words(line);
  std::string word;
  std::string names;
  words >> word;
  while (words >> word) names += " " + word;
  EXPECT_EQ(names, GetParam().columns) << line;
}

INSTANTIATE_TEST_SUITE_P(Models, ConstantsTest,
                         ::testing::Values(ConstantsCase{CAquiferData::kLinear, CAquiferData::kUnsteadyState, " a"},
                                           ConstantsCase{CAquiferData::kRadial, CAquiferData::kUnsteadyState, " a rD"},
                                           ConstantsCase{CAquiferData::kBottomwater, CAquiferData::kUnsteadyState, " a rD zD"},
                                           ConstantsCase{CAquiferData::kRadial, CAquiferData::kFetkovichPseudoSteadyState, " J"},
                                           ConstantsCase{CAquiferData::kRadial, CAquiferData::kPot, ""}));

TEST_F(ReportSectionsTest, AReportWithoutAWriterWritesNothingAndWithoutACaseOnlyItsTitle) {
  CPredictReport noCase(nullptr, 130);
  const std::string text = Generate(noCase);
  EXPECT_NE(text.find("Cumulative Production & Injection vs. Time Report"), std::string::npos);
  EXPECT_EQ(text.find("Cumulative Production & Injection vs. Time\n"), std::string::npos);
  CPredictReport unknown(nullptr, 127);
  EXPECT_TRUE(unknown.GetTitle().IsEmpty());
  CProductionReport production(nullptr);
  EXPECT_EQ(Generate(production).find("Abbreviation"), std::string::npos);
}

TEST_F(ReportSectionsTest, TheRelativePermeabilityRatioNeedsAKro) {
  CVornCase& c = Open(P::kDryGas, 0);
  CWellData& wells = c.GetWellData();
  wells.DeleteRelPermRows(0, wells.GetRelPermRowCount());
  wells.InsertRelPermRows(0, 2);
  wells.SetRelPermSo(0, 0.35);
  wells.SetRelPermKro(0, 0.2);
  wells.SetRelPermKrg(0, 0.05);
  wells.SetRelPermSo(1, 0.9);
  wells.SetRelPermKro(1, 5e-11);
  wells.SetRelPermKrg(1, 0.5);
  CRelPermReport report(&c);
  const std::string text = Generate(report);
  EXPECT_NE(text.find("         0.350           0.200           0.050           0.250"), std::string::npos) << text;
  EXPECT_NE(text.find("         0.900           0.000           0.500              ??"), std::string::npos) << text;
}

TEST_F(ReportSectionsTest, ThePressureReportRoundsDaysAndPressures) {
  CVornCase& c = Open(P::kGasCapOil, 0);
  CPressureArray& history = c.GetPressureArray();
  history.GetAt(1)->SetPressure(1234.6);
  history.GetAt(1)->SetTimeValue(45.5);
  CPressureReport report(&c);
  const std::string text = Generate(report);
  EXPECT_NE(text.find("                          46            1235"), std::string::npos) << text;
  // Elapsed days: no date heading.
  EXPECT_EQ(text.find("(m/d/y)"), std::string::npos);
}

TEST_F(ReportSectionsTest, TheProductionRatesAreTheCumulativesOverTheInterval) {
  CVornCase& c = Open(P::kOil, 0);
  CProductionArray& production = c.GetProductionArray();
  production.Clean();
  vorn::model::testing::AddProduction(c, {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, {30.0, 0.3, 0.0, 0.3, 0.0, 0.0},
                                          {60.0, 0.3, 0.0, 0.6, 0.0, 0.0}});
  CProductionReport report(&c);
  const std::string text = Generate(report);
  const std::string rates = LinesFrom(text, "Production and Injection Rates vs. Time", 6);
  EXPECT_NE(rates.find("15       10.000"), std::string::npos) << rates;
  // No oil in the second interval: GOR and WOR have no value, the water cut is whole.
  const std::string ratios = LinesFrom(text, "Production Ratios vs. Time", 7);
  EXPECT_NE(ratios.find("45           ??           ??        1.000"), std::string::npos) << ratios;
}

TEST_F(ReportSectionsTest, APVTTableWithoutItsCurvesPrintsItsHeaderAlone) {
  CVornCase& c = Open(P::kGasCapOil, 0);
  CPVTData& pvt = c.GetPVTData();
  pvt.DeleteCalcData(CALC_GOR);
  CPVTReport withoutRs(&c);
  const std::string text = Generate(withoutRs, 1000);
  const std::string oil = LinesFrom(text, "(Mscf/STB)\n", 5);
  EXPECT_NE(oil.find("??"), std::string::npos) << oil;
  pvt.DeleteCalcData(CALC_OIL_FORM_VOL);
  CPVTReport withoutBo(&c);
  const std::string bare = Generate(withoutBo, 1000);
  // From the oil table's titles to the next page's header: no row, no number.
  const std::size_t titles = bare.find("      Pressure              Bo");
  ASSERT_NE(titles, std::string::npos) << bare;
  const std::string table = bare.substr(titles, bare.find(kReportStamp.date.GetString(), titles) - titles);
  EXPECT_NE(table.find("----------"), std::string::npos);
  EXPECT_EQ(table.find_first_of("0123456789"), std::string::npos) << table;
}

}  // namespace
}  // namespace vorn::reports::testing
