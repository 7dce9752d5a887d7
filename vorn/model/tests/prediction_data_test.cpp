// Prediction settings, the gas-cap schedule and the maximum rates: defaults, the start-date
// check, interpolation and their sections by file version.
#include <cfloat>
#include <memory>

#include "dataobjects/curve_obj.h"
#include "model/prediction/gcp_series.h"
#include "model/prediction/maximum_rates.h"
#include "model/prediction/prediction_data.h"
#include "model/case/vorn_case.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

using PredictionDataTest = ModelTest;

CGCPSeries Schedule(std::initializer_list<std::pair<double, double>> points) {
  CGCPSeries s;
  s.InsertPoints(0, static_cast<int>(points.size()));
  int i = 0;
  for (const auto& [t, g] : points) {
    s.SetTime(i, t);
    s.SetGpg(i, g);
    ++i;
  }
  return s;
}

CPredictionData GoldenSettings() {
  CPredictionData p;
  p.SetHistory(1);
  p.SetPredictions(1);
  p.SetEndDate(3650.0);
  p.SetAquiferData(1);
  p.SetUAnalysis(0.05);
  p.SetXAxis(1);
  p.SetSorg(0.2);
  p.SetGasCapProduction(Schedule({{365, 10}, {0, 0}}));
  return p;
}

TEST_F(PredictionDataTest, Defaults) {
  const CPredictionData p;
  EXPECT_EQ(p.GetIncrement(), 30.0);
  EXPECT_EQ(p.GetWORLimit(), 20.0);
  EXPECT_EQ(p.GetAbandonmentPressure(), 500.0);
  EXPECT_EQ(p.GetSorw(), 0.35);
  EXPECT_EQ(p.GetWaterInflux(), 1);
  EXPECT_EQ(p.GetUAnalysis(), DBL_MIN);
  EXPECT_EQ(p.GetJAnalysis(), DBL_MIN);
  EXPECT_EQ(p.GetFitResult(4), DBL_MIN);
  EXPECT_EQ(p.GetResultCurve(), nullptr);
}

