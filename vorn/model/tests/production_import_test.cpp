// The production history brought in from the databases' curves: which curves are asked for,
// how the wells' monthly cumulatives land in the records, the start date moving back to the
// production start, and an import that reads nothing changing nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dataobjects/curve_array.h"
#include "dates/date.h"
#include "model/case/vorn_case.h"
#include "model/dataentry/production_import.h"
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

double Day(int month, int day, int year) { return MDYToJulian(month, day, year); }

// A monthly volume per point: (date, volume).
using WellCurve = std::vector<std::pair<double, double>>;

// What the databases hold: per curve name, one curve per well. Every read is recorded.
class CRecordingLink {
 public:
  void Add(const char* name, WellCurve points) { curves_[name].push_back(std::move(points)); }
  // The read of the name fails as a lost connection does.
  void Fail(const char* name) { failing_ = name; }
  HistoryCurveReader Reader() {
    return [this](const CString& name, CCurveObjectArray& out) {
      asked.push_back(name.str());
      if (name.str() == failing_) return -10;
      const auto found = curves_.find(name.str());
      if (found == curves_.end()) return -1;
      for (const WellCurve& well : found->second) {
        auto* curve = new CCurveObj(static_cast<int>(well.size()));
        for (size_t i = 0; i < well.size(); ++i) curve->SetCurveData(static_cast<int>(i), well[i].first, well[i].second);
        out.Add(curve);
      }
      return 0;
    };
  }
  std::vector<std::string> asked;

 private:
  std::map<std::string, std::vector<WellCurve>> curves_;
  std::string failing_;
};

// Monthly volumes dated the last day of each month from the month given, one per value.
WellCurve MonthEnds(int month, int year, std::vector<double> volumes) {
  WellCurve points;
  for (double v : volumes) {
    const double first = Day(month, 1, year);
    points.emplace_back(first + CDate::DaysInMonth(year, month) - 1, v);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return points;
}

struct Record {
  std::string date;  // "" for the project start record
  double np, gp, wp, gi, wi;
};

class ProductionImportTest : public ProjectTest {
 protected:
  CVornCase& OpenExample(const char* name) {
    EXPECT_TRUE(doc_.OnOpenDocument(ExampleFile(name).c_str()));
    sink_.Clear();
    return *doc_.GetCase(0);
  }

  EHistoryImport Import(CVornCase& vornCase) {
    steps_ = 0;
    return ImportProductionCurves(doc_, vornCase, link_.Reader(), [this] { ++steps_; });
  }

  std::vector<Record> Records(const CVornCase& vornCase) const {
    std::vector<Record> records;
    const CProductionArray& history = vornCase.GetProductionArray();
    for (int i = 0; i < history.GetCount(); ++i) {
      const CProduction& r = *history.GetAt(i);
      CString date;
      if (i > 0) CDate::FmtMMsDDsYYYY(doc_.GetStartDate()->JulianValue() + r.GetTime(), date);
      records.push_back({date.str(), r.GetNp(), r.GetGp(), r.GetWp(), r.GetGi(), r.GetWi()});
    }
    return records;
  }

  CRecordingLink link_;
  int steps_ = 0;
};

void ExpectRecords(const std::vector<Record>& actual, const std::vector<Record>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    EXPECT_EQ(actual[i].date, expected[i].date);
    EXPECT_DOUBLE_EQ(actual[i].np, expected[i].np);
    EXPECT_DOUBLE_EQ(actual[i].gp, expected[i].gp);
    EXPECT_DOUBLE_EQ(actual[i].wp, expected[i].wp);
    EXPECT_DOUBLE_EQ(actual[i].gi, expected[i].gi);
    EXPECT_DOUBLE_EQ(actual[i].wi, expected[i].wi);
  }
}

TEST(MonthsBetweenTest, CountsWholeCalendarMonthsIgnoringTheDays) {
  struct Row {
    const char* first;
    const char* second;
    int months;
  };
  for (const Row& row : {Row{"01/31/1990", "01/01/1990", 0}, Row{"01/31/1990", "03/01/1990", 2},
                         Row{"12/15/1989", "01/01/1990", 1}, Row{"05/01/1990", "01/31/1990", -4},
                         Row{"02/28/2000", "02/01/2003", 36}}) {
    EXPECT_EQ(MonthsBetween(row.first, row.second), row.months) << row.first << " to " << row.second;
  }
}

