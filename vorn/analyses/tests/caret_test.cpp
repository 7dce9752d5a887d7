// The CARET analysis: the aquifer factors ca and cu cell by cell, each with its own source of
// rD; cases made from a chosen G or N and aquifer give back the in-place value and U; an
// inactive aquifer and the Fetkovich models; the plots of the three kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/analysis_kinds.h"
#include "analyses/caret_analysis.h"
#include "analyses/caret_terms.h"
#include "dataobjects/curve_obj.h"
#include "engine_fixture.h"
#include "graph/graph_annotation.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/commands/case_analysis_commands.h"
#include "model/common/numerics.h"
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "model/plotdata/plot_data.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::kNoValue;

void ExpectClose(double expected, double actual, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected)) << what;
}

std::vector<std::string> Lines(CApparentOHIPPlotData& data) {
  std::vector<std::string> lines;
  for (int i = 0; i < data.GetResultLines().GetSize(); ++i) lines.emplace_back(data.GetResultLines().GetAt(i).GetString());
  return lines;
}

enum class Fluid { gas, oil, gasCapOil };

class CaretTest : public vorn::model::testing::EngineTest {
 protected:
  // ct 1e-5, ha / hr = 50 / 25, ro 1000 and re 5000 ft (rD 5), k 100 md, mu 0.5 cp, phi 0.2,
  // La / Lr = 8000 / 2000 ft.
  void UseFactorAquifer(int model, int geometry) {
    CAquiferData& aquifer = case_.GetAquiferData();
    aquifer.SetActive(1);
    aquifer.SetFlowModel(model);
    aquifer.SetGeometry(geometry);
    aquifer.SetAquiferThickness(50.0);
    aquifer.SetReservoirThickness(25.0);
    aquifer.SetInnerRadius(1000.0);
    aquifer.SetOuterRadius(5000.0);
    aquifer.SetBrinePermeability(100.0);
    aquifer.SetBrineViscosity(0.5);
    aquifer.SetPorosity(0.2);
    aquifer.SetAquiferLength(8000.0);
    aquifer.SetReservoirLength(2000.0);
    case_.GetReservoirData().SetCw(4e-6);
    case_.GetReservoirData().SetCfAquifer(6e-6);
  }

  // The fluid with the engine's pot aquifer (ct 7e-6, ha 100 ft, rD 10) under a reservoir 50 ft
  // thick: ca = cu = 7e-6 x 2 x 99.
  void UseFluid(Fluid fluid) {
    fluid_ = fluid;
    switch (fluid) {
      case Fluid::gas:
        UseDryGas(4000.0, 250.0, 3e-6, 4e-6);
        pressures_ = {4000, 3800, 3500, 3200, 2900, 2600};
        inPlace_ = 250.0;
        break;
      case Fluid::oil:
      case Fluid::gasCapOil:
        UseBlackOil(45.0);
        if (fluid == Fluid::gasCapOil) {
          doc_.SetGasCap(1);
          SetRock(3000.0, 0.2, 0.05, 0.15, 3e-6, 4e-6);
          case_.SetMRatio(0.4);
        }
        pressures_ = {3000, 2850, 2600, 2300, 2000, 1700};
        inPlace_ = 45.0;
        break;
    }
    UsePotAquifer();
    case_.GetAquiferData().SetReservoirThickness(50.0);
    for (std::size_t i = 0; i < pressures_.size(); ++i)
      case_.GetPressureArray().Add(new CPressure(100.0 * static_cast<double>(i), pressures_[i]));
  }

  COHIPUCaret& Analysis() {
    auto* caret = dynamic_cast<COHIPUCaret*>(GetOrCreateAnalysis(case_, COHIPUCaret::KindOfProject()));
    EXPECT_NE(caret, nullptr);
    return *caret;
  }

  COHIPUCaret& Run() {
    COHIPUCaret& caret = Analysis();
    curve_ = std::make_unique<CCurveObj>();
    labels_ = std::make_unique<CGraphAnnotation>(nullptr, 1);
    caret.CalculateCurve(curve_.get(), labels_.get());
    caret.FitLine(curve_.get(), FALSE);
    return caret;
  }

