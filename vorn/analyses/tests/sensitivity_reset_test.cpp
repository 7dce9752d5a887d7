// A committed change of the aquifer's model switches every analysis' sensitivity study off
// and gives it the defaults of the new model; a commit that keeps the model keeps the study.
#include <gtest/gtest.h>

#include <memory>

#include "analyses_fixture.h"
#include "model/dataentry/aquifer_page_model.h"

namespace vorn::analyses::testing {
namespace {

class SensitivityResetTest : public AnalysesTest {
 protected:
  void SetUp() override {
    AnalysesTest::SetUp();
    UseDryGas(4000.0, 100.0, 3e-6, 4e-6);
    CAquiferData& aquifer = case_.GetAquiferData();
    aquifer.SetActive(1);
    aquifer.SetGeometry(CAquiferData::kRadial);
    aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
    aquifer.SetFlowAngle(360.0);
    aquifer.SetInnerRadius(1000.0);
    aquifer.SetOuterRadius(10000.0);
    aquifer.SetReservoirThickness(50.0);
    aquifer.SetAquiferThickness(50.0);
    aquifer.SetPorosity(0.2);
    aquifer.SetBrineViscosity(0.4);
    aquifer.SetBrinePermeability(100.0);
    aquifer.SetWidth(2000.0);
    aquifer.SetReservoirLength(3000.0);
    aquifer.SetAquiferLength(20000.0);
    // Two analyses with a study switched on.
    for (const int kind : {7, 8}) {
      case_.SetAnalysis(kind, std::make_unique<CKindAnalysis>(&case_, kind));
      Study(kind).SetActive(1);
    }
  }

  CSensitivityData& Study(int kind) { return dynamic_cast<CApparentOHIP*>(case_.GetAnalysis(kind))->GetSensitivityData(); }
};

TEST_F(SensitivityResetTest, ANewModelSwitchesTheStudiesOffWithItsDefaults) {
  ASSERT_EQ(Study(7).GetParameter1(), "rD");
  CAquiferData working = case_.GetAquiferData();
  working.SetGeometry(CAquiferData::kLinear);
  ASSERT_TRUE(vorn::model::CommitAquifer(case_, working, 1).committed);
  for (const int kind : {7, 8}) {
    const CSensitivityData& study = Study(kind);
    EXPECT_EQ(study.GetActive(), 0) << kind;
    // Linear unsteady state varies a alone, from 0.00001 to 100.
    ASSERT_EQ(study.GetParameterNames().GetSize(), 1) << kind;
    EXPECT_EQ(study.GetParameterNames().GetAt(0), "a") << kind;
    EXPECT_EQ(study.GetParameter1(), "a") << kind;
    EXPECT_EQ(study.GetMin(), 0.00001) << kind;
    EXPECT_EQ(study.GetMax(), 100.0) << kind;
  }
}

TEST_F(SensitivityResetTest, TheSameModelWithOtherValuesKeepsTheStudies) {
  CAquiferData working = case_.GetAquiferData();
  working.SetPorosity(0.25);
  ASSERT_TRUE(vorn::model::CommitAquifer(case_, working, 1).committed);
  EXPECT_EQ(Study(7).GetActive(), 1);
  EXPECT_EQ(Study(8).GetParameter1(), "rD");
}

TEST_F(SensitivityResetTest, ARefusedCommitLeavesTheStudies) {
  CAquiferData working = case_.GetAquiferData();
  working.SetGeometry(CAquiferData::kLinear);
  working.SetWidth(-1.0);
  EXPECT_FALSE(vorn::model::CommitAquifer(case_, working, 1).committed);
  EXPECT_EQ(Study(7).GetActive(), 1);
  EXPECT_EQ(Study(7).GetParameter1(), "rD");
}

}  // namespace
}  // namespace vorn::analyses::testing
