// The review/prediction sheet without windows: the analysis pages the options call for, the
// period's texts, the gas-cap schedule's page, and the commit that takes nothing into the case
// until every check has passed.
#include "model/dataentry/prediction_sheet_model.h"

#include <gtest/gtest.h>

#include "case_fixture.h"
#include "model/dataentry/prediction_pages_model.h"
#include "model/prediction/prediction_data.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

// Which pages are shown, as letters: Aquifer, Gas-cap production, Wor, Pressure, DHPVI (I),
// Sweep.
std::string Letters(const PredictionSheetPages& p) {
  std::string s;
  if (p.aquiferData) s += 'A';
  if (p.gasCapProduction) s += 'G';
  if (p.wor) s += 'W';
  if (p.recoveryVsPressure) s += 'P';
  if (p.recoveryVsInflux) s += 'I';
  if (p.gasCapSaturation) s += 'S';
  return s;
}

TEST(PredictionPageSet, FollowsKindHistoryPredictionsGasCapAndBlackOil) {
  struct Row {
    int kind;
    bool history, predictions, gasCap, blackOil;
    const char* pages;
  };
  const Row rows[] = {
      {126, false, false, false, false, ""},   {126, false, true, false, false, "A"},
      {130, true, false, false, true, ""},     {130, false, true, true, true, "A"},
      {133, false, false, false, false, ""},   {133, true, false, false, false, "A"},
      {133, false, true, false, true, "A"},    {137, false, false, false, false, "A"},
      {140, false, false, true, true, "A"},    {153, false, false, false, true, "A"},
      {144, false, false, false, true, "A"},   {144, false, false, true, true, "AG"},
      {147, false, false, true, false, "A"},   {147, true, true, true, true, "AG"},
      {150, false, false, false, true, "AS"},  {150, false, false, true, true, "AGS"},
      {150, false, false, true, false, "AS"},  {157, false, false, false, true, "P"},
      {157, true, false, false, true, "AP"},   {157, false, true, false, false, "AP"},
      {160, true, false, false, true, "W"},    {160, false, true, false, true, "AW"},
      {163, false, false, false, true, "AI"},  {128, true, true, true, true, ""},
      {200, true, true, true, true, ""},
  };
  for (const Row& r : rows) {
    const CPredictionPageChoice choice{true, r.history, r.predictions, r.gasCap, r.blackOil};
    EXPECT_EQ(Letters(PredictionPagesFor(r.kind, choice, {})), r.pages)
        << r.kind << " history " << r.history << " predictions " << r.predictions << " gas cap " << r.gasCap
        << " black oil " << r.blackOil;
  }
}

TEST(PredictionPageSet, WithoutAnActiveAquiferTheOpenersPagesStand) {
  PredictionSheetPages opener;
  opener.wor = true;
  opener.gasCapSaturation = true;
  for (int kind : {126, 150, 160, 163}) {
    EXPECT_EQ(Letters(PredictionPagesFor(kind, {false, true, true, true, true}, opener)), "WS") << kind;
  }
}

TEST(PredictionPeriodText, DurationAndEndDateAreOneAnother) {
  EXPECT_DOUBLE_EQ(EndDateAfter(365.0, 2.5), 365.0 + 2.5 * 365.0);
  EXPECT_DOUBLE_EQ(DurationYears(365.0, 365.0 + 2.5 * 365.0), 2.5);
  for (double years : {0.0, 0.25, 1.0, 7.3, 40.0}) {
    EXPECT_DOUBLE_EQ(DurationYears(1000.0, EndDateAfter(1000.0, years)), years) << years;
  }
}

TEST(PredictionPeriodText, TheDurationShowsTheYearsAnEngineerReads) {
  const struct {
    double years;
    const char* text;
  } rows[] = {{5.0027397260, "5"}, {5.0, "5"}, {2.5, "2.5"}, {1.25, "1.25"}, {7.3333, "7.33"},
              {0.004, "0"}, {0.0, "0"}, {40.0, "40"}, {10.999, "11"}};
  for (const auto& row : rows) EXPECT_EQ(std::string(DurationText(row.years).GetString()), row.text) << row.years;
}

