// Every analysis plot's axes carry the unit their numbers are in. The table gives each plotted
// kind's titles in the project's large and small volume units; the same case typed in the
// small units (every cumulative 1,000 times larger) must move every plotted number whose title
// changes by exactly that factor, and leave the others as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/axis_units.h"
#include "graph/graph_object.h"
#include "havlena_odeh_fixture.h"
#include "model/aquifer/aquifer_data.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::FillAnalysisPlotData;

constexpr double kSmallPerLarge = 1000.0;

struct AxisTitles {
  std::string x;
  std::string y;
};

struct UnitsCase {
  int kind;
  Fluid fluid;
  bool aquifer;
  AxisTitles large;
  AxisTitles small;
};

// The titles and every plotted point of one build.
struct Plotted {
  AxisTitles titles;
  std::vector<CURVEPOINT> points;
};

class AxisUnitsTest : public HavlenaOdehTest, public ::testing::WithParamInterface<UnitsCase> {
 protected:
  Plotted Build(int kind) {
    CGraphObject graph;
    CApparentOHIPPlotData data(&graph);
    data.SetOwnsContents(1);
    Plotted plotted;
    if (!FillAnalysisPlotData(case_, kind, &data)) {
      ADD_FAILURE() << "kind " << kind << " made no plot";
      return plotted;
    }
    plotted.titles = {data.GetXAxis()->m_csTitle.GetString(), data.GetYAxis()->m_csTitle.GetString()};
    const CCurveObj& curve = *data.GetCurve(data.GetCurveCount() - 1);
    for (int i = 0; i < curve.GetNumPoints(); ++i) {
      CURVEPOINT point{};
      curve.GetCurvePoint(i, &point);
      plotted.points.push_back(point);
    }
    return plotted;
  }

  // The same case in MSTB, MMscf and MRB: every cumulative typed 1,000 times larger.
  void TypeInSmallUnits() {
    doc_.SetVolumeType(1);
    CProductionArray& production = case_.GetProductionArray();
    for (int i = 0; i < production.GetSize(); ++i) {
      CProduction& record = *production.GetAt(i);
      record.SetNp(record.GetNp() * kSmallPerLarge);
      record.SetGp(record.GetGp() * kSmallPerLarge);
      record.SetWp(record.GetWp() * kSmallPerLarge);
      record.SetGi(record.GetGi() * kSmallPerLarge);
      record.SetWi(record.GetWi() * kSmallPerLarge);
    }
  }
};

void ExpectScaled(const char* axis, const std::vector<double>& large, const std::vector<double>& small, double factor) {
  ASSERT_EQ(large.size(), small.size());
  for (std::size_t i = 0; i < large.size(); ++i) {
    if (!vorn::HasValue(large[i])) continue;
    EXPECT_NEAR(small[i], factor * large[i], 1e-9 * std::fabs(factor * large[i]) + 1e-12)
        << axis << " of point " << i << " changed by another factor than its unit";
  }
}

std::vector<double> Coordinates(const Plotted& plotted, double CURVEPOINT::*coordinate) {
  std::vector<double> values;
  for (const CURVEPOINT& p : plotted.points) values.push_back(p.*coordinate);
  return values;
}

