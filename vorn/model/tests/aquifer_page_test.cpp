// The Aquifer Properties pages' rules without windows: the layout of every flow model and
// geometry, the flow-model lists and the index kept across a geometry change, the check's
// exact message, and the commit that leaves the case alone when refused.
#include <gtest/gtest.h>

#include "model/aquifer/aquifer_data.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/vorn_case.h"
#include "model/dataentry/aquifer_page_model.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

using A = CAquiferData;
using Q = EAquiferQuantity;

// "<volumetric layout> <flow data> <constants>": A, B, C or - (none); F flow data, K Kv/Kh;
// a, J, r (rD), z (zD) besides U.
std::string Describe(const CAquiferLayout& layout) {
  std::string text;
  if (!layout.shown[0]) {
    text = "-";
  } else if (layout.slots[0] == Q::kWidth) {
    text = "B";
  } else {
    text = layout.shown[5] ? "A" : "C";
  }
  text += ' ';
  text += layout.flowData ? "F" : "";
  text += layout.kvKh ? "K" : "";
  text += ' ';
  text += layout.a ? "a" : "";
  text += layout.j ? "J" : "";
  text += layout.rD ? "r" : "";
  text += layout.zD ? "z" : "";
  return text;
}

TEST(AquiferLayoutTest, EveryFlowModelAndGeometryAgainstTheGoldenTable) {
  // Rows: flow models 0 to 4; columns: radial, linear, bottomwater.
  const char* golden[5][3] = {
      {"A F ar", "B F a", "A FK arz"},  // unsteady state
      {"A F ", "B F ", "C F "},         // Schilthuis
      {"A F J", "B F J", "- F J"},      // Fetkovich steady state (not offered for bottomwater)
      {"A  ", "B  ", "A  "},            // pot
      {"A F J", "B F J", "- F J"},      // Fetkovich pseudo steady state
  };
  for (int model = 0; model < 5; ++model) {
    for (int geometry = 0; geometry < 3; ++geometry) {
      EXPECT_EQ(Describe(AquiferLayout(model, geometry)), golden[model][geometry]) << model << " " << geometry;
    }
  }
  const CAquiferLayout radial = AquiferLayout(A::kUnsteadyState, A::kRadial);
  const Q radialSlots[] = {Q::kFlowAngle, Q::kRRes, Q::kRAq, Q::kHRes, Q::kHAq, Q::kPorosity};
  for (int i = 0; i < kVolumetricSlots; ++i) EXPECT_EQ(radial.slots[static_cast<size_t>(i)], radialSlots[i]);
  const CAquiferLayout bottom = AquiferLayout(A::kSchilthuisSteadyState, A::kBottomwater);
  EXPECT_FALSE(bottom.Shows(Q::kRAq));
  EXPECT_TRUE(bottom.Shows(Q::kPorosity));
}

TEST(AquiferLayoutTest, TheFlowListsAndTheIndexKeptAcrossAGeometryChange) {
  std::vector<int> models;
  for (const CFlowModelItem& item : FlowModelList(A::kRadial)) models.push_back(item.model);
  EXPECT_EQ(models, (std::vector<int>{0, 4, 2, 1, 3}));
  models.clear();
  for (const CFlowModelItem& item : FlowModelList(A::kBottomwater)) models.push_back(item.model);
  EXPECT_EQ(models, (std::vector<int>{0, 1, 3}));
  struct Row {
    int index;
    int from;
    int to;
    int expected;
  };
  const Row rows[] = {
      {3, A::kRadial, A::kBottomwater, 1},  // Schilthuis stays Schilthuis
      {4, A::kRadial, A::kBottomwater, 2},  // Pot stays Pot
      {2, A::kRadial, A::kBottomwater, 2},  // Fetkovich is not offered: the index stays
      {1, A::kLinear, A::kBottomwater, 1},  // Fetkovich pseudo: index 1, now Schilthuis
      {1, A::kBottomwater, A::kRadial, 3},  // Schilthuis found again
      {0, A::kRadial, A::kLinear, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FlowModelIndexAfterGeometryChange(row.index, row.from, row.to), row.expected) << row.index << row.from;
  }
  EXPECT_EQ(ImpliedBoundary(A::kUnsteadyState, A::kLinear), -1);
  EXPECT_EQ(ImpliedBoundary(A::kUnsteadyState, A::kRadial), A::kNoFlow);
  EXPECT_EQ(ImpliedBoundary(A::kFetkovichSteadyState, A::kRadial), A::kConstantPressure);
  EXPECT_EQ(ImpliedBoundary(A::kPot, A::kRadial), A::kNoFlow);
}

