// How an analysis' sensitivity settings reach the aquifer slots a sensitivity run reads.
#include <gtest/gtest.h>

#include <string>

#include "analyses/sensitivity_defaults.h"
#include "analyses_fixture.h"
#include "archive/archive_ex.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::kNoValue;

struct Slots {
  double a, rD, zD, J;
};

Slots SlotsOf(const CSensitivityData& data) { return {data.GetA(), data.GetRD(), data.GetZD(), data.GetJ()}; }

void ExpectSlots(const CSensitivityData& data, const Slots& expected) {
  const Slots slots = SlotsOf(data);
  EXPECT_EQ(slots.a, expected.a);
  EXPECT_EQ(slots.rD, expected.rD);
  EXPECT_EQ(slots.zD, expected.zD);
  EXPECT_EQ(slots.J, expected.J);
}

// The case's aquifer constants while a sensitivity run overrides them: a 0.5, rD 10, zD 0.3,
// J 2. The aquifer is not active, so a new analysis keeps its sensitivity settings' defaults.
class SensitivityHooksTest : public AnalysesTest {
 protected:
  void SetUp() override {
    AnalysesTest::SetUp();
    CAquiferData& aquifer = case_.GetAquiferData();
    aquifer.SetA(0.5);
    aquifer.SetRD(10.0);
    aquifer.SetZD(0.3);
    aquifer.SetJ(2.0);
    case_.SetSensitivityOverride(1);
  }

  static constexpr Slots kCase{0.5, 10.0, 0.3, 2.0};
  static constexpr Slots kUnset{-1.0, -1.0, -1.0, -1.0};
};

struct FirstParameterCase {
  const char* name;
  double baseValue;
  Slots afterSet;    // SetSensitivityValue(7)
  Slots afterCurve;  // then a curve with no second parameter
};

TEST_F(SensitivityHooksTest, TheFirstParameterNamesItsSlotAndTheOthersTakeTheCasesValues) {
  const FirstParameterCase cases[] = {
      {"a", 0.5, {7, -1, -1, -1}, {7, 10, 0.3, 2}},
      {"rD", 10.0, {-1, 7, -1, -1}, {0.5, 7, 0.3, 2}},
      {"RD", 10.0, {-1, 7, -1, -1}, {0.5, 7, 0.3, 2}},
      {"zD", 0.3, {-1, -1, 7, -1}, {0.5, 10, 7, 2}},
      {"j", 2.0, {-1, -1, -1, 7}, {0.5, 10, 0.3, 7}},
      {"U", kNoValue, {-1, -1, -1, -1}, {0.5, 10, 0.3, 2}},
  };
  for (const FirstParameterCase& c : cases) {
    SCOPED_TRACE(c.name);
    CKindAnalysis analysis(&case_, 7);
    CSensitivityData& data = analysis.GetSensitivityData();
    data.SetParameter1(c.name);
    data.SetParameter2("<none>");
    EXPECT_EQ(analysis.GetSensitivityBaseValue(), c.baseValue);
    analysis.SetSensitivityValue(7.0);
    ExpectSlots(data, c.afterSet);
    analysis.ApplySensitivityCurve(0, kNoValue);
    ExpectSlots(data, c.afterCurve);
  }
}

TEST_F(SensitivityHooksTest, ASecondParameterTakesTheCurvesValueOrTheGivenOne) {
  CKindAnalysis analysis(&case_, 7);
  CSensitivityData& data = analysis.GetSensitivityData();
  data.SetParameter1("rD");
  data.SetParameter2("J");
  data.SetCurveValue(2, 42.0);
  analysis.ApplySensitivityCurve(2, kNoValue);
  ExpectSlots(data, {-1, -1, -1, 42});
  EXPECT_EQ(data.GetParameter2Value(), 42.0);
  analysis.ApplySensitivityCurve(2, 5.0);
  ExpectSlots(data, {-1, -1, -1, 5});
  EXPECT_EQ(data.GetParameter2Value(), 5.0);
}

TEST_F(SensitivityHooksTest, ApplyingStartsFromTheCurrentValueOrTheCasesOne) {
  CKindAnalysis analysis(&case_, 7);
  CSensitivityData& data = analysis.GetSensitivityData();
  data.SetParameter1("a");
  data.SetParameter2("<none>");
  data.SetParameter1Value(kNoValue);
  analysis.ApplySensitivity();
  EXPECT_EQ(data.GetParameter1Value(), 0.5);
  ExpectSlots(data, kCase);

  data.SetParameter1Value(0.25);
  analysis.ApplySensitivity();
  ExpectSlots(data, {0.25, 10, 0.3, 2});
}

