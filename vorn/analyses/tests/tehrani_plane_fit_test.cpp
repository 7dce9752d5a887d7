// The Tehrani regression over steps made by hand: withdrawals that lie exactly on the plane
// of each kind give back the coefficients they were made from, with no error; too few
// selected steps and terms that do not tell the variables apart give no values.
#include "analyses/tehrani_plane_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/engine/step.h"
#include "tehrani_fixture.h"

namespace vorn::analyses {
namespace {

using testing::ExpectClose;
using testing::KindName;

using vorn::model::kNoValue;

// What the steps are made from.
struct Truth {
  double n;  // N, or G of kind 11
  double g;
  double u;
};

// Terms of one step that vary independently of each other.
struct Terms {
  double eo, efwo, eg, efwg, eog, s;
};

const Terms kTerms[] = {
    {0.010, 0.0010, 0.20, 0.004, 0.030, 150.0}, {0.025, 0.0020, 0.35, 0.009, 0.070, 310.0},
    {0.045, 0.0032, 0.61, 0.013, 0.110, 420.0}, {0.071, 0.0041, 0.80, 0.018, 0.190, 700.0},
    {0.090, 0.0052, 1.30, 0.022, 0.230, 810.0}, {0.130, 0.0063, 1.55, 0.027, 0.320, 1200.0},
};

constexpr double kBgFirst = 0.0009;
constexpr double kBoFirst = 1.31;
constexpr double kKnownU = 0.5;

class TehraniPlaneFitTest : public ::testing::Test {
 protected:
  // The first step (the first pressure entry) is never eligible; the others lie on the plane.
  void MakeSteps(const CTehraniKind& kind, const Truth& truth, int count = 6) {
    auto first = std::make_unique<CApparentOHIPStep>();
    first->Bg = kBgFirst;
    first->Bo = kBoFirst;
    Keep(std::move(first));
    for (int i = 0; i < count; ++i) Keep(OnPlane(kind, truth, kTerms[i]));
  }

  std::unique_ptr<CApparentOHIPStep> OnPlane(const CTehraniKind& kind, const Truth& truth, const Terms& t) {
    auto step = std::make_unique<CApparentOHIPStep>();
    step->eligible = 1;
    step->selected = 1;
    step->Eo = t.eo;
    step->Efwo = t.efwo;
    step->Eg = t.eg;
    step->Efwg = t.efwg;
    step->totalOilExpansion = t.eog;
    step->influxSum = t.s;
    double f = 0.0;
    for (int k = 0; k < kind.variables; ++k) {
      const double x = TehraniTermValue(kind.terms[k], *step);
      switch (kind.results[k]) {
        case TehraniResult::inPlace: f += truth.n * x; break;
        case TehraniResult::secondInPlace: f += truth.g * x; break;
        case TehraniResult::fittedU: f += truth.u * x; break;
      }
    }
    step->F = kind.subtractsKnownInflux ? f + kKnownU * t.s : f;
    return step;
  }

  void Keep(std::unique_ptr<CApparentOHIPStep> step) {
    steps_.push_back(step.get());
    owned_.push_back(std::move(step));
  }

  CApparentOHIPStep& Step(int i) { return *owned_[i]; }

  CTehraniPlaneResult Fit(int kind) { return FitTehraniPlane(*FindTehraniKind(kind), steps_, kKnownU); }

