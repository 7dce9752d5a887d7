// Sensitivity settings: defaults, legend texts and their keys by file version.
#include <cfloat>

#include "model/prediction/sensitivity_data.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

using SensitivityDataTest = ModelTest;

CSensitivityData GoldenStudy() {
  CSensitivityData s;
  s.SetActive(1);
  s.GetParameterNames().Add("a");
  s.GetParameterNames().Add("rD");
  s.SetParameter1("rD");
  s.SetParameter2("a");
  s.SetCurves(3);
  s.SetMin(0.001);
  s.SetMax(0.1);
  s.SetCurveValue(1, 0.001);
  s.SetCurveValue(2, 0.01);
  s.SetCurveValue(3, 0.1);
  s.SetActiveCurve(2);
  s.SetParameter1Value(4.0);
  return s;
}

TEST_F(SensitivityDataTest, Defaults) {
  CSensitivityData s;
  EXPECT_EQ(s.GetPoints(), 50);
  EXPECT_EQ(s.GetCurves(), 6);
  EXPECT_EQ(s.GetMin(), DBL_MIN);
  EXPECT_EQ(s.GetParameter2Value(), DBL_MIN);
  EXPECT_EQ(s.GetA(), -1.0);
  EXPECT_EQ(s.GetCurveValue(6), 0.0);
  s.SetCurves(2);
  s.SetCurveValue(3, 5.0);
  s.ResetValues();
  EXPECT_EQ(s.GetCurves(), 6);
  EXPECT_EQ(s.GetCurveValue(3), 0.0);
}

TEST_F(SensitivityDataTest, WritesTheGoldenKeysAndReadsThemBack) {
  CSensitivityData s = GoldenStudy();
  EXPECT_EQ(Written([&](CArchiveEx& ar) { s.Serialize(ar); }), Golden("sensitivity.golden"));
  CSensitivityData read;
  read.GetParameterNames().Add("old");
  Reading(Golden("sensitivity.golden"), [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_EQ(Written([&](CArchiveEx& ar) { read.Serialize(ar); }), Golden("sensitivity.golden"));
  EXPECT_EQ(read.GetParameterNames().GetSize(), 2);
}

TEST_F(SensitivityDataTest, A201FileKeepsTheLastThreeDefaults) {
  std::string text = Golden("sensitivity.golden");
  text = text.substr(0, text.find("Active Curve="));
  CSensitivityData read;
  ReadingVersion(text, 2.01, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(read.GetCurveValue(3), 0.1);
  EXPECT_EQ(read.GetActiveCurve(), 0);
  EXPECT_EQ(read.GetParameter1Value(), DBL_MIN);
  EXPECT_EQ(read.GetParameter2Value(), DBL_MIN);
  CSensitivityData newer;
  ReadingVersion(Golden("sensitivity.golden"), 2.02, [&](CArchiveEx& ar) { newer.Serialize(ar); });
  EXPECT_EQ(newer.GetActiveCurve(), 2);
  EXPECT_EQ(newer.GetParameter1Value(), 4.0);
}

TEST_F(SensitivityDataTest, FewerValuesFillTheFirstPlaces) {
  std::string text = Replaced(Golden("sensitivity.golden"), "Size=7", "Size=2");
  text = Replaced(text, "Value=0.01\r\nValue=0.1\r\nValue=0.\r\nValue=0.\r\nValue=0.\r\n", "");
  CSensitivityData read;
  Reading(text, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(read.GetCurveValue(1), 0.001);
  EXPECT_EQ(read.GetCurveValue(2), 0.0);
}

class SensitivityDamage : public ModelTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// More than seven curve values cannot be held: the study is damaged, not a reason to stop with
// an exception of its own.
TEST_P(SensitivityDamage, FailsWithFileErrorAndChangesNothing) {
  const std::string damaged = Replaced(Golden("sensitivity.golden"), GetParam().first, GetParam().second);
  CSensitivityData read;
  EXPECT_TRUE(ThrowsArchiveError([&] { Reading(damaged, [&](CArchiveEx& ar) { read.Serialize(ar); }); }));
  EXPECT_TRUE(ShowedFileError());
  EXPECT_EQ(read.GetActive(), 0);
  EXPECT_EQ(read.GetParameterNames().GetSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(Damages, SensitivityDamage,
                         ::testing::Values(std::make_pair("Size=7", "Size=8"), std::make_pair("Size=2", "Size=-1"),
                                           std::make_pair("Size=2", "Size=2000000"),
                                           std::make_pair("Points=50", "Points=fifty")),
                         [](const auto& info) { return "Damage" + std::to_string(info.index); });

struct LabelCase {
  const char* p1;
  const char* p2;
  int curve;
  double value;
  const char* label;
};

class SensitivityLabels : public ModelTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(SensitivityLabels, LegendTextOfACurve) {
  CSensitivityData s;
  s.SetParameter1(GetParam().p1);
  s.SetParameter2(GetParam().p2);
  s.SetCurveValue(GetParam().curve, GetParam().value);
  EXPECT_EQ(s.GetParameterLabel(GetParam().curve), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Curves, SensitivityLabels,
                         ::testing::Values(LabelCase{"rD", "a", 0, 0, "a Theory"}, LabelCase{"RD", "a", 0, 0, "a Theory"},
                                           LabelCase{"a", "rD", 0, 0, "Input rD"}, LabelCase{"zD", "J", 0, 0, ""},
                                           LabelCase{"rD", "zD", 2, 0.25, "zD = 0.250"},
                                           LabelCase{"rD", "A", 1, 0.00123, "A = 1.230e-003"},
                                           LabelCase{"a", "<none>", 1, 5, ""}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace vorn::model::testing
