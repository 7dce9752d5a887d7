// The project options page's commit: the start date through the project's check and the shift
// of every time entered in days (histories, schedules, the prediction), the options with their
// hints, the outline rebuilt, every case marked.
#include <gtest/gtest.h>

#include <vector>

#include "model/case/project_views.h"
#include "model/case/vorn_case.h"
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "project_fixture.h"
#include "shell/app/project_options_commit.h"

namespace vorn::shell::test {
namespace {

// Records the hints the project sends.
class CHintRecorder : public IProjectView {
 public:
  Kind GetViewKind() const override { return Kind::other; }
  void OnProjectUpdate(const CProjectUpdate& update) override { hints.push_back(update.hint); }
  void DestroyFrame() override {}
  void PostCloseToView() override {}
  void PostCloseToFrame() override {}
  int Count(int hint) const { return static_cast<int>(std::count(hints.begin(), hints.end(), hint)); }
  std::vector<int> hints;
};

class ProjectOptionsCommitTest : public ProjectFixture {
 protected:
  void SetUp() override {
    Open("black_oil_gas_cap.vrn");
    doc_.SetTimeType(CVornDoc::kDates);
    doc_.AddView(&recorder_);
  }
  void TearDown() override { doc_.RemoveView(&recorder_); }
  CHintRecorder recorder_;
};

TEST_F(ProjectOptionsCommitTest, AStartDateTenDaysEarlierMovesEveryLaterHistoryEntryTenDaysOn) {
  const CPressureArray& pressures = doc_.GetCase(0)->GetPressureArray();
  const CProductionArray& production = doc_.GetCase(0)->GetProductionArray();
  ASSERT_GE(pressures.GetSize(), 3);
  ASSERT_GE(production.GetSize(), 3);
  const double start = doc_.GetStartDate()->JulianValue();
  const double secondPressure = pressures.GetAt(1)->GetDate();
  const double lastProduction = production.GetAt(production.GetSize() - 1)->GetTime();
  CProjectOptionValues values = ProjectOptionValuesOf(doc_);
  values.startDate = CDate(start - 10);
  EXPECT_EQ(CommitProjectOptions(doc_, values), EOptionsCommit::kCommitted);
  EXPECT_EQ(doc_.GetStartDate()->JulianValue(), start - 10);
  EXPECT_EQ(pressures.GetAt(0)->GetDate(), 0.0);
  EXPECT_EQ(pressures.GetAt(1)->GetDate(), secondPressure + 10);
  EXPECT_EQ(production.GetAt(production.GetSize() - 1)->GetTime(), lastProduction + 10);
  // Nothing but the date changed: the outline stays; every case is marked and sent its hints.
  EXPECT_EQ(recorder_.Count(kHintDeleteOutline), 0);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(recorder_.Count(kHintCasePlots), 1);
  EXPECT_EQ(recorder_.Count(kHintCaseReports), 1);
}

TEST_F(ProjectOptionsCommitTest, AStartDateAfterASecondEntryIsRefusedAndNothingChanges) {
  const double start = doc_.GetStartDate()->JulianValue();
  const double secondPressure = doc_.GetCase(0)->GetPressureArray().GetAt(1)->GetDate();
  CProjectOptionValues values = ProjectOptionValuesOf(doc_);
  values.startDate = CDate(start + secondPressure + 1);
  values.engineer = "Someone Else";
  EXPECT_EQ(CommitProjectOptions(doc_, values), EOptionsCommit::kStartDateRefused);
  EXPECT_TRUE(sink_.LastText().Find("Invalid Start Date") >= 0) << sink_.LastText().GetString();
  EXPECT_EQ(doc_.GetStartDate()->JulianValue(), start);
  EXPECT_EQ(doc_.GetCase(0)->GetPressureArray().GetAt(1)->GetDate(), secondPressure);
  EXPECT_NE(doc_.GetEngineer(), "Someone Else");
  EXPECT_TRUE(recorder_.hints.empty());
}

TEST_F(ProjectOptionsCommitTest, ChangedVolumesSendTheirHintOnceAndRebuildTheOutline) {
  CProjectOptionValues values = ProjectOptionValuesOf(doc_);
  values.volumeType = 1 - values.volumeType;
  EXPECT_EQ(CommitProjectOptions(doc_, values), EOptionsCommit::kCommitted);
  EXPECT_EQ(recorder_.Count(kHintVolumeType), 1);
  EXPECT_EQ(recorder_.Count(kHintTimeType), 0);
  EXPECT_EQ(recorder_.Count(kHintDeleteOutline), 1);
  EXPECT_EQ(recorder_.Count(kHintInsertOutline), 1);
  EXPECT_EQ(recorder_.Count(kHintCaseModified), doc_.GetCaseCount());
}

TEST_F(ProjectOptionsCommitTest, DaysSkipTheDateChecksAndSendTheTimeHint) {
  const double start = doc_.GetStartDate()->JulianValue();
  CProjectOptionValues values = ProjectOptionValuesOf(doc_);
  values.timeType = CVornDoc::kElapsedDays;
  values.startDate = CDate(start + 100000);
  EXPECT_EQ(CommitProjectOptions(doc_, values), EOptionsCommit::kCommitted);
  EXPECT_EQ(doc_.GetStartDate()->JulianValue(), start);
  EXPECT_EQ(doc_.GetTimeType(), CVornDoc::kElapsedDays);
  EXPECT_EQ(recorder_.Count(kHintTimeType), 1);
}

TEST_F(ProjectOptionsCommitTest, AChangedGasCapClosesTheWindowsItAffectsAfterSayingSo) {
  class CReportWindow : public CHintRecorder {
   public:
    Kind GetViewKind() const override { return Kind::report; }
    void DestroyFrame() override { ++destroyed; }
    int destroyed = 0;
  } report;
  doc_.AddView(&report);
  CProjectOptionValues values = ProjectOptionValuesOf(doc_);
  values.gasCap = 0;
  EXPECT_EQ(CommitProjectOptions(doc_, values), EOptionsCommit::kCommitted);
  doc_.RemoveView(&report);
  EXPECT_EQ(sink_.LastText(), "Gas Cap option has changed. Closing all affected windows.");
  EXPECT_EQ(report.destroyed, 1);
  EXPECT_EQ(doc_.GetGasCap(), 0);
}

TEST_F(ProjectOptionsCommitTest, EveryScheduleAndThePredictionKeepTheirCalendarDatesWhenTheStartMoves) {
  CVornCase& vornCase = *doc_.GetCase(0);
  const double start = doc_.GetStartDate()->JulianValue();
  const CProductionArray& production = vornCase.GetProductionArray();
  const double lastHistory = production.GetAt(production.GetSize() - 1)->GetTime();
  // A sample with well data and a prediction: each schedule with two dated rows.
  CWellData& wells = vornCase.GetWellData();
  wells.InsertWellCountRows(0, 2);
  wells.SetWellCountDays(0, 126.0);
  wells.SetWellCount(0, 3);
  wells.SetWellCountDays(1, 400.0);
  wells.SetWellCount(1, 5);
  wells.InsertFBHPRows(0, 2);
  wells.SetFBHPDays(0, 200.0);
  wells.SetFBHPDays(1, 500.0);
  CMaximumRates& rates = vornCase.GetMaximumRates();
  rates.InsertPoints(0, 2);
  rates.SetDays(0, lastHistory + 31.0);
  rates.SetDays(1, lastHistory + 365.0);
  CPredictionData& prediction = vornCase.GetPredictionData();
  prediction.SetStartDate(lastHistory);
  prediction.SetEndDate(lastHistory + 3650.0);
  CGCPSeries gasCap;
  gasCap.InsertPoints(0, 2);
  gasCap.SetTime(0, 90.0);
  gasCap.SetGpg(0, 1.0);
  gasCap.SetTime(1, 700.0);
  gasCap.SetGpg(1, 2.0);
  prediction.SetGasCapProduction(gasCap);
  const auto calendar = [&]() {
    const double origin = doc_.GetStartDate()->JulianValue();
    CGCPSeries schedule;
    vornCase.GetPredictionData().GetGasCapProduction(schedule);
    return std::vector<double>{origin + wells.GetWellCountDays(0), origin + wells.GetWellCountDays(1),
                               origin + wells.GetFBHPDays(0),      origin + wells.GetFBHPDays(1),
                               origin + rates.GetDays(0),          origin + rates.GetDays(1),
                               origin + prediction.GetStartDate(), origin + prediction.GetEndDate(),
                               origin + schedule.GetTime(0),       origin + schedule.GetTime(1),
                               origin + production.GetAt(production.GetSize() - 1)->GetTime()};
  };
  const std::vector<double> before = calendar();
  for (const double days : {-30.0, 45.0}) {
    CProjectOptionValues values = ProjectOptionValuesOf(doc_);
    values.startDate = CDate(doc_.GetStartDate()->JulianValue() + days);
    ASSERT_EQ(CommitProjectOptions(doc_, values), EOptionsCommit::kCommitted) << days;
    EXPECT_EQ(calendar(), before) << days;
  }
  EXPECT_EQ(doc_.GetStartDate()->JulianValue(), start + 15.0);
  // The well count the day after each change is what it was.
  EXPECT_EQ(wells.GetWellCountAt(CDate(before[0] + 1), *doc_.GetStartDate()), 3);
  EXPECT_EQ(wells.GetWellCountAt(CDate(before[1] + 1), *doc_.GetStartDate()), 5);
  // The prediction still starts at the last production record.
  EXPECT_EQ(prediction.GetStartDate(), production.GetAt(production.GetSize() - 1)->GetTime());
}

}  // namespace
}  // namespace vorn::shell::test
