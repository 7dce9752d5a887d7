// The point selection made on a built plot: the plot's own labels carry each point's pressure
// entry to the case, whatever entries the kind leaves out, and the next build shows the choice
// (kept with its deselected look, or gone from the plots of selected points only).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph_object.h"
#include "havlena_odeh_fixture.h"
#include "model/commands/case_analysis_commands.h"

namespace vorn::analyses::testing {
namespace {

struct SelectionCase {
  int kind;
  Fluid fluid;
  // The entries the plot shows, in curve order.
  std::vector<int> plotted;
  bool keepsDeselected;
};

class PlotSelectionTest : public HavlenaOdehTest, public ::testing::WithParamInterface<SelectionCase> {
 protected:
  // Builds the kind's plot; the entry each point names and its selected flag, in curve order.
  struct Plotted {
    std::vector<int> entries;
    std::vector<int> flags;
  };
  Plotted Build(int kind, CApparentOHIPPlotData& data) {
    data.SetOwnsContents(1);
    EXPECT_TRUE(vorn::model::FillAnalysisPlotData(case_, kind, &data));
    Plotted plotted;
    const CCurveObj& curve = *data.GetCurve(0);
    const CGraphAnnotation& labels = *data.GetAnnotation(0);
    EXPECT_EQ(labels.GetSize(), curve.GetNumPoints());
    for (int j = 0; j < labels.GetSize(); ++j) {
      plotted.entries.push_back(std::stoi(labels.GetAt(j)->GetText().GetString()));
      plotted.flags.push_back(curve.GetPointFlag(j));
    }
    return plotted;
  }

  CGraphObject graph_;
};

TEST_P(PlotSelectionTest, TheLabelsOfTheBuiltPlotCarryTheChoiceToItsEntries) {
  const SelectionCase& c = GetParam();
  UseFluid(c.fluid, true);
  // Entry 2 is back at Pi.
  std::vector<double> pressures = Declining();
  pressures[2] = Pi();
  History(pressures);

  CApparentOHIPPlotData first(&graph_);
  const Plotted before = Build(c.kind, first);
  ASSERT_EQ(before.entries, c.plotted);
  EXPECT_EQ(before.flags, std::vector<int>(c.plotted.size(), 1));

  // The user deselects the second point of the plot.
  CCurveObj& curve = *first.GetCurve(0);
  CURVEPOINT point{};
  curve.GetCurvePoint(1, &point);
  point.flag = 0;
  curve.SetCurvePoint(1, point);
  vorn::model::UpdatePointSelection(case_, c.kind, &curve, first.GetAnnotation(0));
  const int deselected = c.plotted[1];
  for (int i = 0; i < case_.GetPressureArray().GetCount(); ++i)
    EXPECT_EQ(case_.GetPressureArray().GetAt(i)->IsPointSelected(c.kind), i == deselected ? 0 : 1) << "entry " << i;

  CApparentOHIPPlotData second(&graph_);
  const Plotted after = Build(c.kind, second);
  std::vector<int> entries = c.plotted;
  std::vector<int> flags(c.plotted.size(), 1);
  if (c.keepsDeselected) {
    flags[1] = 0;
  } else {
    entries.erase(entries.begin() + 1);
    flags.pop_back();
  }
  EXPECT_EQ(after.entries, entries);
  EXPECT_EQ(after.flags, flags);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlotSelectionTest,
    ::testing::Values(SelectionCase{1, Fluid::dryGas, {1, 3, 4, 5}, true},        // neither first nor Pi
                      SelectionCase{2, Fluid::dryGas, {1, 3, 4, 5}, true},
                      SelectionCase{4, Fluid::dryGas, {0, 1, 2, 3, 4, 5}, true},  // every entry
                      SelectionCase{14, Fluid::oil, {1, 2, 3, 4, 5}, true},       // not the first
                      SelectionCase{16, Fluid::gasCapOil, {1, 3, 4, 5}, true},
                      SelectionCase{10, Fluid::dryGas, {1, 3, 4, 5}, false},      // selected points only
                      SelectionCase{7, Fluid::dryGas, {1, 3, 4, 5}, false},
                      SelectionCase{8, Fluid::dryGas, {1, 2, 3, 4, 5}, true},
                      SelectionCase{19, Fluid::oil, {1, 2, 3, 4, 5}, false}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return "Kind" + std::to_string(info.param.kind); });

}  // namespace
}  // namespace vorn::analyses::testing
