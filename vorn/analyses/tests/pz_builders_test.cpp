// The p/z plots: their curves and looks, titles, axes and result lines by kind and Pi option;
// "??" where the fit failed; the two kinds keep their own analysis objects.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/commands/case_analysis_commands.h"
#include "model/common/numerics.h"
#include "model/engine/gas_in_place.h"
#include "pz_fixture.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::FillAnalysisPlotData;

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

class PoverZPlotTest : public PoverZTest {
 protected:
  void SetUp() override {
    PoverZTest::SetUp();
    data_.SetOwnsContents(1);
    UseGas();
    History(Declining());
  }

  CApparentOHIPPlotData data_{nullptr};
};

TEST_F(PoverZPlotTest, TheFittedPlotShowsBothCurvesTheLineAndItsResults) {
  case_.SetPiOption(1);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 3, &data_));

  EXPECT_EQ(std::string(data_.GetTitle().GetString()), "p/z vs Gp OGIP Plot");
  ASSERT_EQ(data_.GetCurveCount(), 2);
  ASSERT_EQ(data_.GetAnnotationCount(), 1);
  EXPECT_EQ(data_.GetAnnotation(0)->GetSize(), 6) << "the corrected points are labelled";
  EXPECT_EQ(vorn::analyses::GetPlotAnalysis(data_), &Analysis(3));
  const CCurveObj& uncorrected = *data_.GetCurve(0);
  const CCurveObj& corrected = *data_.GetCurve(1);
  struct Look {
    const CCurveObj& curve;
    int symbol;
  };
  for (const Look& look : {Look{uncorrected, 9}, Look{corrected, 4}}) {
    EXPECT_EQ(look.curve.GetSymbolType(), look.symbol);
    EXPECT_EQ(look.curve.GetSymbolFactor(), 14);
    EXPECT_EQ(look.curve.GetSymbolColor(), 0x0000FFu);
    EXPECT_EQ(look.curve.GetSymbolDeselectColor(), 0u);
    EXPECT_EQ(look.curve.GetSymbolOn(), 1);
    EXPECT_EQ(look.curve.GetLineOn(), 0);
    EXPECT_EQ(look.curve.GetHideFromLegend(), 0);
    EXPECT_EQ(look.curve.GetNumPoints(), 6);
  }

  const double pzi = PoverZ(kPi);
  CPlotAxisData& x = *data_.GetXAxis();
  CPlotAxisData& y = *data_.GetYAxis();
  EXPECT_EQ(std::string(x.m_csTitle.GetString()), "Gp (Bscf)");
  EXPECT_EQ(std::string(y.m_csTitle.GetString()), "p/z or (1 - A)p/z (psia)");
  EXPECT_NE(x.m_nFixed, 0);
  EXPECT_EQ(x.m_dMinimum, 0.0);
  EXPECT_NEAR(x.m_dMaximum, 1.15 * kG, 1e-9);
  EXPECT_EQ(y.m_dMinimum, 0.0);
  EXPECT_DOUBLE_EQ(y.m_dMaximum, 1.15 * pzi) << "the uncorrected points reach higher";

  // On the line y = pzi (1 - Gp / G) the abandonment p/z is reached at G (1 - pza / pzi).
  const double ultimate = kG * (1.0 - PoverZ(500.0) / pzi);
  EXPECT_EQ(Lines(data_), (std::vector<std::string>{" OGIP = 250.000 Bscf", " Error = 0.0%",
                                                    " Gp Ult at 500 psia = " + Fixed(ultimate, 3) + " Bscf",
                                                    " Pi = 4000 psia (User Specified)"}));
}

TEST_F(PoverZPlotTest, HiddenUncorrectedPointsLeaveTheLegend) {
  case_.SetShowUncorrectedPZ(0);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 3, &data_));
  const CCurveObj& uncorrected = *data_.GetCurve(0);
  EXPECT_EQ(uncorrected.GetSymbolOn(), 0);
  EXPECT_EQ(uncorrected.GetHideFromLegend(), 1);
  EXPECT_EQ(data_.GetCurve(1)->GetSymbolOn(), 1);
}

TEST_F(PoverZPlotTest, TheRegressionShowsItsPiAndNoOGIP) {
  case_.SetPiOption(2);
  vorn::model::ApplyPiOption(case_);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 3, &data_));
  EXPECT_EQ(Lines(data_), (std::vector<std::string>{" Error = 0.0%", " Pi = 4000 psia (Regression Result)"}));
}