TEST_F(PredictionDataTest, WritesTheGoldenSectionAndReadsItBack) {
  CPredictionData p = GoldenSettings();
  EXPECT_EQ(Written([&](CArchiveEx& ar) { p.Serialize(ar); }), Golden("prediction.golden"));
  CPredictionData read;
  Reading(Golden("prediction.golden"), [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_EQ(Written([&](CArchiveEx& ar) { read.Serialize(ar); }), Golden("prediction.golden"));
  EXPECT_TRUE(sink_.Messages().empty());
}

std::string WithoutGasCap(const std::string& text) { return text.substr(0, text.find("\r\n\r\n[Gas Cap") + 2); }

struct VersionCase {
  double version;
  bool hasSorg;
  bool hasGasCap;
  double sorg;
  int gasCapPoints;
};

class PredictionVersions : public ModelTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(PredictionVersions, OlderFilesLoadWithTheDefaults) {
  const VersionCase& v = GetParam();
  std::string text = Golden("prediction.golden");
  if (!v.hasGasCap) text = WithoutGasCap(text);
  if (!v.hasSorg) text = Replaced(text, "Sorg=0.2\r\n", "");
  CPredictionData read;
  ReadingVersion(text, v.version, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(read.GetSorg(), v.sorg);
  CGCPSeries schedule;
  read.GetGasCapProduction(schedule);
  EXPECT_EQ(schedule.GetCount(), v.gasCapPoints);
}

INSTANTIATE_TEST_SUITE_P(Versions, PredictionVersions,
                         ::testing::Values(VersionCase{2.04, false, false, 0.0, 0}, VersionCase{2.05, true, false, 0.2, 0},
                                           VersionCase{2.10, true, false, 0.2, 0}, VersionCase{2.11, true, true, 0.2, 2}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PredictionDataTest, FilesBeforeVersionTwoHaveNoPredictionSection) {
  CPredictionData read;
  ReadingVersion("\r\n[Sensitivity]\r\n", 1.5, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(read.GetIncrement(), 30.0);
  read.SetIncrement(7.0);
  EXPECT_TRUE(ThrowsArchiveError(
      [&] { ReadingVersion("\r\n[Sensitivity]\r\n", 2.0, [&](CArchiveEx& ar) { read.Serialize(ar); }); }));
  EXPECT_EQ(read.GetIncrement(), 7.0);
}

TEST_F(PredictionDataTest, ADamagedScheduleLeavesTheWholeSectionUnread) {
  const std::string damaged = Replaced(Golden("prediction.golden"), "Count=2", "Count=40000000");
  CPredictionData read;
  EXPECT_TRUE(ThrowsArchiveError([&] { Reading(damaged, [&](CArchiveEx& ar) { read.Serialize(ar); }); }));
  EXPECT_TRUE(ShowedFileError());
  EXPECT_EQ(read.GetHistory(), 0);
  EXPECT_EQ(read.GetUAnalysis(), DBL_MIN);
}

struct StartCase {
  int predictions;
  int history;
  double start;
  BOOL valid;
  UINT id;
  const char* text;
};

class PredictionStartDate : public ModelTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PredictionStartDate, StartsWithinTheHistoryAndAtTheOriginWithoutAReview) {
  doc_.SetTimeType(CVornDoc::kElapsedDays);
  const StartCase& c = GetParam();
  CPredictionData p;
  p.SetPredictions(c.predictions);
  p.SetHistory(c.history);
  p.SetStartDate(c.start);
  UINT id = 0;
  CString text;
  EXPECT_EQ(p.CheckStartDate(365.0, id, text), c.valid);
  if (!c.valid) {
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(text, c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, PredictionStartDate,
    ::testing::Values(
        StartCase{0, 0, -50, TRUE, 0, ""}, StartCase{1, 0, 0, TRUE, 0, ""}, StartCase{1, 1, 365, TRUE, 0, ""},
        StartCase{1, 1, 366, FALSE, 2498,
                  "The prediction start date must be between the overall start date (0) and the end of production "
                  "history (365)."},
        StartCase{1, 1, -1, FALSE, 2498,
                  "The prediction start date must be between the overall start date (0) and the end of production "
                  "history (365)."},
        StartCase{1, 0, 100, FALSE, 2499,
                  "Prediction must start at the overall start date (0) if no pressure history is to be calculated."}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PredictionDataTest, InADateProjectTheMessageShowsDates) {
  doc_.SetStartDate(CDate(2000, 1, 1));
  CPredictionData p;
  p.SetPredictions(1);
  p.SetStartDate(400.0);
  UINT id = 0;
  CString text;
  EXPECT_FALSE(p.CheckStartDate(365.0, id, text));
  EXPECT_EQ(text,
            "The prediction start date must be between the overall start date (01/01/2000) and the end of production "
            "history (12/31/2000).");
  EXPECT_EQ(p.ToTimeValue(10.0), 2451545.0 + 10.0);
}

TEST_F(PredictionDataTest, CopiesOwnTheirCurveAndSchedule) {
  CPredictionData source = GoldenSettings();
  source.SetResultCurve(new CCurveObj(3));
  source.GetPointSelection(1).push_back(4u);
  CPredictionData copy(source);
  ASSERT_NE(copy.GetResultCurve(), nullptr);
  EXPECT_NE(copy.GetResultCurve(), source.GetResultCurve());
  EXPECT_EQ(copy.GetResultCurve()->GetNumPoints(), 3);
  EXPECT_TRUE(copy.GasCapProductionEquals(Schedule({{0, 0}, {365, 10}})));
  EXPECT_EQ(copy.GetPointSelection(1).size(), 1u);
  EXPECT_EQ(copy.GetSorg(), 0.2);
  EXPECT_DOUBLE_EQ(copy.GetGasCapGpAt(182.5), 5.0);
}

TEST_F(PredictionDataTest, DefaultDatesAreTheEndOfTheHistory) {
  CVornCase c("North");
  auto* last = new CProduction;
  last->SetTime(730.0);
  c.GetProductionArray().Add(new CProduction);
  c.GetProductionArray().Add(last);
  CPredictionData& p = c.GetPredictionData();
  p.SetDefaultDates(c);
  EXPECT_EQ(p.GetStartDate(), 730.0);
  EXPECT_EQ(p.GetEndDate(), 730.0);
  p.SetPredictions(1);
  last->SetTime(800.0);
  p.SetDefaultDates(c);
  EXPECT_EQ(p.GetEndDate(), 730.0);
}

struct InterpolationCase {
  double t;
  double gpg;
};

class GasCapInterpolation : public ModelTest, public ::testing::WithParamInterface<InterpolationCase> {};

TEST_P(GasCapInterpolation, StraightLinesBetweenPointsAndFlatBeyond) {
  EXPECT_DOUBLE_EQ(Schedule({{0, 0}, {365, 10}}).Interpolate(GetParam().t), GetParam().gpg);
}

INSTANTIATE_TEST_SUITE_P(Times, GasCapInterpolation,
                         ::testing::Values(InterpolationCase{182.5, 5.0}, InterpolationCase{400.0, 10.0},
                                           InterpolationCase{-1.0, 0.0}, InterpolationCase{0.0, 0.0},
                                           InterpolationCase{365.0, 10.0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PredictionDataTest, GasCapScheduleEdges) {
  EXPECT_EQ(CGCPSeries().Interpolate(100.0), 0.0);
  EXPECT_EQ(Schedule({{10, 3}, {10, 8}}).Interpolate(10.0), 8.0);
  EXPECT_EQ(Schedule({{10, 2}, {10 + 5e-8, 6}}).Interpolate(10 + 2e-8), 2.0);

  CGCPSeries s = Schedule({{0, 1}, {10, 6}, {20, 11}, {30, 13}});
  EXPECT_EQ(s.GetDeltaGpg(0), 1.0);
  EXPECT_EQ(s.GetDeltaGpg(2), 5.0);
  s.SetDeltaGpg(2, 7.0);
  EXPECT_EQ(s.GetGpg(2), 13.0);
  EXPECT_EQ(s.GetGpg(3), 15.0);
  EXPECT_EQ(s.GetDeltaGpg(3), 2.0);
  EXPECT_FALSE(s.IsAllZero());
  s.RemovePoints(1, 99);
  EXPECT_EQ(s.GetCount(), 1);
  s.InsertPoints(0, 2);
  EXPECT_EQ(s.GetCount(), 3);
  EXPECT_EQ(s.GetTime(0), 0.0);
  EXPECT_EQ(s.GetGpg(9), 0.0);
  EXPECT_TRUE(Schedule({{0, 0}, {5, 1e-8}}).IsAllZero());
}

TEST_F(PredictionDataTest, GasCapPointsFromTheHistoryAndTheirGp) {
  doc_.SetTimeType(CVornDoc::kDates);
  doc_.SetStartDate(CDate(2000, 1, 1));
  CProductionArray history;
  for (double t : {0.0, 100.0}) {
    auto* r = new CProduction;
    r->SetTime(t);
    r->SetGp(t / 10.0);
    history.Add(r);
  }
  CGCPSeries s;
  s.SetTimesFrom(history);
  ASSERT_EQ(s.GetCount(), 2);
  EXPECT_EQ(s.GetTime(1), 100.0);
  EXPECT_EQ(s.GetGpg(1), 0.0);
  s.SetTime(1, 50.0);
  EXPECT_DOUBLE_EQ(s.GetGp(1, history), 5.0);
}

CMaximumRates GoldenRates() {
  CMaximumRates r;
  r.InsertPoints(0, 2);
  r.SetQMax(0, 12.5);
  r.SetDays(1, 365.0);
  r.SetQMax(1, 10.0);
  r.SetInitialRate(15.0);
  return r;
}

TEST_F(PredictionDataTest, MaximumRatesRoundTripTheirSections) {
  CMaximumRates rates = GoldenRates();
  EXPECT_EQ(Written([&](CArchiveEx& ar) { rates.Serialize(ar); }), Golden("maximum_rates.golden"));
  CMaximumRates read;
  ReadingVersion(Golden("maximum_rates.golden"), 2.14, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_EQ(Written([&](CArchiveEx& ar) { read.Serialize(ar); }), Golden("maximum_rates.golden"));
}

TEST_F(PredictionDataTest, A213FileLoadsAnEmptyScheduleAndSavesItEmpty) {
  CMaximumRates read;
  ReadingVersion("", 2.13, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(read.GetCount(), 0);
  EXPECT_EQ(Written([&](CArchiveEx& ar) { read.Serialize(ar); }),
            "\r\n[Field Data]\r\n[Maximum Rates]\r\nSize=0\r\nQMaxInit=0.\r\n");
}

TEST_F(PredictionDataTest, ADamagedMaximumRateSectionChangesNothing) {
  CMaximumRates read = GoldenRates();
  const std::string damaged = Replaced(Golden("maximum_rates.golden"), "QMax=10.", "QMin=10.");
  EXPECT_TRUE(ThrowsArchiveError(
      [&] { ReadingVersion(damaged, 2.16, [&](CArchiveEx& ar) { read.Serialize(ar); }); }));
  EXPECT_EQ(read.GetCount(), 2);
  EXPECT_EQ(read.GetQMax(1), 10.0);
}

}  // namespace
}  // namespace vorn::model::testing