TEST_P(AxisUnitsTest, EachAxisNamesTheUnitOfItsNumbers) {
  const UnitsCase& c = GetParam();
  UseFluid(c.fluid, c.aquifer);
  History(Declining());
  const Plotted large = Build(c.kind);
  EXPECT_EQ(large.titles.x, c.large.x);
  EXPECT_EQ(large.titles.y, c.large.y);
  ASSERT_FALSE(large.points.empty());

  TypeInSmallUnits();
  const Plotted small = Build(c.kind);
  EXPECT_EQ(small.titles.x, c.small.x);
  EXPECT_EQ(small.titles.y, c.small.y);
  // A volume unit one step smaller holds 1,000 times the number; a ratio of volumes does not.
  ExpectScaled("x", Coordinates(large, &CURVEPOINT::x), Coordinates(small, &CURVEPOINT::x),
               c.large.x == c.small.x ? 1.0 : kSmallPerLarge);
  ExpectScaled("y", Coordinates(large, &CURVEPOINT::y), Coordinates(small, &CURVEPOINT::y),
               c.large.y == c.small.y ? 1.0 : kSmallPerLarge);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlottedKind, AxisUnitsTest,
    ::testing::Values(
        // The apparent in-place volumes against time and against the voidage F.
        UnitsCase{1, Fluid::dryGas, false, {"Time (Days)", "Apparent OGIP (Bscf)"}, {"Time (Days)", "Apparent OGIP (MMscf)"}},
        UnitsCase{2, Fluid::dryGas, false, {"Voidage (MMRB)", "Apparent OGIP (Bscf)"}, {"Voidage (MRB)", "Apparent OGIP (MMscf)"}},
        UnitsCase{12, Fluid::oil, false, {"Time (Days)", "Apparent OOIP (MMSTB)"}, {"Time (Days)", "Apparent OOIP (MSTB)"}},
        UnitsCase{13, Fluid::oil, false, {"Voidage (MMRB)", "Apparent OOIP (MMSTB)"}, {"Voidage (MRB)", "Apparent OOIP (MSTB)"}},
        // p/z against the gas produced.
        UnitsCase{3, Fluid::dryGas, false, {"Gp (Bscf)", "p/z or (1 - A)p/z (psia)"}, {"Gp (MMscf)", "p/z or (1 - A)p/z (psia)"}},
        UnitsCase{6, Fluid::dryGas, false, {"Gp (Bscf)", "p/z or (1 - A)p/z (psia)"}, {"Gp (MMscf)", "p/z or (1 - A)p/z (psia)"}},
        // Roach and Sills: divided by the pressure drop.
        UnitsCase{5, Fluid::dryGas, false, {"Beta (Bscf/psi)", "Alpha (1/psi)"}, {"Beta (MMscf/psi)", "Alpha (1/psi)"}},
        UnitsCase{30, Fluid::oil, false, {"F / (Pi - P) (MMRB/psi)", "Eo / (Pi - P) (RB/STB/psi)"},
                  {"F / (Pi - P) (MRB/psi)", "Eo / (Pi - P) (RB/STB/psi)"}},
        // Havlena & Odeh: F against E.
        UnitsCase{4, Fluid::dryGas, false, {"Eg + Efwg (RB/Mscf)", "Voidage (MMRB)"}, {"Eg + Efwg (RB/Mscf)", "Voidage (MRB)"}},
        UnitsCase{14, Fluid::oil, false, {"Eo + Efwo (RB/STB)", "Voidage (MMRB)"}, {"Eo + Efwo (RB/STB)", "Voidage (MRB)"}},
        UnitsCase{15, Fluid::gasCapOil, false, {"Eog (RB/STB)", "Voidage (MMRB)"}, {"Eog (RB/STB)", "Voidage (MRB)"}},
        // F/E against the gas cap's expansion over the oil's, S/E or We/E.
        UnitsCase{16, Fluid::gasCapOil, false, {"(Eg + Efwg) / (Eo + Efwo) (STB/Mscf)", "F / (Eo + Efwo) (MMSTB)"},
                  {"(Eg + Efwg) / (Eo + Efwo) (STB/Mscf)", "F / (Eo + Efwo) (MSTB)"}},
        UnitsCase{10, Fluid::dryGas, true, {"S / (Eg + Efwg) (psi Mscf/RB)", "F / (Eg + Efwg) (Bscf)"},
                  {"S / (Eg + Efwg) (psi Mscf/RB)", "F / (Eg + Efwg) (MMscf)"}},
        UnitsCase{21, Fluid::oil, true, {"S / (Eo + Efwo) (psi STB/RB)", "F / (Eo + Efwo) (MMSTB)"},
                  {"S / (Eo + Efwo) (psi STB/RB)", "F / (Eo + Efwo) (MSTB)"}},
        UnitsCase{26, Fluid::gasCapOil, true, {"S / Eog (psi STB/RB)", "F / Eog (MMSTB)"},
                  {"S / Eog (psi STB/RB)", "F / Eog (MSTB)"}},
        UnitsCase{7, Fluid::dryGas, true, {"We/(Eg + Efwg) (Bscf)", "F/(Eg + Efwg) (Bscf)"},
                  {"We/(Eg + Efwg) (MMscf)", "F/(Eg + Efwg) (MMscf)"}},
        UnitsCase{18, Fluid::oil, true, {"We / (Eo + Efwo) (MMSTB)", "F / (Eo + Efwo) (MMSTB)"},
                  {"We / (Eo + Efwo) (MSTB)", "F / (Eo + Efwo) (MSTB)"}},
        UnitsCase{23, Fluid::gasCapOil, true, {"We / Eog (MMSTB)", "F / Eog (MMSTB)"}, {"We / Eog (MSTB)", "F / Eog (MSTB)"}},
        // Tehrani with U given: E against F - We.
        UnitsCase{8, Fluid::dryGas, true, {"Eg + Efwg (RB/Mscf)", "F - We (MMRB)"}, {"Eg + Efwg (RB/Mscf)", "F - We (MRB)"}},
        UnitsCase{19, Fluid::oil, true, {"Eo + Efwo (RB/STB)", "F - We (MMRB)"}, {"Eo + Efwo (RB/STB)", "F - We (MRB)"}},
        UnitsCase{24, Fluid::gasCapOil, true, {"Eog (RB/STB)", "F - We (MMRB)"}, {"Eog (RB/STB)", "F - We (MRB)"}},
        // CARET: the E-CARET expansion against F.
        UnitsCase{9, Fluid::dryGas, true, {"Ecaret (RB/Mscf)", "Voidage (MMRB)"}, {"Ecaret (RB/Mscf)", "Voidage (MRB)"}},
        UnitsCase{20, Fluid::oil, true, {"Ecaret (RB/STB)", "Voidage (MMRB)"}, {"Ecaret (RB/STB)", "Voidage (MRB)"}},
        UnitsCase{25, Fluid::gasCapOil, true, {"Ecaret (RB/STB)", "Voidage (MMRB)"}, {"Ecaret (RB/STB)", "Voidage (MRB)"}}),
    [](const ::testing::TestParamInfo<UnitsCase>& info) { return "Kind" + std::to_string(info.param.kind); });