TEST_F(PoverZPlotTest, AFailedFitShowsNoValues) {
  case_.SetPiOption(0);
  for (int i = 1; i < 6; ++i) Entry(i).SetSelected(3, 0);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 3, &data_));
  EXPECT_EQ(Lines(data_), (std::vector<std::string>{" OGIP = ?? Bscf", " Error = ??", " Gp Ult at 500 psia = ?? Bscf",
                                                    " Pi = 4000 psia (User Specified)"}));
  // Without an OGIP the X axis reaches past the points.
  EXPECT_DOUBLE_EQ(data_.GetXAxis()->m_dMaximum, 1.15 * data_.GetCurve(1)->GetXMax());
}

TEST_F(PoverZTest, AFlatLineShowsNoOGIP) {
  UseGas(kPi, 0.0, 0.0);
  case_.SetPiOption(0);
  FlatHistory();
  CApparentOHIPPlotData data(nullptr);
  data.SetOwnsContents(1);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 3, &data));
  EXPECT_EQ(Lines(data), (std::vector<std::string>{" OGIP = ?? Bscf", " Error = 0.0%", " Gp Ult at 500 psia = ?? Bscf",
                                                   " Pi = 4000 psia (User Specified)"}));
}

TEST_F(PoverZPlotTest, AFailedRegressionShowsNoPi) {
  case_.SetPiOption(2);
  for (int i = 0; i < 5; ++i) Entry(i).SetSelected(3, 0);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 3, &data_));
  EXPECT_EQ(Lines(data_), (std::vector<std::string>{" Error = ??", " Pi = ?? psia (Regression Result)"}));
}

TEST_F(PoverZPlotTest, TheWaterOutPlotShowsItsLineAndTheEstimates) {
  ASSERT_TRUE(FillAnalysisPlotData(case_, 6, &data_));
  ASSERT_EQ(data_.GetCurveCount(), 3);
  const CCurveObj& line = *data_.GetCurve(1);
  EXPECT_EQ(line.GetNumPoints(), 52);
  EXPECT_EQ(line.GetLineColor(), 0xFF0000u);
  EXPECT_EQ(line.GetLineOn(), 1);
  EXPECT_EQ(line.GetLineType(), 0);
  EXPECT_EQ(line.GetSymbolOn(), 0);
  EXPECT_EQ(line.GetHideFromLegend(), 1);
  EXPECT_EQ(line.GetSelectable(), 0);
  EXPECT_EQ(line.GetDraw(), 1);
  EXPECT_EQ(data_.GetCurve(2)->GetSymbolType(), 4) << "the analysis curve comes last";
  EXPECT_EQ(vorn::analyses::GetPlotAnalysis(data_), &Analysis(6));

  const double minimum = vorn::model::CalcOGIPEstimate(case_);
  const double estimate = vorn::model::GetOGIPEstimate(case_, 0);
  const double ultimate = vorn::model::GetUltimateGpFullWaterDrive(case_);
  EXPECT_EQ(Lines(data_), (std::vector<std::string>{" OGIP min = " + Fixed(minimum, 3) + " (Bscf)",
                                                    " OGIP est = " + Fixed(estimate, 3) + " (Bscf)",
                                                    " Gp Ult 100% W.D. = " + Fixed(ultimate, 3) + " (Bscf)"}));
  EXPECT_DOUBLE_EQ(data_.GetXAxis()->m_dMaximum, 1.15 * std::max(minimum, estimate));
}

TEST_F(PoverZPlotTest, TheTwoKindsKeepTheirOwnAnalyses) {
  ASSERT_TRUE(FillAnalysisPlotData(case_, 3, &data_));
  const double slope = Analysis(3).GetSlope();
  CApparentOHIPPlotData waterOut(nullptr);
  waterOut.SetOwnsContents(1);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 6, &waterOut));

  EXPECT_NE(case_.GetAnalysis(3), case_.GetAnalysis(6));
  const CApparentOHIP* fitted = vorn::analyses::GetPlotAnalysis(data_);
  ASSERT_NE(fitted, nullptr);
  EXPECT_EQ(fitted->GetAnalysisType(), 3);
  EXPECT_EQ(fitted->GetSlope(), slope);
  EXPECT_EQ(vorn::analyses::GetPlotAnalysis(waterOut)->GetAnalysisType(), 6);
}

TEST_F(PoverZPlotTest, WithoutPlotDataTheAnalysisKeepsTheLine) {
  case_.SetPiOption(0);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 3, nullptr));
  EXPECT_NEAR(Analysis(3).GetOGIP(), kG, 1e-9 * kG);
}

}  // namespace
}  // namespace vorn::analyses::testing