// The wet-gas sample's period: five years and a day from day 1826, shown as "5" years.
TEST(PredictionPeriodText, ADurationLeftAsShownKeepsTheEndToTheDay) {
  CPredictionPeriod shown;
  shown.startDate = 1826.0;
  shown.endDate = 3652.0;
  const double read = 5.0;  // the edit's text read back
  EXPECT_EQ(EndDateRead(shown, 1826.0, read, false), 3652.0);
  EXPECT_NE(EndDateAfter(1826.0, read), 3652.0);
  // A new start with the duration untouched moves the end with it, by whole days.
  EXPECT_EQ(EndDateRead(shown, 1900.0, read, false), 3726.0);
  // A typed duration ends that many years after the start.
  EXPECT_EQ(EndDateRead(shown, 1826.0, 2.0, true), EndDateAfter(1826.0, 2.0));
}

TEST(PredictionPeriodText, StartShowsAsTheProjectShowsTimes) {
  const double jan1st2000 = 2451545.0;
  struct Row {
    int timeType;
    double days;
    const char* text;
    const char* unit;
  };
  const Row rows[] = {
      {CVornDoc::kDates, 0.0, "01/01/2000", "(mm/dd/yyyy)"},
      {CVornDoc::kDates, 366.0, "01/01/2001", "(mm/dd/yyyy)"},
      {CVornDoc::kElapsedDays, 730.0, "730.", "(Days)"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(StartDateText(r.days, r.timeType, jan1st2000), r.text);
    EXPECT_EQ(StartUnitText(r.timeType), r.unit);
    double days = -1.0;
    CString message;
    ASSERT_TRUE(ParseStartDate(r.text, r.timeType, jan1st2000, days, message)) << r.text;
    EXPECT_DOUBLE_EQ(days, r.days);
  }
  double days = -1.0;
  CString message;
  EXPECT_FALSE(ParseStartDate("13/45/2001", CVornDoc::kDates, jan1st2000, days, message));
  EXPECT_FALSE(message.IsEmpty());
  EXPECT_FALSE(ParseStartDate("soon", CVornDoc::kElapsedDays, jan1st2000, days, message));
  EXPECT_DOUBLE_EQ(days, -1.0);
}

TEST(PredictionPages, SweepAsksForTheSaturationsOfTheFluids) {
  struct Row {
    bool blackOil, active, gasCap;
    bool sgows, sgt, sorw, sorg;
  };
  const Row rows[] = {
      {false, true, false, false, true, false, false}, {true, false, false, true, false, false, false},
      {true, true, false, true, false, true, false},   {true, true, true, true, false, true, true},
      {true, false, true, true, false, false, true},
  };
  for (const Row& r : rows) {
    const CSweepEnabling e = SweepEnabling(r.blackOil, r.active, r.gasCap);
    EXPECT_EQ((std::array{e.sgows, e.sgt, e.sorw, e.sorg}), (std::array{r.sgows, r.sgt, r.sorw, r.sorg}))
        << r.blackOil << r.active << r.gasCap;
  }
  CRecoveryVsPressureEdit pressure;
  pressure.regression = 1;
  EXPECT_TRUE(pressure.AbandonmentPressureEnabled());
  pressure.regression = 0;
  EXPECT_FALSE(pressure.AbandonmentPressureEnabled());
}

class RecoveryPagesTest : public CaseTest {};

TEST_F(RecoveryPagesTest, PressuresAndSaturationsOutOfRangeAreRefusedWithTheirField) {
  doc_.SetReservoirType(CVornDoc::kBlackOil);
  doc_.SetGasCap(1);
  case_.GetAquiferData().SetActive(1);
  const auto sweep = [](double sgows, double sgt, double sorw, double sorg) {
    CSweepEdit edit;
    edit.sgows = sgows;
    edit.sgt = sgt;
    edit.sorw = sorw;
    edit.sorg = sorg;
    return edit;
  };
  const auto influx = [](double p, double sg, double sorw) {
    CRecoveryVsInfluxEdit edit;
    edit.abandonmentPressure = p;
    edit.sgAbandonment = sg;
    edit.sorw = sorw;
    return edit;
  };
  CRecoveryVsPressureEdit pressure;
  pressure.regression = 1;
  pressure.abandonmentPressure = -100.0;
  struct Row {
    const char* what;
    CPageCommit result;
    const char* message;  // empty: accepted
    int focus;
  };
  const Row rows[] = {
      {"sweep in range", sweep(0.1, 5.0, 0.2, 0.25).Check(case_), "", 0},  // Sgt is a gas's
      {"Sgows 35", sweep(35.0, 0.0, 0.2, 0.25).Check(case_), "Sgows must be a fraction from 0 to 1.", 1328},
      {"Sorw -0.2", sweep(0.1, 0.0, -0.2, 0.25).Check(case_), "Sorw must be a fraction from 0 to 1.", 1327},
      {"no Sorg", sweep(0.1, 0.0, 0.2, vorn::kNoValue).Check(case_), "Sorg must be a fraction from 0 to 1.", 1331},
      {"negative P abandonment", influx(-5.0, 0.1, 0.2).Check(case_),
       "P abandonment must be a pressure above 0 and at most 30000 psia.", 1326},
      {"Sg abandonment 2", influx(500.0, 2.0, 0.2).Check(case_), "Sg abandonment must be a fraction from 0 to 1.", 1328},
      {"influx in range", influx(500.0, 0.1, 0.2).Check(case_), "", 0},
      {"P abandonment asked for", pressure.Check(case_),
       "P abandonment must be a pressure above 0 and at most 30000 psia.", 1326},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.result.committed, *row.message == 0) << row.what;
    EXPECT_EQ(row.result.message, row.message) << row.what;
    EXPECT_EQ(row.result.focusId, row.focus) << row.what;
  }
  // Not asked for: "Initial Pressure" takes no abandonment pressure.
  pressure.regression = 0;
  EXPECT_TRUE(pressure.Check(case_).committed);
}

