// The production history: rates and ratios of a table worked by hand, zero time steps, the
// three curve forms and the "CProduction Array" section.
#include <cfloat>
#include <memory>

#include "dataobjects/curve_obj.h"
#include "model/history/production.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

void AddRecord(CProductionArray& history, double t, double np, double gp, double wp, double gi, double wi) {
  auto* r = new CProduction;
  r->SetTime(t);
  r->SetNp(np);
  r->SetGp(gp);
  r->SetWp(wp);
  r->SetGi(gi);
  r->SetWi(wi);
  history.Add(r);
}

// Records at days 0, 100, 100 (the same day again) and 300.
class ProductionTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    doc_.SetTimeType(CVornDoc::kElapsedDays);
    AddRecord(history_, 0, 0, 0, 0, 0, 0);
    AddRecord(history_, 100, 10, 50, 2, 5, 1);
    AddRecord(history_, 100, 12, 55, 3, 5, 1);
    AddRecord(history_, 300, 20, 95, 7, 15, 3);
  }
  CProductionArray history_;
};

struct IntervalCase {
  int interval;
  double qo, qg, qw, qgi, qwi;
};

class ProductionRates : public ProductionTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(ProductionRates, RatesOfTheHandTable) {
  const IntervalCase& c = GetParam();
  EXPECT_DOUBLE_EQ(history_.GetQo(c.interval), c.qo);
  EXPECT_DOUBLE_EQ(history_.GetQg(c.interval), c.qg);
  EXPECT_DOUBLE_EQ(history_.GetQw(c.interval), c.qw);
  EXPECT_DOUBLE_EQ(history_.GetQgi(c.interval), c.qgi);
  EXPECT_DOUBLE_EQ(history_.GetQwi(c.interval), c.qwi);
  EXPECT_DOUBLE_EQ(history_.GetLiquidRate(c.interval), c.qo + c.qw);
  EXPECT_DOUBLE_EQ(history_.GetTotalGasRate(c.interval, 2.0), c.qg + 2.0 * c.qo);
}

INSTANTIATE_TEST_SUITE_P(Intervals, ProductionRates,
                         ::testing::Values(IntervalCase{0, 100, 500, 20, 50, 10},
                                           IntervalCase{1, 0, 0, 0, 0, 0},  // equal dates
                                           IntervalCase{2, 40, 200, 20, 50, 10},
                                           IntervalCase{3, 0, 0, 0, 0, 0},  // past the last interval
                                           IntervalCase{-1, 0, 0, 0, 0, 0}),
                         [](const auto& info) { return "Interval" + std::to_string(info.index); });

TEST_F(ProductionTest, RatiosOfTheHandTable) {
  EXPECT_DOUBLE_EQ(history_.GetGOR(0), 5.0);
  EXPECT_DOUBLE_EQ(history_.GetNetGOR(0), 4.5);
  EXPECT_DOUBLE_EQ(history_.GetWOR(0), 0.2);
  EXPECT_DOUBLE_EQ(history_.GetGWR(0), 25.0);
  EXPECT_DOUBLE_EQ(history_.GetWaterCut(0), 20.0 / 120.0);
  EXPECT_DOUBLE_EQ(history_.GetCondensateYield(0), 200.0);
  EXPECT_DOUBLE_EQ(history_.GetLiquidYield(0), 240.0);
  EXPECT_DOUBLE_EQ(history_.GetWaterYield(0), 40.0);
  EXPECT_DOUBLE_EQ(history_.GetGOR(2), 5.0);
  EXPECT_DOUBLE_EQ(history_.GetWOR(2), 0.5);
  EXPECT_DOUBLE_EQ(history_.GetCumGOR(1), 5.0);
  EXPECT_DOUBLE_EQ(history_.GetCumWOR(1), 0.2);
  EXPECT_DOUBLE_EQ(history_.GetMidDays(2), 200.0);
  EXPECT_DOUBLE_EQ(history_.GetLastGp(), 95.0);
}

TEST_F(ProductionTest, RatiosOverAZeroStepOrAZeroDivisorHaveNoValue) {
  for (double ratio : {history_.GetGOR(1), history_.GetNetGOR(1), history_.GetWOR(1), history_.GetGWR(1),
                       history_.GetWaterCut(1), history_.GetGLR(1), history_.GetCondensateYield(1),
                       history_.GetLiquidYield(1), history_.GetWaterYield(1), history_.GetGOR(7)}) {
    EXPECT_EQ(ratio, DBL_MIN);
  }
  EXPECT_EQ(history_.GetCumGOR(0), DBL_MIN);  // Np 0
  EXPECT_EQ(history_.GetCumWOR(9), DBL_MIN);  // no record
}

