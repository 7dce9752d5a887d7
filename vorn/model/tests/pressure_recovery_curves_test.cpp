// Measured pressures against recovery and the log-pressure line through them, on a case of six
// pressure entries (one never entered, one after the production history) and four production
// records.
#include "model/plotdata/pressure_recovery_curves.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "case_fixture.h"
#include "dataobjects/curve_obj.h"
#include "model/common/numerics.h"

namespace vorn::model::testing {
namespace {

using Curve = std::unique_ptr<CCurveObj>;
using Points = std::vector<std::tuple<int, double, double>>;

Points PointsOf(const CCurveObj& curve) {
  Points points;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    CURVEPOINT p{};
    curve.GetCurvePoint(i, &p);
    points.emplace_back(p.flag, p.x, p.y);
  }
  return points;
}

// The least-squares line of log10 p over the recoveries 10, 25 and 40 % (pressures 2700, 2400
// and 2000), worked by hand from the sums: slope Sxy / Sxx, intercept mean y - slope x mean,
// error sqrt(SSres / 1) / mean y x 100.
constexpr double kSlope = -0.004344458949833537;
constexpr double kIntercept = 3.479479807590697;
constexpr double kErrorPercent = 0.33945788919710645;
constexpr double kRecoveryAt500 = 179.6563881181532;
constexpr double kPressureAtNoRecovery = 3016.336626112716;

class PressureRecoveryTest : public CaseTest {
 protected:
  void SetUp() override {
    CaseTest::SetUp();
    doc_.SetReservoirType(CVornDoc::kBlackOil);
    case_.SetInitialOOIP(1000.0);
    AddProduction(case_, {{0, 0, 0, 0, 0, 0}, {100, 100, 0, 0, 0, 0}, {200, 250, 0, 0, 0, 0}, {300, 400, 0, 0, 0, 0}});
    for (auto [days, p] : {std::pair{0.0, 3000.0}, {100.0, 2700.0}, {200.0, 2400.0}, {250.0, -1.0}, {300.0, 2000.0},
                           {400.0, 1800.0}})
      case_.GetPressureArray().Add(new CPressure(days, p));
    Settings().SetXAxis(1);
  }
  CPredictionData& Settings() { return case_.GetPredictionData(); }
  double Fit(EPressureRecoveryFit which) { return Settings().GetFitResult(which); }
};

TEST_F(PressureRecoveryTest, OnePointPerEntryAtItsRecoveryWithoutTheInitialPressureInTheFit) {
  const Curve curve(CreatePressureVsRecoveryCurve(case_));
  EXPECT_EQ(PointsOf(*curve), (Points{{0, 0, 3000},
                                      {1, 10, 2700},
                                      {1, 25, 2400},
                                      {1, kNoValue, kNoValue},
                                      {1, 40, 2000},
                                      {1, kNoValue, 1800}}));
  EXPECT_EQ(Fit(kFitReferencePressure), 3000.0);
}

TEST_F(PressureRecoveryTest, RecoveryAxisAndSelectionFollowTheSettings) {
  Settings().SetXAxis(0);
  Settings().SetRegressionResult(1);
  Settings().GetPointSelection(kPressureRecoverySelection) = {1, 0, 1, 1};
  // The WOR plot's list is not this plot's.
  Settings().GetPointSelection(1) = {0, 0, 0, 0, 0, 0};
  const Curve curve(CreatePressureVsRecoveryCurve(case_));
  const Points points = PointsOf(*curve);
  EXPECT_EQ(points[0], (std::tuple<int, double, double>{1, 0, 3000}));
  EXPECT_EQ(points[1], (std::tuple<int, double, double>{0, 100, 2700}));
  EXPECT_EQ(points[2], (std::tuple<int, double, double>{1, 250, 2400}));
  // Past the stored list a point is selected.
  EXPECT_EQ(std::get<0>(points[4]), 1);
  EXPECT_EQ(std::get<0>(points[5]), 1);
}

TEST_F(PressureRecoveryTest, CalendarProjectsReadTheProductionAtTheSameDays) {
  doc_.SetTimeType(CVornDoc::kDates);
  doc_.SetStartDate(CDate(2000, 1, 1));
  const Curve curve(CreatePressureVsRecoveryCurve(case_));
  EXPECT_EQ(std::get<1>(PointsOf(*curve)[2]), 25.0);
  EXPECT_EQ(curve->GetXType(), 'N');
}

TEST_F(PressureRecoveryTest, ShownAsRedSymbolsWithoutALine) {
  const Curve curve(CreatePressureVsRecoveryCurve(case_));
  EXPECT_EQ(curve->GetName(), "");
  EXPECT_EQ(curve->GetSymbolOn(), 1);
  EXPECT_EQ(curve->GetLineOn(), 0);
  EXPECT_EQ(curve->GetSymbolColor(), RGB(255, 0, 0));
  EXPECT_EQ(curve->GetYAxis(), 1);
}

TEST_F(PressureRecoveryTest, ZeroOrMissingOilInPlaceGivesNoRecoveryInPercent) {
  for (double ooip : {0.0, kNoValue}) {
    case_.SetInitialOOIP(ooip);
    const Curve curve(CreatePressureVsRecoveryCurve(case_));
    for (const auto& [flag, x, y] : PointsOf(*curve)) EXPECT_EQ(x, kNoValue) << ooip << " " << y;
  }
}

TEST_F(PressureRecoveryTest, FitOfLogPressureMarksTheFittedInitialPressure) {
  const Curve curve(FitPressureVsRecovery(case_));
  EXPECT_NEAR(Fit(kFitSlope), kSlope, 1e-12);
  EXPECT_NEAR(Fit(kFitIntercept), kIntercept, 1e-12);
  EXPECT_NEAR(Fit(kFitError), kErrorPercent, 1e-9);
  EXPECT_NEAR(Fit(kFitReferencePressure), kPressureAtNoRecovery, 1e-8);
  EXPECT_EQ(Fit(kFitReferenceRecovery), 0.0);
  // The curve keeps the pressures themselves.
  EXPECT_EQ(std::get<2>(PointsOf(*curve)[1]), 2700.0);
}

TEST_F(PressureRecoveryTest, WithTheRegressionResultTheLineMarksAbandonment) {
  Settings().SetRegressionResult(1);
  Settings().SetAbandonmentPressure(500.0);
  // The initial pressure now takes part: leave it out by the stored selection to fit the same line.
  Settings().GetPointSelection(kPressureRecoverySelection) = {0};
  const Curve curve(FitPressureVsRecovery(case_));
  EXPECT_NEAR(Fit(kFitSlope), kSlope, 1e-12);
  EXPECT_EQ(Fit(kFitReferencePressure), 500.0);
  EXPECT_NEAR(Fit(kFitReferenceRecovery), kRecoveryAt500, 1e-8);
}

TEST_F(PressureRecoveryTest, LinesThatCannotBeFittedOrNeverReachAbandonmentGiveNoValue) {
  struct Case {
    const char* what;
    std::vector<UINT> selection;
    int regression;
    double referencePressure;
    double referenceRecovery;
  };
  const Case cases[] = {
      {"one point, first pressure kept", {0, 1, 0, 0, 0, 0}, 0, 3000.0, 0.0},
      {"one point, abandonment has no recovery", {0, 1, 0, 0, 0, 0}, 1, 500.0, kNoValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings().GetPointSelection(kPressureRecoverySelection) = c.selection;
    Settings().SetRegressionResult(c.regression);
    const Curve curve(FitPressureVsRecovery(case_));
    EXPECT_EQ(Fit(kFitSlope), kNoValue);
    EXPECT_EQ(Fit(kFitIntercept), kNoValue);
    EXPECT_EQ(Fit(kFitError), kNoValue);
    EXPECT_EQ(Fit(kFitReferencePressure), c.referencePressure);
    EXPECT_EQ(Fit(kFitReferenceRecovery), c.referenceRecovery);
  }

  // A flat line never reaches the abandonment pressure.
  for (int i = 0; i < case_.GetPressureArray().GetCount(); ++i) case_.GetPressureArray().GetAt(i)->SetPressure(2500.0);
  Settings().GetPointSelection(kPressureRecoverySelection).clear();
  Settings().SetRegressionResult(1);
  const Curve flat(FitPressureVsRecovery(case_));
  EXPECT_EQ(Fit(kFitReferenceRecovery), kNoValue);
}

// Entries without a pressure, points beyond the production history and a pressure of zero
// stay out of the fit instead of turning it into nonsense.
TEST_F(PressureRecoveryTest, PointsWithoutValuesStayOutOfTheFit) {
  case_.GetPressureArray().Add(new CPressure(150.0, 0.0));
  const Curve curve(FitPressureVsRecovery(case_));
  EXPECT_NEAR(Fit(kFitSlope), kSlope, 1e-12);
  EXPECT_NEAR(Fit(kFitIntercept), kIntercept, 1e-12);
}

}  // namespace
}  // namespace vorn::model::testing
