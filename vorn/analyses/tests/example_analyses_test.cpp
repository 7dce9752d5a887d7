// The apparent analyses on the sample projects of examples/, read from their files as the
// program reads them: the step table is built and every apparent plot gives the in-place
// volume the project was made with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analyses/apparent_ohip.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_object.h"
#include "model/commands/case_analysis_commands.h"
#include "model/engine/engine.h"
#include "model/plotdata/plot_data.h"
#include "model/case/vorn_case.h"
#include "model_fixture.h"
#include "project_examples.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::FillAnalysisPlotData;

struct ExampleCase {
  const char* file;
  int kind;
  double inPlace;
  std::vector<std::string> lines;
};

class ExampleAnalysesTest : public vorn::model::testing::ModelTest {
 protected:
  // The sample's one case, read as the program reads it, and its plot of the kind.
  const CApparentOHIP* Plot(const char* file, int kind) {
    EXPECT_TRUE(doc_.OnOpenDocument(vorn::model::testing::ExamplePath(file).c_str())) << file;
    case_ = doc_.GetCase(0);
    EXPECT_EQ(vorn::model::BuildStepTable(*case_), 1);
    data_.reset();
    data_ = std::make_unique<CApparentOHIPPlotData>(&graph_);
    data_->SetOwnsContents(1);
    EXPECT_TRUE(FillAnalysisPlotData(*case_, kind, data_.get()));
    return vorn::analyses::GetPlotAnalysis(*data_);
  }

  CVornCase* case_ = nullptr;
  CGraphObject graph_;
  std::unique_ptr<CApparentOHIPPlotData> data_;
};

TEST_F(ExampleAnalysesTest, TheApparentPlotsGiveTheExamplesInPlaceVolumes) {
  using namespace vorn::model::testing;
  const ExampleCase cases[] = {
      {kDryGasExampleFile, 1, kDryGasOGIP, {" OGIP = 250.000 Bscf", " Error = 0.0%"}},
      {kDryGasExampleFile, 2, kDryGasOGIP, {" OGIP = 250.000 Bscf", " Error = 0.0%"}},
      {kWetGasExampleFile, 1, kWetGasOGIP, {" OGIP = 200.000 Bscf", " Error = 0.0%"}},
      {kWetGasExampleFile, 2, kWetGasOGIP, {" OGIP = 200.000 Bscf", " Error = 0.0%"}},
      {kRetrogradeGasExampleFile, 2, kRetrogradeGasOGIP, {" OGIP = 120000.000 MMscf", " Error = 0.0%"}},
      {kGasCapOilExampleFile, 12, kGasCapOilOOIP, {" OOIP = 45000.000 MSTB", " Error = 0.0%"}},
      {kGasCapOilExampleFile, 13, kGasCapOilOOIP, {" OOIP = 45000.000 MSTB", " Error = 0.0%"}},
  };
  for (const ExampleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.file << " kind " << c.kind);
    const CApparentOHIP* analysis = Plot(c.file, c.kind);
    ASSERT_NE(analysis, nullptr);
    EXPECT_NEAR(analysis->GetIntercept(), c.inPlace, 1e-6 * c.inPlace);
    EXPECT_LT(analysis->GetError(), 1e-6);
    // Every entry after the first is a point.
    EXPECT_EQ(data_->GetCurve(0)->GetNumPoints(), case_->GetPressureArray().GetCount() - 1);
    std::vector<std::string> lines;
    for (int i = 0; i < data_->GetResultLines().GetSize(); ++i) lines.emplace_back(data_->GetResultLines().GetAt(i).GetString());
    EXPECT_EQ(lines, c.lines);
  }
}

// North Dome has no rock or water compressibility: Roach's Cf is 0 to what the data support,
// with its unit, never a rounding residue like -1.388e-018.
TEST_F(ExampleAnalysesTest, RoachGivesAZeroCompressibilityAsZeroWithItsUnit) {
  Plot(vorn::model::testing::kDryGasExampleFile, 5);
  std::vector<std::string> lines;
  for (int i = 0; i < data_->GetResultLines().GetSize(); ++i) lines.emplace_back(data_->GetResultLines().GetAt(i).GetString());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], " OGIP = 250.000 Bscf");
  EXPECT_EQ(lines[2], " Cf = 0 1/psi");
}

// Water coming in lifts every apparent OGIP or OOIP above the true volume, and the points
// leave the level line the volumetric reservoirs keep.
TEST_F(ExampleAnalysesTest, TheAquiferSamplesLieAboveTheirTrueVolumes) {
  using namespace vorn::model::testing;
  const struct {
    const char* file;
    int kind;
    double inPlace;
  } cases[] = {
      {kAquiferGasExampleFile, 2, kAquiferGasOGIP},
      {kAquiferOilExampleFile, 13, kAquiferOilOOIP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const CApparentOHIP* analysis = Plot(c.file, c.kind);
    ASSERT_NE(analysis, nullptr);
    const CCurveObj& curve = *data_->GetCurve(0);
    ASSERT_GT(curve.GetNumPoints(), 2);
    EXPECT_GT(curve.GetYMin(), c.inPlace);
    EXPECT_GT(analysis->GetIntercept(), c.inPlace);
    EXPECT_GT(analysis->GetError(), 0.0);
  }
}

}  // namespace
}  // namespace vorn::analyses::testing
