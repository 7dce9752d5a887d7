// The Tehrani analyses on the sample projects of examples/, read from their files as the
// program reads them: the gas with its pot aquifer gives back G and U, the oil with its gas
// cap N and the gas-cap gas of m 0.4, the oil over its unsteady aquifer N and U.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/tehrani_analysis.h"
#include "analyses/tehrani_runs.h"
#include "controls/double.h"
#include "graph/graph_object.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "model/case/vorn_case.h"
#include "model_fixture.h"
#include "project_examples.h"

namespace vorn::analyses::testing {
namespace {

using namespace vorn::model::testing;

// The histories were solved to the pressure solver's tolerance.
constexpr double kTolerance = 1e-6;

class TehraniExamplesTest : public ModelTest {
 protected:
  // Reads the example into the test's project; the test body makes it the open one.
  CVornCase& Open(const char* file) {
    const std::string path = vorn::model::testing::ExamplePath(file);
    EXPECT_TRUE(example_.OnOpenDocument(path.c_str())) << path;
    return *example_.GetCase(0);
  }

  CTehraniAnalysis& Analysis(CVornCase& vornCase, int kind) {
    return dynamic_cast<CTehraniAnalysis&>(*vornCase.GetAnalysis(kind));
  }

  CVornDoc example_;
};

TEST_F(TehraniExamplesTest, TheAquiferGasGivesBackGAndTheUItWasMadeWith) {
  vorn::model::CScopedProjectDoc open(&example_);
  CVornCase& kestrel = Open(kAquiferGasExampleFile);
  EXPECT_EQ(RunTehraniOGIPUAnalysis(kestrel), FALSE);
  const CTehraniAnalysis& analysis = Analysis(kestrel, 11);
  EXPECT_NEAR(analysis.GetSlope(), kAquiferGasOGIP, kTolerance * kAquiferGasOGIP);
  // The history was made with the stored U, 0.011277 MMRB/psi.
  const double u = kestrel.GetAquiferData().GetU();
  EXPECT_EQ(u, 0.011277);
  EXPECT_NEAR(analysis.GetFittedU(), u, kTolerance * u);
  EXPECT_LT(analysis.GetError(), kTolerance);
}

// The kinds with U given take the U computed from the aquifer data, a little below the stored
// one the history was made with: G takes up the difference, as a line through the origin of
// F - U S = G E + (Ustored - U) S does.
TEST_F(TehraniExamplesTest, TheAquiferGasWithItsUGivenPlotsGForTheAquiferDatasU) {
  vorn::model::CScopedProjectDoc open(&example_);
  CVornCase& kestrel = Open(kAquiferGasExampleFile);
  CGraphObject graph;
  CApparentOHIPPlotData data(&graph);
  data.SetOwnsContents(1);
  ASSERT_TRUE(vorn::model::FillAnalysisPlotData(kestrel, 8, &data));
  const CTehraniAnalysis& analysis = Analysis(kestrel, 8);

  const double difference = kestrel.GetAquiferData().GetU() - vorn::model::GetAquiferU(kestrel, 0);
  double es = 0.0;
  double ee = 0.0;
  for (int i = 1; i < analysis.GetStepCount(); ++i) {
    const CApparentOHIPStep& step = *analysis.GetStep(i);
    const double e = step.Eg + step.Efwg;
    es += e * step.influxSum;
    ee += e * e;
  }
  const double g = kAquiferGasOGIP + difference * es / ee;
  EXPECT_NEAR(analysis.GetSlope(), g, kTolerance * g);
  EXPECT_GT(analysis.GetError(), 0.0);
  std::vector<std::string> lines;
  for (int i = 0; i < data.GetResultLines().GetSize(); ++i) lines.emplace_back(data.GetResultLines()[i].GetString());
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(CString(" OGIP = ") + CDouble::Format(g, 3, 1, 0) + " Bscf"));
}

TEST_F(TehraniExamplesTest, TheGasCapOilGivesBackNAndTheCapsGas) {
  vorn::model::CScopedProjectDoc open(&example_);
  CVornCase& saddleCreek = Open(kGasCapOilExampleFile);
  EXPECT_EQ(RunTehraniOOIPOGIPAnalysis(saddleCreek), FALSE);
  const CTehraniAnalysis& analysis = Analysis(saddleCreek, 17);
  EXPECT_NEAR(analysis.GetSlope(), kGasCapOilOOIP, kTolerance * kGasCapOilOOIP);
  // G = m N Boi / Bgi.
  CPVTData& pvt = saddleCreek.GetPVTData();
  const double pi = saddleCreek.GetReservoirData().GetInitialPressure();
  const double g = kGasCapOilMRatio * kGasCapOilOOIP * pvt.GetBo(pi) / pvt.GetBg(pi);
  EXPECT_NEAR(analysis.GetSecondCoefficient(), g, kTolerance * g);
  EXPECT_LT(analysis.GetError(), kTolerance);
}

// The history was solved with the U the case computes from its aquifer data.
TEST_F(TehraniExamplesTest, TheAquiferOilGivesBackNAndItsAquifersU) {
  vorn::model::CScopedProjectDoc open(&example_);
  CVornCase& lindow = Open(kAquiferOilExampleFile);
  EXPECT_EQ(RunTehraniOOIPUAnalysis(lindow), FALSE);
  const CTehraniAnalysis& analysis = Analysis(lindow, 22);
  EXPECT_NEAR(analysis.GetSlope(), kAquiferOilOOIP, kTolerance * kAquiferOilOOIP);
  const double u = vorn::model::GetAquiferU(lindow, 0);
  EXPECT_NEAR(analysis.GetFittedU(), u, kTolerance * u);
  EXPECT_LT(analysis.GetError(), kTolerance);
}

}  // namespace
}  // namespace vorn::analyses::testing