  // The pot aquifer's U: ca times the pore volume of the in-place value, by hand.
  double TrueU() {
    const double ca = 7e-6 * 2.0 * 99.0;
    if (fluid_ == Fluid::gas) return ca * inPlace_ * Pvt().GetBg(4000.0) / 0.8;
    const double gasCap = fluid_ == Fluid::gasCapOil ? 0.4 / 0.8 : 0.0;
    return ca * inPlace_ * Pvt().GetBo(3000.0) * (1.0 / 0.8 + gasCap);
  }

  // Water alone gives every entry F = inPlace x E + U (Pi - p), E = Eg + Efwg for the gas and
  // Eog for the oil: the pot's influx sum is Pi - p. U 0 makes the reservoir volumetric.
  void PlaceOnLine() { PlaceOnLine(TrueU()); }
  void PlaceOnLine(double u) {
    const double pi = pressures_.front();
    for (int i = 0; i < case_.GetPressureArray().GetCount(); ++i) {
      CPressure& entry = *case_.GetPressureArray().GetAt(i);
      const double e = fluid_ == Fluid::gas ? entry.GetEg(case_) + entry.GetEfwg(case_) : entry.GetTotalExpansion(case_);
      const double f = inPlace_ * e + u * (pi - entry.GetPressure());
      vorn::model::testing::AddProduction(case_, {{entry.GetDate(), 0, 0, f / Pvt().GetBw(entry.GetPressure()), 0, 0}});
    }
  }

  Fluid fluid_ = Fluid::gas;
  std::vector<double> pressures_;
  double inPlace_ = 0.0;
  std::unique_ptr<CCurveObj> curve_;
  std::unique_ptr<CGraphAnnotation> labels_;
};

struct FactorCase {
  const char* name;
  int model;
  int geometry;
  double ca;
  double cu;
};

class CaretFactors : public CaretTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(CaretFactors, MatchTheHandValues) {
  const FactorCase& c = GetParam();
  UseFactorAquifer(c.model, c.geometry);
  if (c.ca == 0.0)
    EXPECT_EQ(GetCaretAquiferFactor(case_), 0.0);
  else
    ExpectClose(c.ca, GetCaretAquiferFactor(case_), "ca");
  if (c.cu == 0.0)
    EXPECT_EQ(GetCaretUFactor(case_), 0.0);
  else
    ExpectClose(c.cu, GetCaretUFactor(case_), "cu");
}