struct GLRCase {
  int reservoirType;
  double glr0;
};

class ProductionGLR : public ProductionTest, public ::testing::WithParamInterface<GLRCase> {};

TEST_P(ProductionGLR, GasOverWaterForDryGasElseOverTotalLiquids) {
  doc_.SetReservoirType(GetParam().reservoirType);
  EXPECT_DOUBLE_EQ(history_.GetGLR(0), GetParam().glr0);
}

INSTANTIATE_TEST_SUITE_P(ReservoirTypes, ProductionGLR,
                         ::testing::Values(GLRCase{CVornDoc::kDryGas, 25.0}, GLRCase{CVornDoc::kWetGas, 500.0 / 120.0},
                                           GLRCase{CVornDoc::kRetrogradeGas, 500.0 / 120.0},
                                           GLRCase{CVornDoc::kBlackOil, 500.0 / 120.0}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.reservoirType); });

void ExpectPoints(const CCurveObj& curve, std::initializer_list<std::pair<double, double>> points) {
  ASSERT_EQ(curve.GetNumPoints(), static_cast<int>(points.size()));
  int i = 0;
  for (const auto& [x, y] : points) {
    double cx = 0, cy = 0;
    curve.GetCurveData(i, &cx, &cy);
    EXPECT_DOUBLE_EQ(cx, x) << i;
    EXPECT_DOUBLE_EQ(cy, y) << i;
    ++i;
  }
}

TEST_F(ProductionTest, CurveFormsCumulativeStepAndRatio) {
  std::unique_ptr<CCurveObj> np(history_.CreateNpCurve(1));
  ExpectPoints(*np, {{0, 0}, {100, 10}, {100, 12}, {300, 20}});
  std::unique_ptr<CCurveObj> liquids(history_.CreateTotalLiquidsCurve(1));
  ExpectPoints(*liquids, {{0, 0}, {100, 12}, {100, 15}, {300, 27}});
  std::unique_ptr<CCurveObj> qo(history_.CreateQoCurve(2));
  ExpectPoints(*qo, {{0, 100}, {100, 100}, {100, 0}, {100, 0}, {100, 40}, {300, 40}});
  std::unique_ptr<CCurveObj> gor(history_.CreateGORCurve(1));
  ExpectPoints(*gor, {{0, 5}, {100, DBL_MIN}, {100, 5}});
  std::unique_ptr<CCurveObj> cumGor(history_.CreateCumGORCurve(1));
  ExpectPoints(*cumGor, {{0, DBL_MIN}, {100, 5}, {100, 55.0 / 12.0}});
}

TEST_F(ProductionTest, CurvesTakeTheirStyleAndTitles) {
  std::unique_ptr<CCurveObj> qo(history_.CreateQoCurve(2));
  EXPECT_EQ(qo->GetName(), "Qo");
  EXPECT_EQ(qo->GetYTitle(), "Qo");
  EXPECT_EQ(qo->GetXTitle(), "Date");
  EXPECT_EQ(qo->GetXType(), 'N');
  EXPECT_EQ(qo->GetLineColor(), RGB(0, 128, 0));
  EXPECT_EQ(qo->GetLineType(), 0);
  EXPECT_EQ(qo->GetSymbolType(), 4);
  EXPECT_EQ(qo->GetLineOn(), 1);
  EXPECT_EQ(qo->GetSymbolOn(), 0);
  EXPECT_EQ(qo->GetYAxis(), 2);
  EXPECT_DOUBLE_EQ(qo->GetYMax(), 100.0);
  std::unique_ptr<CCurveObj> wi(history_.CreateWiCurve(1));
  EXPECT_EQ(wi->GetName(), "Wi");
  EXPECT_EQ(wi->GetLineColor(), RGB(0, 0, 255));
  EXPECT_EQ(wi->GetLineType(), 1);
  EXPECT_EQ(wi->GetSymbolType(), 9);
  std::unique_ptr<CCurveObj> glr(history_.CreateGLRCurve(1));
  EXPECT_EQ(glr->GetName(), "GLR");
  EXPECT_EQ(glr->GetLineColor(), RGB(0, 0, 0));
  EXPECT_EQ(glr->GetSymbolType(), 9);
}

