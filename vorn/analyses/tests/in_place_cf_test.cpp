// The Roach and Sills analyses: points made from a chosen in-place value and Cf give both
// back; entries at Pi take no part ("Not Used") in these kinds alone; the plots show 1 / slope,
// Er, Cf and the error, "??" after a failed fit; the case's save stores the in-place value
// and Cf.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/in_place_cf.h"
#include "core/messages.h"
#include "model/commands/analysis_results.h"
#include "model/commands/case_analysis_commands.h"
#include "model/common/numerics.h"
#include "pz_fixture.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::FillAnalysisPlotData;
using vorn::model::kNoValue;

void ExpectClose(double expected, double actual, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected)) << what;
}

class InPlaceCfTest : public PoverZTest {
 protected:
  static constexpr double kN = 45.0;
  static constexpr double kSwo = 0.2;

  // The gas on its p/z line, with a second entry at Pi (index 3).
  void UseRoachGas() {
    UseGas();
    History({kPi, 3700, 3350, kPi, 2600, 2200, 1900});
  }

  // The engine's black oil (Pi 3000 psia, Swo 0.2, Cw 3e-6, Cf 4e-6) with water alone making
  // F = N (Eo + Efwo) at every entry, and a second entry at Pi (index 2).
  void UseSillsOil() {
    UseBlackOil(kN);
    const std::vector<double> pressures{3000, 2800, 3000, 2500, 2200, 1900, 1600};
    for (std::size_t i = 0; i < pressures.size(); ++i) {
      const double days = kDaysApart * static_cast<double>(i);
      auto* entry = new CPressure(days, pressures[i]);
      case_.GetPressureArray().Add(entry);
      const double f = kN * (entry->GetEo(case_) + entry->GetEfwo(case_));
      vorn::model::testing::AddProduction(case_, {{days, 0.0, 0.0, f / Pvt().GetBw(pressures[i]), 0.0, 0.0}});
    }
  }

  CInPlaceCfAnalysis& Run(int kind) {
    auto* analysis = dynamic_cast<CInPlaceCfAnalysis*>(GetOrCreateAnalysis(case_, kind));
    EXPECT_NE(analysis, nullptr);
    curve_ = std::make_unique<CCurveObj>();
    labels_ = std::make_unique<CGraphAnnotation>(nullptr, 1);
    analysis->CalculateCurve(curve_.get(), labels_.get());
    return *analysis;
  }

  std::vector<int> Labels() const {
    std::vector<int> labels;
    for (int i = 0; i < labels_->GetSize(); ++i) labels.push_back(std::stoi(labels_->GetAt(i)->GetText().GetString()));
    return labels;
  }

  std::unique_ptr<CCurveObj> curve_;
};

TEST_F(InPlaceCfTest, RoachGivesBackGAndCf) {
  UseRoachGas();
  const CInPlaceCfAnalysis& roach = Run(5);
  ExpectClose(kG, roach.GetInPlace(), "G");
  ExpectClose(1.0 / kG, roach.GetSlope(), "slope");
  ExpectClose(-Ce(kCw, kCf), roach.GetIntercept(), "intercept");
  ExpectClose(kCf, roach.GetCf(), "Cf");
  ExpectClose(kCf, roach.GetCfResult(), "Cf for the save");
  EXPECT_NEAR(roach.GetError(), 0.0, 1e-7);
  EXPECT_EQ(Labels(), (std::vector<int>{1, 2, 4, 5, 6}));
  // Beta = R Gt / (Pi - p) and Alpha = (R - 1) / (Pi - p) with R = (pi/zi) / (p/z).
  const CApparentOHIPStep& step = *roach.GetStep(1);
  const double r = PoverZ(kPi) / PoverZ(3700.0);
  EXPECT_DOUBLE_EQ(Point(*curve_, 0).x, r * step.Gt / 300.0);
  EXPECT_DOUBLE_EQ(Point(*curve_, 0).y, (r - 1.0) / 300.0);
}

// The entry at Pi divides by a zero drop: Roach leaves it out, the p/z kind keeps it.
TEST_F(InPlaceCfTest, AnEntryAtPiIsNotUsedByRoachAlone) {
  UseRoachGas();
  Run(5);
  EXPECT_EQ(Entry(3).IsEligible(5), 0);
  EXPECT_EQ(Entry(0).IsEligible(5), 0);
  EXPECT_EQ(Entry(3).IsPointSelected(5), 1) << "the user's choice is kept";
  PoverZTest::Run(3);
  EXPECT_EQ(Entry(3).IsEligible(3), 1);
  EXPECT_EQ(Entry(3).IsEligible(5), 0);
}

TEST_F(InPlaceCfTest, SillsGivesBackNAndCf) {
  UseSillsOil();
  const CInPlaceCfAnalysis& sills = Run(30);
  const double boi = Pvt().GetBo(3000.0);
  ExpectClose(kN, sills.GetInPlace(), "N");
  ExpectClose(-boi * (4e-6 + kSwo * 3e-6) / (1.0 - kSwo), sills.GetIntercept(), "intercept");
  ExpectClose(4e-6, sills.GetCf(), "Cf");
  EXPECT_NEAR(sills.GetError(), 0.0, 1e-7);
  EXPECT_EQ(Labels(), (std::vector<int>{1, 3, 4, 5, 6})) << "the first entry and the one at Pi are not used";
  const CApparentOHIPStep& step = *sills.GetStep(3);
  EXPECT_DOUBLE_EQ(Point(*curve_, 1).x, step.F / 500.0);
  EXPECT_DOUBLE_EQ(Point(*curve_, 1).y, step.Eo / 500.0);
}