TEST(MonthsBetweenTest, ImportStepsFollowTheQuantitiesOfTheReservoirType) {
  EXPECT_EQ(HistoryImportSteps(CVornDoc::kDryGas), 3);
  EXPECT_EQ(HistoryImportSteps(CVornDoc::kWetGas), 4);
  EXPECT_EQ(HistoryImportSteps(CVornDoc::kRetrogradeGas), 4);
  EXPECT_EQ(HistoryImportSteps(CVornDoc::kBlackOil), 5);
}

// Lindow: black oil in MSTB and MMscf (thousands), dates from 01/01/2005.
TEST_F(ProductionImportTest, BlackOilWellsLandInTheRecordsOfTheirCalendarMonths) {
  CVornCase& vornCase = OpenExample("black_oil_aquifer.vrn");
  // Well A from March 2005; well B from May, two months after; its daily-based curve adds in.
  link_.Add("P_BOPM", MonthEnds(3, 2005, {1000, 2000, 3000}));
  link_.Add("P_BOPM", MonthEnds(5, 2005, {500, 500}));
  link_.Add("P_BOBDC", MonthEnds(4, 2005, {100}));
  link_.Add("P_MCFPM", MonthEnds(3, 2005, {4000, 4000, 4000, 4000}));
  // Water with a month missing: the cumulative stands still through the gap.
  link_.Add("P_BWPM", {{Day(3, 31, 2005), 10}, {Day(5, 31, 2005), 30}});
  // Injection stopped after April: its total is kept afterwards.
  link_.Add("I_BWPM", MonthEnds(4, 2005, {700}));

  ASSERT_EQ(Import(vornCase), EHistoryImport::kImported);
  EXPECT_EQ(link_.asked, (std::vector<std::string>{"P_BOBDC", "P_BOPM", "P_MCFBDC", "P_MCFPM", "P_BWBDC", "P_BWPM",
                                                   "I_MCFBDC", "I_MCFPM", "I_BWBDC", "I_BWPM"}));
  EXPECT_EQ(steps_, 5);
  ExpectRecords(Records(vornCase), {
                                       {"", 0, 0, 0, 0, 0},
                                       {"04/01/2005", 1.0, 4, 0.01, 0, 0},
                                       {"05/01/2005", 3.1, 8, 0.01, 0, 0.7},
                                       {"06/01/2005", 6.6, 12, 0.04, 0, 0.7},
                                       {"07/01/2005", 7.1, 16, 0.04, 0, 0.7},
                                   });
  EXPECT_TRUE(sink_.Messages().empty()) << sink_.LastText().GetString();
  EXPECT_EQ(doc_.GetStartDate()->JulianValue(), Day(1, 1, 2005));
  EXPECT_TRUE(doc_.IsModified());
}

// North Dome: dry gas in Bscf (millions), dates from 01/01/2015.
TEST_F(ProductionImportTest, DryGasReadsNoLiquidsAndDividesByMillions) {
  CVornCase& vornCase = OpenExample("dry_gas_volumetric.vrn");
  link_.Add("P_BOPM", MonthEnds(1, 2015, {999}));
  link_.Add("P_MCFPM", MonthEnds(1, 2015, {1500000, 2500000}));
  link_.Add("I_MCFPM", MonthEnds(2, 2015, {250000}));

  ASSERT_EQ(Import(vornCase), EHistoryImport::kImported);
  EXPECT_EQ(link_.asked,
            (std::vector<std::string>{"P_MCFBDC", "P_MCFPM", "P_BWBDC", "P_BWPM", "I_MCFBDC", "I_MCFPM"}));
  EXPECT_EQ(steps_, 3);
  ExpectRecords(Records(vornCase), {{"", 0, 0, 0, 0, 0}, {"02/01/2015", 0, 1.5, 0, 0, 0}, {"03/01/2015", 0, 4, 0, 0.25, 0}});
}

TEST_F(ProductionImportTest, WetGasReadsCondensateIntoNp) {
  CVornCase& vornCase = OpenExample("wet_gas.vrn");
  link_.Add("P_BCPM", MonthEnds(4, 2016, {20000, 30000}));
  link_.Add("P_MCFPM", MonthEnds(4, 2016, {1000000, 1000000}));
  ASSERT_EQ(Import(vornCase), EHistoryImport::kImported);
  EXPECT_EQ(link_.asked.front(), "P_BCBDC");
  EXPECT_EQ(steps_, 4);
  ExpectRecords(Records(vornCase), {{"", 0, 0, 0, 0, 0}, {"05/01/2016", 0.02, 1, 0, 0, 0}, {"06/01/2016", 0.05, 2, 0, 0, 0}});
}