TEST_F(SensitivityHooksTest, ReadSettingsArePutIntoTheSlots) {
  CKindAnalysis source(&case_, 7);
  CSensitivityData& written = source.GetSensitivityData();
  written.SetActive(1);
  written.SetParameter1("zD");
  written.SetParameter2("J");
  written.SetParameter1Value(0.7);
  written.SetParameter2Value(3.5);
  const std::string bytes = Written([&](CArchiveEx& ar) { source.SerializeSensitivity(ar); });

  CKindAnalysis read(&case_, 7);
  Reading(bytes, [&](CArchiveEx& ar) {
    ar.SetApplVersion(CVornDoc::kApplicationVersion);
    read.SerializeSensitivity(ar);
  });
  const CSensitivityData& data = read.GetSensitivityData();
  EXPECT_EQ(data.GetActive(), 1);
  EXPECT_EQ(data.GetZD(), 0.7);
  EXPECT_EQ(data.GetJ(), 3.5);
}

// A new analysis of a case with an active aquifer starts from its model's defaults.
struct DefaultsCase {
  int geometry;
  int flowModel;
  std::vector<std::string> list;
  const char* first;
  const char* second;
  double min, max, firstValue;
  Slots slots;
};

TEST_F(SensitivityHooksTest, ANewAnalysisTakesTheDefaultsOfTheAquiferModel) {
  const DefaultsCase cases[] = {
      {CAquiferData::kRadial, CAquiferData::kUnsteadyState, {"rD", "a"}, "rD", "<none>", 2, 24.9, 10, {0.5, 10, -1, -1}},
      {CAquiferData::kLinear, CAquiferData::kFetkovichSteadyState, {"J"}, "J", "keep", 0.00001, 500, 2, {-1, -1, -1, 2}},
      {CAquiferData::kRadial, CAquiferData::kFetkovichPseudoSteadyState, {"J"}, "J", "keep", 0.00001, 500, 2,
       {-1, -1, -1, 2}},
      {CAquiferData::kLinear, CAquiferData::kUnsteadyState, {"a"}, "a", "keep", 0.00001, 100, 0.5, {0.5, -1, -1, -1}},
      {CAquiferData::kBottomwater, CAquiferData::kUnsteadyState, {"rD", "a", "zD"}, "rD", "<none>", 4, 100, 10,
       {0.5, 10, 0.3, -1}},
  };
  case_.GetAquiferData().SetActive(1);
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.geometry << "/" << c.flowModel);
    CSensitivityData data;
    data.SetParameter2("keep");
    SetSensitivityDefaults(case_, data, c.flowModel, c.geometry);
    ASSERT_EQ(data.GetParameterNames().GetSize(), static_cast<int>(c.list.size()));
    for (std::size_t i = 0; i < c.list.size(); ++i)
      EXPECT_EQ(std::string(data.GetParameterNames().GetAt(static_cast<int>(i)).GetString()), c.list[i]);
    EXPECT_STREQ(data.GetParameter1().GetString(), c.first);
    EXPECT_STREQ(data.GetParameter2().GetString(), c.second);
    EXPECT_EQ(data.GetMin(), c.min);
    EXPECT_EQ(data.GetMax(), c.max);
    EXPECT_EQ(data.GetParameter1Value(), c.firstValue);
    EXPECT_EQ(data.GetParameter2Value(), 0.0);
    ExpectSlots(data, c.slots);
  }

  // Another model empties the lists; an inactive aquifer changes nothing.
  CSensitivityData pot;
  pot.GetParameterNames().Add("rD");
  SetSensitivityDefaults(case_, pot, CAquiferData::kPot, CAquiferData::kRadial);
  EXPECT_EQ(pot.GetParameterNames().GetSize(), 0);
  case_.GetAquiferData().SetActive(0);
  CSensitivityData untouched;
  untouched.GetParameterNames().Add("rD");
  SetSensitivityDefaults(case_, untouched, CAquiferData::kUnsteadyState, CAquiferData::kRadial);
  EXPECT_EQ(untouched.GetParameterNames().GetSize(), 1);
}

}  // namespace
}  // namespace vorn::analyses::testing