// A deselected point keeps its place on the plot with its flag clear and leaves the fit.
TEST_F(InPlaceCfTest, ADeselectedPointIsPlottedAndLeftOut) {
  UseSillsOil();
  CProduction& record = *case_.GetProductionArray().GetAt(4);
  record.SetWp(record.GetWp() * 1.3);
  Entry(4).SetSelected(30, 0);
  const CInPlaceCfAnalysis& sills = Run(30);
  EXPECT_EQ(curve_->GetNumPoints(), 5);
  EXPECT_EQ(Point(*curve_, 2).flag, 0);
  ExpectClose(kN, sills.GetInPlace(), "N");
}

struct PlotCase {
  int kind;
  const char* title;
  const char* xTitle;
  const char* yTitle;
  std::vector<std::string> lines;
};

class InPlaceCfPlot : public InPlaceCfTest, public ::testing::WithParamInterface<PlotCase> {
 protected:
  void UseCase(int kind) {
    if (kind == 5)
      UseRoachGas();
    else
      UseSillsOil();
  }
};

TEST_P(InPlaceCfPlot, ShowsTheResultsAndStartsTheYAxisBelowTheIntercept) {
  const PlotCase& c = GetParam();
  UseCase(c.kind);
  CApparentOHIPPlotData data(nullptr);
  data.SetOwnsContents(1);
  ASSERT_TRUE(FillAnalysisPlotData(case_, c.kind, &data));
  EXPECT_EQ(std::string(data.GetTitle().GetString()), c.title);
  ASSERT_EQ(data.GetCurveCount(), 1);
  const CCurveObj& curve = *data.GetCurve(0);
  const CApparentOHIP& analysis = *vorn::analyses::GetPlotAnalysis(data);
  EXPECT_EQ(std::string(data.GetXAxis()->m_csTitle.GetString()), c.xTitle);
  EXPECT_EQ(std::string(data.GetYAxis()->m_csTitle.GetString()), c.yTitle);
  EXPECT_DOUBLE_EQ(data.GetXAxis()->m_dMaximum, 1.15 * curve.GetXMax());
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMinimum, 0.85 * analysis.GetIntercept());
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMaximum, 1.15 * curve.GetYMax());
  EXPECT_EQ(Lines(data), c.lines);
}

// Roach: Er = ce = (0.2 x 3e-6 + 4e-6) / 0.8; Sills: Er = Boi ce = 1.3 (4e-6 + 0.2 x 3e-6) / 0.8.
INSTANTIATE_TEST_SUITE_P(
    BothKinds, InPlaceCfPlot,
    ::testing::Values(PlotCase{5, "Roach Method OGIP and Cf Plot", "Beta (Bscf/psi)", "Alpha (1/psi)",
                               {" OGIP = 250.000 Bscf", " Er = 5.750e-006 1/psi", " Cf = 4.000e-006 1/psi", " Error = 0.0%"}},
                      PlotCase{30, "Sills Method OOIP and Cf Plot", "F / (Pi - P) (MMRB/psi)", "Eo / (Pi - P) (RB/STB/psi)",
                               {" OOIP = 45.000 MMSTB", " Er = 7.475e-006 RB/STB/psi", " Cf = 4.000e-006 1/psi", " Error = 0.0%"}}),
    [](const ::testing::TestParamInfo<PlotCase>& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(InPlaceCfTest, AFailedFitShowsNoValues) {
  UseRoachGas();
  for (int i = 0; i < case_.GetPressureArray().GetCount(); ++i) Entry(i).SetSelected(5, 0);
  CApparentOHIPPlotData data(nullptr);
  data.SetOwnsContents(1);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 5, &data));
  EXPECT_EQ(Lines(data), (std::vector<std::string>{" OGIP = ?? Bscf", " Er = ??", " Cf = ??", " Error = ??"}));
  const auto& roach = dynamic_cast<const CInPlaceCfAnalysis&>(*vorn::analyses::GetPlotAnalysis(data));
  EXPECT_EQ(roach.GetInPlace(), kNoValue);
  EXPECT_EQ(roach.GetCf(), kNoValue);
  EXPECT_EQ(data.GetYAxis()->m_dMinimum, 0.0);
}

// The case's save takes 1 / slope and Cf from the analysis.
TEST_F(InPlaceCfTest, TheSaveStoresGAndCf) {
  UseRoachGas();
  case_.GetReservoirData().SetConstantCf(kCf);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 5, nullptr));
  case_.GetReservoirData().SetConstantCf(1e-6);
  sink_.PushAnswer(IDOK);
  EXPECT_EQ(vorn::model::SaveResults(case_, 5), TRUE);
  EXPECT_NEAR(case_.GetInitialOGIP(), kG, 1e-9 * kG);
  EXPECT_NEAR(case_.GetReservoirData().GetConstantCf(), kCf, 1e-9 * kCf);
}

}  // namespace
}  // namespace vorn::analyses::testing
