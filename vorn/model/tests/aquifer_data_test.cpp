// The aquifer data: defaults, texts and its "Aquifer" section.
#include "model/aquifer/aquifer_data.h"

#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

CAquiferData BottomwaterAquifer() {
  CAquiferData a;
  a.SetActive(1);
  a.SetCalculateConstants(1);
  a.SetGeometry(CAquiferData::kBottomwater);
  a.SetFlowModel(CAquiferData::kFetkovichPseudoSteadyState);
  a.SetBoundaryCondition(CAquiferData::kConstantPressure);
  a.SetPorosity(0.2);
  a.SetReservoirThickness(50.0);
  a.SetAquiferThickness(100.0);
  a.SetInnerRadius(1000.0);
  a.SetOuterRadius(10000.0);
  a.SetFlowAngle(180.0);
  a.SetBrineViscosity(0.5);
  a.SetBrinePermeability(200.0);
  a.SetU(0.0123);
  a.SetRD(10.0);
  a.SetA(0.001);
  a.SetZD(0.5);
  return a;
}

using AquiferDataTest = ModelTest;

TEST_F(AquiferDataTest, NewAquiferIsInactiveRadialUnsteadyWithNoFlowBoundary) {
  const CAquiferData a;
  EXPECT_FALSE(a.IsActive());
  EXPECT_EQ(a.GetGeometry(), CAquiferData::kRadial);
  EXPECT_EQ(a.GetFlowModel(), CAquiferData::kUnsteadyState);
  EXPECT_EQ(a.GetBoundaryCondition(), CAquiferData::kNoFlow);
  EXPECT_EQ(a.GetFlowAngle(), 360.0);
  EXPECT_EQ(a.GetKvKh(), 0.1);
  EXPECT_EQ(a.GetPorosity(), -1.0);
  EXPECT_EQ(a.GetU(), -1.0);
  EXPECT_EQ(a.GetCalculateConstants(), 0);
}

TEST_F(AquiferDataTest, WritesTheGoldenSectionAndReadsItBack) {
  CAquiferData a = BottomwaterAquifer();
  EXPECT_EQ(Written([&](CArchiveEx& ar) { a.Serialize(ar); }), Golden("aquifer.golden"));
  CAquiferData read;
  Reading(Golden("aquifer.golden"), [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_EQ(Written([&](CArchiveEx& ar) { read.Serialize(ar); }), Golden("aquifer.golden"));
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(AquiferDataTest, ADamagedSectionFailsWithFileErrorAndChangesNothing) {
  const std::string damaged = Replaced(Golden("aquifer.golden"), "Perm Brine=", "Perm=");
  CAquiferData read;
  EXPECT_TRUE(ThrowsArchiveError([&] { Reading(damaged, [&](CArchiveEx& ar) { read.Serialize(ar); }); }));
  EXPECT_TRUE(ShowedFileError());
  EXPECT_FALSE(read.IsActive());
  EXPECT_EQ(read.GetPorosity(), -1.0);
}

struct DescriptionCase {
  int active;
  int geometry;
  int flowModel;
  const char* text;
};

class AquiferDescriptionTest : public ModelTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(AquiferDescriptionTest, NamesGeometryFlowModelAndAquifer) {
  CAquiferData a;
  a.SetActive(GetParam().active);
  a.SetGeometry(GetParam().geometry);
  a.SetFlowModel(GetParam().flowModel);
  EXPECT_EQ(a.GetDescription(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AquiferDescriptionTest,
    ::testing::Values(DescriptionCase{1, 0, 0, "Radial Unsteady-State Aquifer"},
                      DescriptionCase{1, 1, 1, "Linear Schilthuis Steady-state Aquifer"},
                      DescriptionCase{1, 2, 2, "Bottomwater Fetkovich Steady-state Aquifer"},
                      DescriptionCase{1, 0, 3, "Radial Pot Aquifer"},
                      DescriptionCase{1, 1, 4, "Linear Fetkovich Pseudo Steady-state Aquifer"},
                      DescriptionCase{1, 7, 0, " Unsteady-State Aquifer"},
                      DescriptionCase{0, 2, 4, "No Aquifer"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(AquiferDataTest, UnitsFollowTheProjectsVolumeType) {
  CAquiferData a;
  EXPECT_EQ(a.GetConstantUnits(), "MMSTB/psi");
  EXPECT_EQ(a.GetProductivityIndexUnits(), "MMSTB/psi days");
  a.SetFlowModel(CAquiferData::kSchilthuisSteadyState);
  EXPECT_EQ(a.GetConstantUnits(), "MMSTB/(psi days)");
  doc_.SetVolumeType(1);
  EXPECT_EQ(a.GetConstantUnits(), "MSTB/(psi days)");
  EXPECT_EQ(a.GetProductivityIndexUnits(), "MSTB/psi days");
}

TEST_F(AquiferDataTest, CopyTakesEveryMember) {
  const CAquiferData source = BottomwaterAquifer();
  CAquiferData copy;
  copy.Copy(source);
  EXPECT_EQ(Written([&](CArchiveEx& ar) { copy.Serialize(ar); }), Golden("aquifer.golden"));
}

}  // namespace
}  // namespace vorn::model::testing
