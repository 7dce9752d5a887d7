// The p/z and Roach analyses on volumetric gases: the North Dome sample project read from its
// file, and a small case in field units whose numbers can be checked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/in_place_cf.h"
#include "analyses/pz_analysis.h"
#include "graph/graph_object.h"
#include "model/case/vorn_case.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "pz_fixture.h"
#include "project_examples.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::FillAnalysisPlotData;

class PoverZExampleTest : public vorn::model::testing::ModelTest {
 protected:
  CVornCase& Open(const char* file) {
    EXPECT_TRUE(doc_.OnOpenDocument(vorn::model::testing::ExamplePath(file).c_str())) << file;
    return *doc_.GetCase(0);
  }
  static const CInPlaceCfAnalysis* Roach(CVornCase& vornCase) {
    EXPECT_TRUE(FillAnalysisPlotData(vornCase, 5, nullptr));
    return dynamic_cast<const CInPlaceCfAnalysis*>(vornCase.GetAnalysis(5));
  }
};

// Each was made with p/Z = (Pi/Zi)(1 - Gt/G) and no rock or water expansion: North Dome, dry,
// on the Z correlation, Corrin Deep, retrograde, on its two-phase Z table against
// Gt = Gp + GE Np. Every Pi option, and Roach, find G again.
TEST_F(PoverZExampleTest, TheVolumetricGasesGiveTheirOGIP) {
  using namespace vorn::model::testing;
  const struct {
    const char* file;
    double g;
    double pi;
    const char* line;
  } samples[] = {
      {kDryGasExampleFile, kDryGasOGIP, 4200.0, " OGIP = 250.000 Bscf"},
      {kRetrogradeGasExampleFile, kRetrogradeGasOGIP, 5800.0, " OGIP = 120000.000 MMscf"},
  };
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.file);
    CVornCase& vornCase = Open(sample.file);
    ASSERT_EQ(vornCase.GetPiOption(), 1);
    for (int option : {1, 0, 2}) {
      SCOPED_TRACE(option);
      vornCase.SetPiOption(option);
      vorn::model::ApplyPiOption(vornCase);
      CGraphObject graph;
      CApparentOHIPPlotData data(&graph);
      data.SetOwnsContents(1);
      ASSERT_TRUE(FillAnalysisPlotData(vornCase, 3, &data));
      const auto* analysis = dynamic_cast<const COGIPPoverZ*>(vorn::analyses::GetPlotAnalysis(data));
      ASSERT_NE(analysis, nullptr);
      EXPECT_NEAR(analysis->GetOGIP(), sample.g, 1e-6 * sample.g);
      EXPECT_LT(analysis->GetError(), 1e-4);
      EXPECT_EQ(data.GetCurve(1)->GetNumPoints(), vornCase.GetPressureArray().GetCount());
      if (option == 2) {
        EXPECT_NEAR(analysis->GetFittedPi(), sample.pi, 1e-3);
      } else {
        ASSERT_GE(data.GetResultLines().GetSize(), 1);
        EXPECT_EQ(std::string(data.GetResultLines().GetAt(0).GetString()), sample.line);
      }
    }
    const CInPlaceCfAnalysis* roach = Roach(vornCase);
    ASSERT_NE(roach, nullptr);
    EXPECT_NEAR(roach->GetInPlace(), sample.g, 1e-6 * sample.g);
    EXPECT_NEAR(roach->GetIntercept(), 0.0, 1e-12) << "nothing but the gas expands";
  }
}

// Brack Fell's rock and water expand: Roach gives the total gas and, as its intercept, minus
// the effective compressibility (Swg Cw + Cf) / (1 - Swg).
TEST_F(PoverZExampleTest, TheWetGasGivesItsOGIPAndCompressibilityByRoach) {
  using namespace vorn::model::testing;
  const CInPlaceCfAnalysis* roach = Roach(Open(kWetGasExampleFile));
  ASSERT_NE(roach, nullptr);
  EXPECT_NEAR(roach->GetInPlace(), kWetGasOGIP, 1e-6 * kWetGasOGIP);
  EXPECT_NEAR(roach->GetIntercept(), -(0.25 * 3.0e-6 + 4.0e-6) / 0.75, 1e-11);
}

// A volumetric gas with its deviation factors from a table, five surveys:
//   p (psia)   z       p/z    Gp (Bscf)
//   1800     0.900   2000     0
//   1691     0.890   1900     0.70
//   1540     0.880   1750     1.75
//   1416     0.885   1600     2.80
//   1335     0.890   1500     3.50
// This is a constructed case, not a published one: the p/z values fall on 2000 (1 - Gp / 14),
// so by hand the line gives G = 14 Bscf, and at 2000 psia p/z the regression's Pi is the table's
// 1800 psia.
class HandCheckedGasTest : public PoverZTest {
 protected:
  void SetUp() override {
    PoverZTest::SetUp();
    UseDryGas(1800.0, 14.0);
    CPVTData& pvt = Pvt();
    pvt.SetZFacCor(ZFAC_TABLE);
    // The table holds z itself.
    pvt.SetCalculateZ(0);
    vorn::model::testing::PutTable(pvt, CALC_ZFACTOR,
                                   {{1335, 0.890}, {1416, 0.885}, {1540, 0.880}, {1691, 0.890}, {1800, 0.900}});
    const double surveys[][2] = {{1800, 0.0}, {1691, 0.70}, {1540, 1.75}, {1416, 2.80}, {1335, 3.50}};
    for (int i = 0; i < 5; ++i) {
      case_.GetPressureArray().Add(new CPressure(180.0 * i, surveys[i][0]));
      vorn::model::testing::AddProduction(case_, {{180.0 * i, 0.0, surveys[i][1], 0.0, 0.0, 0.0}});
    }
  }
};

TEST_F(HandCheckedGasTest, TheLineGivesTheHandValues) {
  for (int option : {0, 1, 2}) {
    SCOPED_TRACE(option);
    case_.SetPiOption(option);
    vorn::model::ApplyPiOption(case_);
    Run(3);
    const COGIPPoverZ& analysis = Analysis(3);
    EXPECT_NEAR(analysis.GetIntercept(), 2000.0, 1e-9);
    EXPECT_NEAR(analysis.GetSlope(), -2000.0 / 14.0, 1e-9);
    EXPECT_NEAR(analysis.GetOGIP(), 14.0, 1e-9);
    EXPECT_NEAR(analysis.GetError(), 0.0, 1e-9);
    if (option == 2) {
      EXPECT_NEAR(analysis.GetFittedPi(), 1800.0, 1e-6);
    }
  }
}

}  // namespace
}  // namespace vorn::analyses::testing