class AquiferPageTest : public ProjectTest {
 protected:
  CVornCase& OpenExample() {
    EXPECT_TRUE(doc_.OnOpenDocument(ExampleFile(kAquiferGasExampleFile).c_str()));
    return *doc_.GetCase(0);
  }
};

// The Data page's U is the one every analysis uses: the pot aquifer's once came out negative
// (-4.698e-004 against 1.128e-002) for want of the rD its page does not show.
TEST_F(AquiferPageTest, TheConstantsShowTheUTheAnalysesUse) {
  CVornCase& vornCase = OpenExample();
  const double analyses = vorn::model::GetAquiferU(vornCase, 0);
  EXPECT_NEAR(analyses, 0.011277, 5e-6);
  EXPECT_NEAR(AquiferConstants(vornCase, vornCase.GetAquiferData()).u, analyses, 1e-12);
  // The other models of the same ring alike.
  for (int model : {A::kUnsteadyState, A::kFetkovichPseudoSteadyState, A::kSchilthuisSteadyState}) {
    CAquiferData working = vornCase.GetAquiferData();
    working.SetFlowModel(model);
    CVornCase trial(vornCase);
    trial.GetAquiferData() = working;
    const double u = AquiferConstants(vornCase, working).u;
    if (vorn::HasValue(u)) {
      EXPECT_NEAR(u, vorn::model::GetAquiferU(trial, 0), 1e-12) << model;
    }
  }
}

TEST_F(AquiferPageTest, TheCheckListsEveryBrokenRuleUnderItsHeading) {
  CVornCase& vornCase = OpenExample();
  A working = vornCase.GetAquiferData();
  working.SetFlowModel(A::kUnsteadyState);
  working.SetGeometry(A::kRadial);
  working.SetFlowAngle(361.0);
  working.SetInnerRadius(1000.0);
  working.SetOuterRadius(1000.0);  // equal passes the radius rule, but rD = 1
  working.SetAquiferThickness(-1.0);
  working.SetPorosity(0.0);
  working.SetReservoirThickness(50.0);
  working.SetBrineViscosity(0.5);
  working.SetBrinePermeability(100.0);
  EXPECT_EQ(AquiferCheckMessage(vornCase, working),
            "The following information must be updated on the Data tab:"
            "\n\tFlow Angle must be between 0 and 360"
            "\n\tAquifer Thickness must be greater than zero"
            "\n\tPorosity must be between 0 and 1"
            "\n\tRd can not be less than 2.0");
  working.SetFlowAngle(360.0);
  working.SetAquiferThickness(40.0);
  working.SetPorosity(0.2);
  working.SetOuterRadius(10000.0);
  EXPECT_EQ(AquiferCheckMessage(vornCase, working), "");
  // Bottomwater: zD from h Aq, R Res and Kv/Kh must lie between 0.05 and 1.
  working.SetGeometry(A::kBottomwater);
  working.SetKvKh(1.0);
  working.SetAquiferThickness(10.0);  // zD = 0.01
  EXPECT_EQ(AquiferCheckMessage(vornCase, working),
            "The following information must be updated on the Data tab:\n\tZd (Calculated) must be between 0.05 and 1.0");
}

TEST_F(AquiferPageTest, ARefusedCommitLeavesTheCaseAndAValidOneCopiesTheWorkingCopy) {
  CVornCase& vornCase = OpenExample();
  doc_.SetModifiedFlag(FALSE);
  const std::string before = Saved(doc_);
  A working = vornCase.GetAquiferData();
  working.SetPorosity(-1.0);
  const CPageCommit refused = CommitAquifer(vornCase, working, 1);
  EXPECT_FALSE(refused.committed);
  EXPECT_NE(refused.message.Find("Porosity must be between 0 and 1"), -1);
  doc_.SetModifiedFlag(FALSE);
  EXPECT_EQ(Saved(doc_), before);

  // Switching the aquifer off needs no valid data and clears the prediction's water influx.
  EXPECT_TRUE(CommitAquifer(vornCase, working, 0).committed);
  EXPECT_FALSE(vornCase.GetAquiferData().IsActive());
  EXPECT_EQ(vornCase.GetPredictionData().GetWaterInflux(), 0);
  EXPECT_TRUE(doc_.IsModified());
}

}  // namespace
}  // namespace vorn::model::testing