class AxisUnitsOfTheCase : public HavlenaOdehTest {};

// The Tehrani plane kinds regress on two or three terms at once: they show results, no plot.
TEST_F(AxisUnitsOfTheCase, ThePlaneKindsHaveNoPlotAxes) {
  UseFluid(Fluid::gasCapOil, true);
  History(Declining());
  CGraphObject graph;
  for (int kind : {11, 17, 22, 27, 28, 29}) {
    CApparentOHIPPlotData data(&graph);
    data.SetOwnsContents(1);
    EXPECT_FALSE(FillAnalysisPlotData(case_, kind, &data)) << kind;
  }
}

// The influx sum is a pressure drop times a dimensionless influx, or times days under the
// Schilthuis model, whose U is per psi and day.
TEST_F(AxisUnitsOfTheCase, TheInfluxSumFollowsTheAquiferModel) {
  UseFluid(Fluid::dryGas, true);
  EXPECT_EQ(std::string(AxisUnitText(EAxisUnit::kInfluxPerGasExpansion, case_).GetString()), "psi Mscf/RB");
  case_.GetAquiferData().SetFlowModel(CAquiferData::kSchilthuisSteadyState);
  EXPECT_EQ(std::string(AxisTitle(2298, EAxisUnit::kInfluxPerGasExpansion, case_).GetString()),
            "S / (Eg + Efwg) (psi days Mscf/RB)");
  EXPECT_EQ(std::string(AxisTitle(2302, EAxisUnit::kInfluxPerOilExpansion, case_).GetString()),
            "S / (Eo + Efwo) (psi days STB/RB)");
}

// A date axis shows its dates; elapsed time is counted in days.
TEST_F(AxisUnitsOfTheCase, TimeIsInDaysUnlessTheAxisShowsDates) {
  doc_.SetTimeType(CVornDoc::kElapsedDays);
  EXPECT_EQ(std::string(TimeAxisTitle().GetString()), "Time (Days)");
  doc_.SetTimeType(CVornDoc::kDates);
  EXPECT_EQ(std::string(TimeAxisTitle().GetString()), "Time");
  EXPECT_EQ(std::string(AxisTitle(2060, EAxisUnit::kTime, case_).GetString()), "Time");
  EXPECT_EQ(std::string(AxisTitle(2060, EAxisUnit::kNone, case_).GetString()), "Time");
}

}  // namespace
}  // namespace vorn::analyses::testing