TEST_F(ProductionTest, InADateProjectTimesAreJulianDates) {
  doc_.SetTimeType(CVornDoc::kDates);
  doc_.SetStartDate(CDate(2000, 1, 1));
  std::unique_ptr<CCurveObj> gp(history_.CreateGpCurve(1));
  EXPECT_EQ(gp->GetXType(), 'J');
  EXPECT_EQ(gp->GetXIncrementText(), "DAY");
  double x = 0, y = 0;
  gp->GetCurveData(1, &x, &y);
  EXPECT_EQ(x, 2451545.0 + 100.0);
  EXPECT_EQ(history_.GetAt(3)->GetTimeValue(), 2451545.0 + 300.0);
  EXPECT_DOUBLE_EQ(history_.GetMidTime(2), 2451545.0 + 200.0);
  EXPECT_DOUBLE_EQ(history_.GetNpAt(2451545.0 + 200.0), 16.0);
}

TEST_F(ProductionTest, OneRecordGivesEmptyStepAndRatioCurves) {
  CProductionArray single;
  AddRecord(single, 0, 1, 2, 3, 4, 5);
  std::unique_ptr<CCurveObj> np(single.CreateNpCurve(1));
  std::unique_ptr<CCurveObj> qg(single.CreateQgCurve(1));
  std::unique_ptr<CCurveObj> wor(single.CreateWORCurve(1));
  EXPECT_EQ(np->GetNumPoints(), 1);
  EXPECT_EQ(qg->GetNumPoints(), 0);
  EXPECT_EQ(wor->GetNumPoints(), 0);
}

TEST_F(ProductionTest, CumulativesAtTimesWithAndWithoutTheCache) {
  EXPECT_DOUBLE_EQ(history_.GetNpAt(50.0), 5.0);
  EXPECT_DOUBLE_EQ(history_.GetGpAt(200.0), 75.0);
  history_.BuildCurveCache();
  EXPECT_DOUBLE_EQ(history_.GetNpAt(50.0), 5.0);
  EXPECT_DOUBLE_EQ(history_.GetWiAt(200.0), 2.0);
  history_.FreeCurveCache();
  EXPECT_DOUBLE_EQ(history_.GetGiAt(50.0), 2.5);
}

void AddTwoRecords(CProductionArray& history) {
  AddRecord(history, 0, 0, 0, 0, 0, 0);
  AddRecord(history, 100.5, 10, 50.25, 2, 5, 1);
}

TEST_F(ProductionTest, WritesTheGoldenSectionAndReadsItBack) {
  CProductionArray two;
  AddTwoRecords(two);
  EXPECT_EQ(Written([&](CArchiveEx& ar) { two.Serialize(ar); }), Golden("production.golden"));
  CProductionArray read;
  Reading(Golden("production.golden"), [&](CArchiveEx& ar) { read.Serialize(ar); });
  ASSERT_EQ(read.GetSize(), 2);
  EXPECT_EQ(read.GetAt(1)->GetTime(), 100.5);
  EXPECT_EQ(read.GetAt(1)->GetGp(), 50.25);
  EXPECT_EQ(Written([&](CArchiveEx& ar) { read.Serialize(ar); }), Golden("production.golden"));
}

class ProductionDamage : public ModelTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ProductionDamage, FailsWithFileErrorAndKeepsTheOldRecords) {
  const std::string damaged = Replaced(Golden("production.golden"), GetParam().first, GetParam().second);
  CProductionArray read;
  AddRecord(read, 7, 7, 7, 7, 7, 7);
  EXPECT_TRUE(ThrowsArchiveError([&] { Reading(damaged, [&](CArchiveEx& ar) { read.Serialize(ar); }); }));
  EXPECT_TRUE(ShowedFileError());
  ASSERT_EQ(read.GetSize(), 1);
  EXPECT_EQ(read.GetAt(0)->GetNp(), 7.0);
}

INSTANTIATE_TEST_SUITE_P(Damages, ProductionDamage,
                         ::testing::Values(std::make_pair("Size=2", "Size=900000"), std::make_pair("Size=2", "Size=-2"),
                                           std::make_pair("Gp=50.25", "Gp=fifty"),
                                           std::make_pair("Wi=1.\r\n", "")),
                         [](const auto& info) { return "Damage" + std::to_string(info.index); });

}  // namespace
}  // namespace vorn::model::testing
