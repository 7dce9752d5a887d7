// The point each Havlena & Odeh kind makes of one step, and the steps that give no point value.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "analyses/havlena_odeh_kinds.h"
#include "model/common/numerics.h"
#include "model/engine/step.h"

namespace vorn::analyses {
namespace {

using vorn::model::kNoValue;

// Terms of one step: gas expansion 0.02 + 0.005, oil expansion 0.04 + 0.01, Eog 0.08, F 12;
// the cases give S and We.
CApparentOHIPStep Step() {
  CApparentOHIPStep step;
  step.F = 12.0;
  step.Eg = 0.02;
  step.Efwg = 0.005;
  step.Eo = 0.04;
  step.Efwo = 0.01;
  step.totalOilExpansion = 0.08;
  return step;
}

const CHavlenaOdehKind& Row(int kind) {
  const CHavlenaOdehKind* row = FindHavlenaOdehKind(kind);
  EXPECT_NE(row, nullptr) << kind;
  return *row;
}

struct PointCase {
  int kind;
  double influx;
  double x;
  double y;
};

class HavlenaOdehPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(HavlenaOdehPointTest, TheKindTakesItsTermsFromTheStep) {
  const PointCase& c = GetParam();
  CApparentOHIPStep step = Step();
  step.influxSum = c.influx;
  step.We = c.influx;
  const DPOINT point = HavlenaOdehPoint(Row(c.kind), step);
  EXPECT_DOUBLE_EQ(point.x, c.x);
  EXPECT_DOUBLE_EQ(point.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HavlenaOdehPointTest,
                         ::testing::Values(PointCase{4, 99.0, 0.025, 12.0},          // E, F
                                           PointCase{14, 99.0, 0.05, 12.0},          // Eo + Efwo, F
                                           PointCase{15, 99.0, 0.08, 12.0},          // Eog, F
                                           PointCase{16, 99.0, 0.5, 240.0},          // gas / oil, F / oil
                                           PointCase{10, 3.0, 120.0, 480.0},         // S / E, F / E
                                           PointCase{21, 3.0, 60.0, 240.0},          //
                                           PointCase{26, 3.0, 37.5, 150.0},          //
                                           PointCase{7, 0.5, 20.0, 480.0},           // We / E, F / E
                                           PointCase{18, 0.5, 10.0, 240.0},          //
                                           PointCase{23, 0.5, 6.25, 150.0}),         //
                         [](const ::testing::TestParamInfo<PointCase>& info) {
                           return "Kind" + std::to_string(info.param.kind);
                         });

TEST(HavlenaOdehKindsTest, TenKindsEachOnce) {
  std::set<int> kinds;
  for (const CHavlenaOdehKind& row : HavlenaOdehKinds()) {
    kinds.insert(row.kind);
    EXPECT_EQ(FindHavlenaOdehKind(row.kind), &row);
  }
  EXPECT_EQ(kinds, (std::set<int>{4, 7, 10, 14, 15, 16, 18, 21, 23, 26}));
  EXPECT_EQ(FindHavlenaOdehKind(8), nullptr);
  EXPECT_EQ(FindHavlenaOdehKind(0), nullptr);
}

// A missing term or a zero divisor leaves the point without value, so plots and fits pass it
// over instead of taking an infinite or near-zero coordinate.
struct NoPointCase {
  const char* what;
  int kind;
  double CApparentOHIPStep::*term;
  double value;
  double influx;
};

class HavlenaOdehNoPointTest : public ::testing::TestWithParam<NoPointCase> {};

TEST_P(HavlenaOdehNoPointTest, GivesNoValue) {
  const NoPointCase& c = GetParam();
  CApparentOHIPStep step = Step();
  if (c.term != nullptr) step.*c.term = c.value;
  step.influxSum = c.influx;
  step.We = c.influx;
  const DPOINT point = HavlenaOdehPoint(Row(c.kind), step);
  EXPECT_EQ(point.x, kNoValue) << c.what;
  EXPECT_EQ(point.y, kNoValue) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    MissingTermsAndZeroDivisors, HavlenaOdehNoPointTest,
    ::testing::Values(NoPointCase{"gas case: no oil terms", 16, &CApparentOHIPStep::Eo, kNoValue, 0.0},
                      NoPointCase{"gas case: no Eog", 15, &CApparentOHIPStep::totalOilExpansion, kNoValue, 0.0},
                      NoPointCase{"no F", 4, &CApparentOHIPStep::F, kNoValue, 0.0},
                      NoPointCase{"no Efwg", 10, &CApparentOHIPStep::Efwg, kNoValue, 1.0},
                      NoPointCase{"oil expansion zero", 16, &CApparentOHIPStep::Eo, -0.01, 0.0},
                      NoPointCase{"Eog zero", 26, &CApparentOHIPStep::totalOilExpansion, 0.0, 1.0},
                      NoPointCase{"Eog below the zero test", 23, &CApparentOHIPStep::totalOilExpansion, 1e-12, 1.0},
                      NoPointCase{"influx without value", 10, nullptr, 0.0, kNoValue},
                      NoPointCase{"We without value", 18, nullptr, 0.0, kNoValue}),
    [](const ::testing::TestParamInfo<NoPointCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c != 0; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

TEST(HavlenaOdehPointTest, AnExpansionOfZeroIsAPointAtTheOriginForTheKindsWithoutDivision) {
  CApparentOHIPStep step = Step();
  step.Eo = 0.0;
  step.Efwo = 0.0;
  step.F = 0.0;
  const DPOINT point = HavlenaOdehPoint(Row(14), step);
  EXPECT_EQ(point.x, 0.0);
  EXPECT_EQ(point.y, 0.0);
}

}  // namespace
}  // namespace vorn::analyses