class GasCapPageTest : public CaseTest {
 protected:
  void SetUp() override {
    CaseTest::SetUp();
    AddProduction(case_, {{0.0, 0, 0, 0, 0, 0}, {100.0, 10, 50, 0, 0, 0}, {200.0, 20, 120.5, 0, 0, 0}});
  }
};

TEST_F(GasCapPageTest, AnEmptyScheduleStartsFromTheHistoryAndReachesItsEnd) {
  CGasCapEdit edit;
  edit.Load(case_);
  ASSERT_EQ(edit.series.GetCount(), 3);
  EXPECT_DOUBLE_EQ(edit.series.GetTime(2), 200.0);
  const CGasCapSummary reached = GasCapSummary(edit.series, case_.GetProductionArray(), CVornDoc::kElapsedDays, 0.0);
  EXPECT_FALSE(reached.canComplete);
  EXPECT_TRUE(reached.lastDate.IsEmpty() && reached.lastGp.IsEmpty() && reached.lastGpg.IsEmpty());
  EXPECT_FALSE(CompleteGasCapSchedule(edit.series, case_.GetProductionArray()));
}

TEST_F(GasCapPageTest, CompleteCarriesTheLastGpgToTheLastRecord) {
  CGCPSeries series;
  series.InsertPoints(0, 2);
  series.SetTime(0, 0.0);
  series.SetTime(1, 100.0);
  series.SetGpg(1, 7.25);
  const CGasCapSummary summary = GasCapSummary(series, case_.GetProductionArray(), CVornDoc::kDates, 2451545.0);
  EXPECT_TRUE(summary.canComplete);
  EXPECT_EQ(summary.lastDate, "07/19/2000");
  EXPECT_EQ(summary.lastGp, "120.500");
  EXPECT_EQ(summary.lastGpg, "7.250");
  EXPECT_EQ(GasCapSummary(series, case_.GetProductionArray(), CVornDoc::kElapsedDays, 0.0).lastDate, "200");
  ASSERT_TRUE(CompleteGasCapSchedule(series, case_.GetProductionArray()));
  ASSERT_EQ(series.GetCount(), 3);
  EXPECT_DOUBLE_EQ(series.GetTime(2), 200.0);
  EXPECT_DOUBLE_EQ(series.GetGpg(2), 7.25);
  EXPECT_FALSE(GasCapSummary(series, case_.GetProductionArray(), CVornDoc::kElapsedDays, 0.0).canComplete);

  ResetGasCapSchedule(series, case_.GetProductionArray());
  EXPECT_EQ(series.GetCount(), 3);
  EXPECT_TRUE(series.IsAllZero());
}