  std::vector<const CApparentOHIPStep*> steps_;
  std::vector<std::unique_ptr<CApparentOHIPStep>> owned_;
};

void ExpectNoFit(const CTehraniPlaneResult& r) {
  EXPECT_FALSE(r.fitted);
  EXPECT_EQ(r.inPlace, kNoValue);
  EXPECT_EQ(r.secondInPlace, kNoValue);
  EXPECT_EQ(r.fittedU, kNoValue);
  EXPECT_EQ(r.mRatio, kNoValue);
  EXPECT_EQ(r.error, kNoValue);
}

const Truth kTruth{120.0, 45.0, 0.8};

class TehraniEveryPlaneKind : public TehraniPlaneFitTest, public ::testing::WithParamInterface<int> {};

TEST_P(TehraniEveryPlaneKind, RecoversTheCoefficientsItWasMadeFromWithNoError) {
  const CTehraniKind& kind = *FindTehraniKind(GetParam());
  MakeSteps(kind, kTruth);
  const CTehraniPlaneResult r = Fit(kind.kind);
  ASSERT_TRUE(r.fitted);
  ExpectClose(kTruth.n, r.inPlace, "first coefficient");
  EXPECT_FALSE(std::isnan(r.error));
  EXPECT_EQ(r.error, 0.0);
  if (kind.FindsSecondInPlace())
    ExpectClose(kTruth.g, r.secondInPlace, "G");
  else
    EXPECT_EQ(r.secondInPlace, kNoValue);
  if (kind.FindsU())
    ExpectClose(kTruth.u, r.fittedU, "U");
  else
    EXPECT_EQ(r.fittedU, kNoValue);
  if (kind.findsMRatio)
    ExpectClose(kTruth.g * kBgFirst / (kTruth.n * kBoFirst), r.mRatio, "m");
  else
    EXPECT_EQ(r.mRatio, kNoValue);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TehraniEveryPlaneKind, ::testing::Values(11, 17, 22, 27, 28, 29), KindName());

TEST_F(TehraniPlaneFitTest, StepsLeftOutDeselectedOrWithoutValuesDoNotPullThePlane) {
  const CTehraniKind& kind = *FindTehraniKind(29);
  MakeSteps(kind, kTruth);
  Keep(OnPlane(kind, kTruth, kTerms[0]));
  Keep(OnPlane(kind, kTruth, kTerms[1]));
  Step(2).selected = 0;
  Step(2).F *= 3.0;
  Step(4).eligible = 0;
  Step(4).F = -50.0;
  // An influx that could not be calculated, and a withdrawal without value.
  Step(7).influxSum = kNoValue;
  Step(8).F = kNoValue;
  const CTehraniPlaneResult r = Fit(29);
  ASSERT_TRUE(r.fitted);
  ExpectClose(kTruth.n, r.inPlace, "N");
  ExpectClose(kTruth.g, r.secondInPlace, "G");
  ExpectClose(kTruth.u, r.fittedU, "U");
}

TEST_F(TehraniPlaneFitTest, ScatterShowsAsAnError) {
  MakeSteps(*FindTehraniKind(17), kTruth);
  Step(3).F *= 1.05;
  const CTehraniPlaneResult r = Fit(17);
  ASSERT_TRUE(r.fitted);
  EXPECT_GT(r.error, 0.1);
}

struct TooFewCase {
  int kind;
  int selected;  // steps on the plane; as many as variables is the least that fits
  bool fits;
};

class TehraniSelectedCount : public TehraniPlaneFitTest, public ::testing::WithParamInterface<TooFewCase> {};

TEST_P(TehraniSelectedCount, NeedsAsManySelectedStepsAsVariables) {
  const TooFewCase c = GetParam();
  MakeSteps(*FindTehraniKind(c.kind), kTruth, c.selected);
  const CTehraniPlaneResult r = Fit(c.kind);
  if (!c.fits) {
    ExpectNoFit(r);
    return;
  }
  ASSERT_TRUE(r.fitted);
  ExpectClose(kTruth.n, r.inPlace, "first coefficient");
  EXPECT_EQ(r.error, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TehraniSelectedCount,
                         ::testing::Values(TooFewCase{11, 1, false}, TooFewCase{11, 2, true},
                                           TooFewCase{28, 1, false}, TooFewCase{28, 2, true},
                                           TooFewCase{29, 2, false}, TooFewCase{29, 3, true}),
                         [](const auto& info) {
                           return "Kind" + std::to_string(info.param.kind) + "With" +
                                  std::to_string(info.param.selected);
                         });

TEST_F(TehraniPlaneFitTest, TermsThatMoveTogetherGiveNoValues) {
  const CTehraniKind& kind = *FindTehraniKind(11);
  MakeSteps(kind, kTruth);
  // S twice Eg + Efwg (exactly, in binary): the plane is not determined.
  for (std::size_t i = 1; i < owned_.size(); ++i) owned_[i]->influxSum = 2.0 * (owned_[i]->Eg + owned_[i]->Efwg);
  ExpectNoFit(Fit(11));
}

TEST_F(TehraniPlaneFitTest, NoStepsGiveNoValues) { ExpectNoFit(Fit(22)); }

}  // namespace
}  // namespace vorn::analyses