// By hand: unsteady-state 2 ct ha / hr; Schilthuis radial 0.0127 k ha / (ro² ln 5 mu phi hr) and
// 0.1265 k ha / (ro² ln 5 hr mu phi), linear 0.006238 k ha / (mu phi La Lr hr) and
// 0.06327 k ha / (La Lr hr mu phi), bottomwater 0.006327063 k / (mu ha hr) and 0.06327 k / (ha hr);
// pot radial ct ha (rD² - 1) / hr, linear ct ha La / (hr Lr), bottomwater ct ha re² / (ro² hr).
INSTANTIATE_TEST_SUITE_P(
    EveryModelAndGeometry, CaretFactors,
    ::testing::Values(FactorCase{"UnsteadyRadial", 0, 0, 4e-5, 4e-5}, FactorCase{"UnsteadyLinear", 0, 1, 8e-5, 8e-5},
                      FactorCase{"UnsteadyBottomwater", 0, 2, 4e-5, 4e-5},
                      FactorCase{"SchilthuisRadial", 1, 0, 1.578190733781e-05, 1.571977384436e-04},
                      FactorCase{"SchilthuisLinear", 1, 1, 7.7975e-07, 7.90875e-06},
                      FactorCase{"SchilthuisBottomwater", 1, 2, 1.01233008e-03, 5.0616e-03},
                      FactorCase{"PotRadial", 3, 0, 4.8e-4, 4.8e-4}, FactorCase{"PotLinear", 3, 1, 8e-5, 8e-5},
                      FactorCase{"PotBottomwater", 3, 2, 5e-4, 5e-4}, FactorCase{"FetkovichRadial", 2, 0, 0, 0},
                      FactorCase{"FetkovichLinear", 2, 1, 0, 0}, FactorCase{"FetkovichBottomwater", 2, 2, 0, 0},
                      FactorCase{"PseudoSteadyRadial", 4, 0, 0, 0}, FactorCase{"PseudoSteadyLinear", 4, 1, 0, 0},
                      FactorCase{"PseudoSteadyBottomwater", 4, 2, 0, 0}),
    [](const ::testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

// While a sensitivity run puts rD 10 into the aquifer data, ca takes it; cu keeps re / ro = 5.
TEST_F(CaretTest, TheFactorsTakeRDFromTheirOwnSources) {
  UseFactorAquifer(CAquiferData::kPot, CAquiferData::kRadial);
  case_.GetAquiferData().SetRD(10.0);
  case_.SetSensitivityOverride(1);
  ExpectClose(1.98e-3, GetCaretAquiferFactor(case_), "pot ca with rD 10");
  ExpectClose(4.8e-4, GetCaretUFactor(case_), "pot cu with rD 5");
  case_.GetAquiferData().SetFlowModel(CAquiferData::kSchilthuisSteadyState);
  ExpectClose(1.103107984034e-05, GetCaretAquiferFactor(case_), "Schilthuis ca with ln 10");
  ExpectClose(1.571977384436e-04, GetCaretUFactor(case_), "Schilthuis cu with ln 5");
}

TEST_F(CaretTest, AMissingInputGivesNoFactor) {
  UseFactorAquifer(CAquiferData::kSchilthuisSteadyState, CAquiferData::kRadial);
  case_.GetAquiferData().SetBrineViscosity(-1.0);
  EXPECT_EQ(GetCaretAquiferFactor(case_), kNoValue);
  EXPECT_EQ(GetCaretUFactor(case_), kNoValue);
  case_.GetAquiferData().SetBrineViscosity(0.5);
  case_.GetAquiferData().SetReservoirThickness(0.0);
  EXPECT_EQ(GetCaretAquiferFactor(case_), kNoValue) << "a zero divisor";
}

struct LineCase {
  const char* name;
  Fluid fluid;
  int kind;
};

class CaretLine : public CaretTest, public ::testing::WithParamInterface<LineCase> {};

// F = inPlace x E + U S with U = ca PV(inPlace) is F = inPlace x (ca PV(1) S + E): the slope is
// the in-place value, and cu (= ca for the pot) gives U back.
TEST_P(CaretLine, GivesBackTheInPlaceValueAndU) {
  const LineCase& c = GetParam();
  UseFluid(c.fluid);
  PlaceOnLine();
  const COHIPUCaret& caret = Run();
  EXPECT_EQ(caret.GetAnalysisType(), c.kind);
  ExpectClose(inPlace_, caret.GetSlope(), "in place");
  EXPECT_EQ(caret.GetIntercept(), 0.0);
  EXPECT_NEAR(caret.GetError(), 0.0, 1e-7);

  ExpectClose(7e-6 * 2.0 * 99.0, GetCaretAquiferFactor(case_), "ca");
  const double u = TrueU();
  ExpectClose(u, caret.GetCaretU(), "U");
  ExpectClose(u, vorn::model::GetAnalysisAquiferU(case_, &caret, c.kind), "U of the kind");
  EXPECT_EQ(curve_->GetNumPoints(), 5);
}

INSTANTIATE_TEST_SUITE_P(EveryFluid, CaretLine,
                         ::testing::Values(LineCase{"Gas", Fluid::gas, 9},
                                           LineCase{"Oil", Fluid::oil, 20},
                                           LineCase{"GasCapOil", Fluid::gasCapOil, 25}),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Pore volumes: gas G Bgi / (1 - Swg); oil with a gas cap N Boi (1 / (1 - Swo) + m / (1 - Sog - Swg)).
TEST_F(CaretTest, ThePoreVolumeFollowsTheFluid) {
  UseFluid(Fluid::gas);
  ExpectClose(250.0 * Pvt().GetBg(4000.0) / 0.8, GetCaretPoreVolume(case_, 250.0), "gas");
  UseFluid(Fluid::gasCapOil);
  ExpectClose(45.0 * Pvt().GetBo(3000.0) * (1.0 / 0.8 + 0.4 / 0.8), GetCaretPoreVolume(case_, 45.0), "gas cap oil");
  EXPECT_EQ(GetCaretPoreVolume(case_, kNoValue), kNoValue);
}

// Without an active aquifer every E-CARET term is 0: the points stand on the y axis and no
// line through the origin fits them.
TEST_F(CaretTest, AnInactiveAquiferPutsEveryPointOnTheYAxis) {
  UseFluid(Fluid::gas);
  PlaceOnLine();
  case_.GetAquiferData().SetActive(0);
  const COHIPUCaret& caret = Run();
  ASSERT_EQ(curve_->GetNumPoints(), 5);
  for (int j = 0; j < 5; ++j) {
    double x = 1.0;
    double y = 0.0;
    curve_->GetCurveData(j, &x, &y);
    EXPECT_EQ(x, 0.0) << j;
  }
  EXPECT_EQ(caret.GetSlope(), kNoValue);
  EXPECT_EQ(caret.GetCaretU(), kNoValue);
}

// The Fetkovich models have no factor: the E-CARET term is the expansion alone and U is 0.
TEST_F(CaretTest, AFetkovichAquiferLeavesTheExpansionAlone) {
  UseFluid(Fluid::gas);
  case_.GetAquiferData().SetFlowModel(CAquiferData::kFetkovichPseudoSteadyState);
  PlaceOnLine(0.0);
  const COHIPUCaret& caret = Run();
  for (int i = 1; i < caret.GetStepCount(); ++i) {
    const CApparentOHIPStep& step = *caret.GetStep(i);
    EXPECT_DOUBLE_EQ(step.analysisC, step.Eg + step.Efwg) << i;
  }
  ExpectClose(250.0, caret.GetSlope(), "G of the volumetric gas");
  EXPECT_EQ(caret.GetCaretU(), 0.0);
}

// Only selected points are plotted.
TEST_F(CaretTest, ADeselectedPointIsNotPlotted) {
  UseFluid(Fluid::oil);
  PlaceOnLine();
  case_.GetPressureArray().GetAt(3)->SetSelected(20, 0);
  Run();
  ASSERT_EQ(labels_->GetSize(), 4);
  for (int j = 0; j < 4; ++j) EXPECT_NE(std::string(labels_->GetAt(j)->GetText().GetString()), "3");
  EXPECT_EQ(Analysis().GetStep(3)->analysisC, kNoValue);
}

struct PlotCase {
  const char* name;
  Fluid fluid;
  int kind;
  const char* title;
  const char* inPlaceLine;
};

class CaretPlot : public CaretTest, public ::testing::WithParamInterface<PlotCase> {};

TEST_P(CaretPlot, ShowsTheSlopeAsTheInPlaceValue) {
  const PlotCase& c = GetParam();
  UseFluid(c.fluid);
  PlaceOnLine();
  CApparentOHIPPlotData data(nullptr);
  data.SetOwnsContents(1);
  ASSERT_TRUE(vorn::model::FillAnalysisPlotData(case_, c.kind, &data));
  EXPECT_EQ(std::string(data.GetTitle().GetString()), c.title);
  // The E-CARET term is an expansion: per Mscf of a gas, per STB of an oil.
  EXPECT_EQ(std::string(data.GetXAxis()->m_csTitle.GetString()),
            c.fluid == Fluid::gas ? "Ecaret (RB/Mscf)" : "Ecaret (RB/STB)");
  EXPECT_EQ(std::string(data.GetYAxis()->m_csTitle.GetString()), "Voidage (MMRB)");
  EXPECT_EQ(Lines(data), (std::vector<std::string>{c.inPlaceLine, " Error = 0.0%"}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, CaretPlot,
    ::testing::Values(PlotCase{"Gas", Fluid::gas, 9, "CARET OGIP & U Plot", " OGIP = 250.000 Bscf"},
                      PlotCase{"Oil", Fluid::oil, 20, "CARET OOIP & U Plot", " OOIP = 45.000 MMSTB"},
                      PlotCase{"GasCapOil", Fluid::gasCapOil, 25, "CARET OOIP & U Plot",
                               " OOIP = 45.000 MMSTB"}),
    [](const ::testing::TestParamInfo<PlotCase>& info) { return std::string(info.param.name); });

TEST_F(CaretTest, AFailedFitShowsNoValues) {
  UseFluid(Fluid::gas);
  PlaceOnLine();
  for (int i = 0; i < case_.GetPressureArray().GetCount(); ++i) case_.GetPressureArray().GetAt(i)->SetSelected(9, 0);
  CApparentOHIPPlotData data(nullptr);
  data.SetOwnsContents(1);
  ASSERT_TRUE(vorn::model::FillAnalysisPlotData(case_, 9, &data));
  EXPECT_EQ(Lines(data), (std::vector<std::string>{" OGIP = ?? Bscf", " Error = ??"}));
  EXPECT_EQ(Analysis().GetCaretU(), kNoValue);
}

}  // namespace
}  // namespace vorn::analyses::testing
