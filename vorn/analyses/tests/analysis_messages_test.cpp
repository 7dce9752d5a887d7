// What an analysis run has to say shows once, after the run: aquifer data that cannot give
// an influx once showed their message at every step (9 and 24 boxes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/tehrani_runs.h"
#include "graph/graph_object.h"
#include "havlena_odeh_fixture.h"
#include "model/commands/case_analysis_commands.h"
#include "model/common/analysis_kind.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::EAnalysisKind;
using vorn::model::KindId;

class AnalysisMessagesTest : public HavlenaOdehTest {
 protected:
  // A gas with an unsteady radial aquifer whose outer radius is too small for its influx.
  void SetUp() override {
    HavlenaOdehTest::SetUp();
    UseFluid(Fluid::dryGas, true);
    History(Declining());
    CAquiferData& aquifer = case_.GetAquiferData();
    aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
    aquifer.SetOuterRadius(3000.0);
    aquifer.SetBrinePermeability(100.0);
    aquifer.SetBrineViscosity(0.5);
  }
};

TEST_F(AnalysisMessagesTest, APlotShowsItsInfluxMessageOnce) {
  for (EAnalysisKind kind : {EAnalysisKind::kOGIPUHO, EAnalysisKind::kOGIPHOUfromAqData,
                             EAnalysisKind::kOGIPTehraniUspec, EAnalysisKind::kOGIPCaret}) {
    sink_.Clear();
    CGraphObject graph;
    CApparentOHIPPlotData data(&graph);
    data.SetOwnsContents(1);
    EXPECT_TRUE(vorn::model::FillAnalysisPlotData(case_, KindId(kind), &data));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error - rD less than 2"}) << KindId(kind);
  }
}

TEST_F(AnalysisMessagesTest, ARegressionShowsItsInfluxMessageOnce) {
  RunTehraniOGIPUAnalysis(case_);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Error - rD less than 2"});
  // The same calculation asked for by the analysis window.
  sink_.Clear();
  EXPECT_TRUE(vorn::model::FillAnalysisPlotData(case_, KindId(EAnalysisKind::kOGIPUTehrani), nullptr));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Error - rD less than 2"});
}

}  // namespace
}  // namespace vorn::analyses::testing