TEST_F(GasCapPageTest, ADecreasingScheduleIsRefused) {
  CGasCapEdit edit;
  edit.Load(case_);
  edit.series.SetGpg(1, 5.0);
  edit.series.SetGpg(2, 4.0);
  const CPageCommit check = edit.Check(case_);
  EXPECT_FALSE(check.committed);
  EXPECT_EQ(check.message, "Gas Cap Production must not decrease.  Delta Gpg must never be negative.");
  edit.series.SetGpg(2, 5.0);
  EXPECT_TRUE(edit.Check(case_).committed);
  // A date before the project start (a start moved later) is no step of the schedule.
  edit.series.SetTime(1, -30.0);
  EXPECT_EQ(edit.Check(case_).message, "Row 2: the date must not be before the project start.");
}

class PredictionSwitchTest : public CaseTest {};

TEST_F(PredictionSwitchTest, PredictionNeedsTheWellTestsRateAndPressures) {
  struct Row {
    double qf, resp, fbhp;
    bool can;
  };
  const Row rows[] = {{0, 0, 0, false}, {100, 3000, 0, false}, {100, 0, 1500, false}, {0, 3000, 1500, false},
                      {100, 3000, 1500, true}};
  for (const Row& r : rows) {
    CWellData& wells = case_.GetWellData();
    wells.SetQf(r.qf);
    wells.SetRESP(r.resp);
    wells.SetFBHP(r.fbhp);
    CString message;
    EXPECT_EQ(CanPredict(case_, message), r.can) << r.qf << " " << r.resp << " " << r.fbhp;
    EXPECT_EQ(message.IsEmpty(), r.can);
    if (!r.can) {
      EXPECT_EQ(message, "You must enter well data before enabling prediction");
    }
  }
}

// The sheet's commit on the committed samples: a refusal leaves the saved file as it was.
class PredictionCommitTest : public ProjectTest {
 protected:
  CVornCase& OpenExample(const char* file) {
    EXPECT_TRUE(doc_.OnOpenDocument(ExampleFile(file).c_str()));
    doc_.SetModifiedFlag(FALSE);
    return *doc_.GetCase(0);
  }
  static double HistoryEnd(const CVornCase& c) {
    const CProductionArray& h = c.GetProductionArray();
    return h.GetAt(h.GetCount() - 1)->GetTime();
  }
};

TEST_F(PredictionCommitTest, RefusedPagesLeaveTheSavedCaseByteIdentical) {
  CVornCase& c = OpenExample(kAquiferOilExampleFile);
  const std::string before = Saved(doc_);
  doc_.SetModifiedFlag(FALSE);

  CPredictionPeriod beyond = PredictionPeriodOf(c.GetPredictionData());
  beyond.predictions = 1;
  beyond.startDate = HistoryEnd(c) + 400.0;
  beyond.endDate = beyond.startDate + 365.0;
  const CPredictionPeriodEdit period(beyond);
  CWOREdit wor;
  wor.Load(c.GetPredictionData());
  wor.worLimit = 250.0;
  CGasCapEdit gasCap;
  gasCap.Load(c);
  gasCap.series.SetGpg(0, 9.0);

  struct Row {
    const char* what;
    std::vector<const IPredictionPageEdit*> pages;
    int focus;
  };
  CPredictionPeriod fine = PredictionPeriodOf(c.GetPredictionData());
  const CPredictionPeriodEdit finePeriod(fine);
  const Row rows[] = {
      {"start beyond the history", {&period, &wor}, 1302},
      {"WOR limit out of range", {&finePeriod, &wor}, 1323},
      {"gas cap decreasing", {&finePeriod, &gasCap}, 0},
  };
  for (const Row& r : rows) {
    const CPageCommit commit = CommitPredictionSheet(c, 160, r.pages);
    EXPECT_FALSE(commit.committed) << r.what;
    EXPECT_FALSE(commit.message.IsEmpty()) << r.what;
    EXPECT_EQ(commit.focusId, r.focus) << r.what;
    EXPECT_FALSE(doc_.IsModified()) << r.what;
    EXPECT_EQ(Saved(doc_), before) << r.what;
  }
}