TEST_F(ProductionImportTest, AnEarlierProductionStartMovesTheStartDateAndEveryCasesHistoryKeepsItsDays) {
  CVornCase& imported = OpenExample("dry_gas_volumetric.vrn");
  const double oldStart = doc_.GetStartDate()->JulianValue();
  // A second case with dated entries of its own.
  auto* other = new CVornCase("Other");
  auto* first = new CProduction;
  auto* second = new CProduction;
  second->SetTime(90);
  other->GetProductionArray().Add(first);
  other->GetProductionArray().Add(second);
  auto* p0 = new CPressure;
  auto* p1 = new CPressure;
  p1->SetTimeValue(oldStart + 120);
  other->GetPressureArray().Add(p0);
  other->GetPressureArray().Add(p1);
  // Its schedules and prediction too.
  other->GetWellData().InsertWellCountRows(0, 1);
  other->GetWellData().SetWellCountDays(0, 200);
  other->GetPredictionData().SetStartDate(400);
  other->GetPredictionData().SetEndDate(800);
  doc_.AddCase(other);
  doc_.SetModifiedFlag(FALSE);

  link_.Add("P_MCFPM", MonthEnds(10, 2014, {1000000}));
  ASSERT_EQ(Import(imported), EHistoryImport::kImported);

  const double newStart = Day(10, 31, 2014);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].text,
            "The user specified start date of 01/01/2015 is later than production start date of 10/31/2014 and\r\n"
            "will therefore be adjusted to the production start date.");
  EXPECT_EQ(doc_.GetStartDate()->JulianValue(), newStart);
  // The other case's entries keep their calendar days; its first entries stay at the start.
  EXPECT_EQ(other->GetProductionArray().GetAt(1)->GetTime(), 90 + (oldStart - newStart));
  EXPECT_EQ(other->GetPressureArray().GetAt(1)->GetDate(), 120 + (oldStart - newStart));
  EXPECT_EQ(other->GetProductionArray().GetAt(0)->GetTime(), 0);
  EXPECT_EQ(other->GetWellData().GetWellCountDays(0), 200 + (oldStart - newStart));
  EXPECT_EQ(other->GetPredictionData().GetStartDate(), 400 + (oldStart - newStart));
  EXPECT_EQ(other->GetPredictionData().GetEndDate(), 800 + (oldStart - newStart));
  EXPECT_EQ(other->GetRecalculationFlag(), 1);
  ExpectRecords(Records(imported), {{"", 0, 0, 0, 0, 0}, {"11/01/2014", 0, 1, 0, 0, 0}});
}

TEST_F(ProductionImportTest, AnImportThatReadsNothingLeavesTheSavedProjectByteIdentical) {
  CVornCase& vornCase = OpenExample("black_oil_aquifer.vrn");
  const std::string before = Saved(doc_);
  doc_.SetModifiedFlag(FALSE);
  vornCase.SetRecalculationFlag(0);
  // Every read fails, or reads curves without one dated value.
  link_.Add("P_BOPM", {});
  ASSERT_EQ(Import(vornCase), EHistoryImport::kNothingRead);
  EXPECT_EQ(link_.asked.size(), 10u);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].text,
            "No production data could be read for the selected wells.\r\nThe production history is unchanged.");
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(vornCase.GetRecalculationFlag(), 0);
  EXPECT_EQ(Saved(doc_), before);
}

TEST_F(ProductionImportTest, AReadThatFailsStopsTheImportAndChangesNothing) {
  CVornCase& vornCase = OpenExample("black_oil_aquifer.vrn");
  const std::string before = Saved(doc_);
  doc_.SetModifiedFlag(FALSE);
  // The oil came, and would move the start date back; then the gas read fails.
  link_.Add("P_BOPM", MonthEnds(1, 2004, {1000}));
  link_.Add("P_MCFPM", MonthEnds(1, 2004, {1000}));
  link_.Fail("P_MCFBDC");
  ASSERT_EQ(Import(vornCase), EHistoryImport::kReadFailed);
  EXPECT_EQ(link_.asked, (std::vector<std::string>{"P_BOBDC", "P_BOPM", "P_MCFBDC"}));
  EXPECT_TRUE(sink_.Messages().empty()) << sink_.LastText().GetString();
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(doc_.GetStartDate()->JulianValue(), Day(1, 1, 2005));
  EXPECT_EQ(Saved(doc_), before);
}

}  // namespace
}  // namespace vorn::model::testing