TEST_F(PredictionCommitTest, AFailedDataCheckPutsTheCaseBack) {
  // Without the OGIP, which a pressure review with History needs.
  CVornCase& c = OpenExample(kAquiferGasExampleFile);
  c.SetInitialOGIP(-1.0);
  const std::string before = Saved(doc_);
  doc_.SetModifiedFlag(FALSE);
  CPredictionPeriod period = PredictionPeriodOf(c.GetPredictionData());
  period.history = 1;
  const CPredictionPeriodEdit edit(period);
  CAquiferChoiceEdit aquifer;
  aquifer.choice = 1;
  const CPageCommit commit = CommitPredictionSheet(c, 133, {&edit, &aquifer});
  EXPECT_FALSE(commit.committed);
  ASSERT_FALSE(sink_.Messages().empty());
  EXPECT_EQ(sink_.LastText().Find("OGIP is required"), 0) << sink_.LastText().GetString();
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(Saved(doc_), before);
}

TEST_F(PredictionCommitTest, WithPredictionsOffThePageOffersTheStartAtTheLastRecord) {
  CVornCase& c = OpenExample(kAquiferOilExampleFile);
  CPredictionData& data = c.GetPredictionData();
  data.SetPredictions(0);
  data.SetStartDate(0.0);
  data.SetEndDate(0.0);
  const CPredictionPeriod shown = PredictionPeriodShown(c);
  EXPECT_EQ(shown.startDate, HistoryEnd(c));
  EXPECT_EQ(shown.endDate, HistoryEnd(c));
  // With predictions on the case's own period stands.
  data.SetPredictions(1);
  data.SetStartDate(100.0);
  data.SetEndDate(500.0);
  EXPECT_EQ(PredictionPeriodShown(c).startDate, 100.0);
  EXPECT_EQ(PredictionPeriodShown(c).endDate, 500.0);
}

TEST_F(PredictionCommitTest, TheOptionsPageWritesOnlyThePeriod) {
  CVornCase& c = OpenExample(kAquiferOilExampleFile);
  CPredictionPeriod period = PredictionPeriodOf(c.GetPredictionData());
  period.history = 1;
  period.predictions = 1;
  period.startDate = HistoryEnd(c);
  period.endDate = EndDateAfter(period.startDate, 3.0);
  period.increment = 60.0;
  const CPredictionPeriodEdit edit(period);
  // Changed after the page took its values: the page must not put the old ones back.
  CGCPSeries schedule;
  schedule.InsertPoints(0, 1);
  schedule.SetTime(0, 10.0);
  schedule.SetGpg(0, 3.0);
  c.GetPredictionData().SetGasCapProduction(schedule);
  c.GetPredictionData().SetSorg(0.125);

  const CPageCommit commit = CommitPredictionSheet(c, 126, {&edit});
  ASSERT_TRUE(commit.committed) << commit.message.GetString() << sink_.LastText().GetString();
  const CPredictionData& data = c.GetPredictionData();
  EXPECT_EQ(PredictionPeriodOf(data).endDate, period.endDate);
  EXPECT_EQ(data.GetIncrement(), 60.0);
  EXPECT_TRUE(data.GasCapProductionEquals(schedule));
  EXPECT_EQ(data.GetSorg(), 0.125);
  EXPECT_TRUE(doc_.IsModified());
}

}  // namespace
}  // namespace vorn::model::testing
