// The sensitivity sheet's rules on the sample gas with an aquifer, made unsteady: which
// aquifers can have a study, the second parameter's list and group, the "a" spin, both kinds
// of defaults, and the checks of the page's values.
#include "plots/sensitivity_page_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "archive_fixture.h"
#include "model/aquifer/aquifer_data.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/prediction/sensitivity_data.h"

using namespace vorn::plots;

namespace {

class SensitivityPageTest : public vorn::archive::testing::ArchiveTest {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    SetProjectDoc(&doc_);
    ASSERT_TRUE(doc_.OnOpenDocument((std::string(VORN_EXAMPLES) + "/gas_with_aquifer.vrn").c_str()));
    case_ = doc_.GetCase(0);
    Aquifer(CAquiferData::kRadial, CAquiferData::kUnsteadyState);
  }
  void TearDown() override {
    SetProjectDoc(nullptr);
    ArchiveTest::TearDown();
  }
  void Aquifer(int geometry, int flowModel) {
    case_->GetAquiferData().SetGeometry(geometry);
    case_->GetAquiferData().SetFlowModel(flowModel);
  }
  CSensitivityPageValues Values(const char* first, double minimum, double maximum, const char* second = "<none>",
                                std::vector<double> rows = {}) const {
    CSensitivityPageValues v;
    v.first = first;
    v.second = second;
    v.firstPoints = 50;
    v.secondPoints = static_cast<int>(rows.size());
    v.minimum = minimum;
    v.maximum = maximum;
    v.secondValues = std::move(rows);
    return v;
  }

  CVornDoc doc_;
  CVornCase* case_ = nullptr;
};

TEST(SensitivityOptions, OnlyAquifersWithAConstantCanHaveAStudy) {
  struct Row {
    int geometry, flowModel;
    bool can;
  };
  const Row rows[] = {
      {CAquiferData::kRadial, CAquiferData::kPot, false},
      {CAquiferData::kLinear, CAquiferData::kSchilthuisSteadyState, false},
      {CAquiferData::kBottomwater, CAquiferData::kPot, false},
      {CAquiferData::kRadial, CAquiferData::kUnsteadyState, true},
      {CAquiferData::kLinear, CAquiferData::kFetkovichPseudoSteadyState, true},
      {CAquiferData::kBottomwater, CAquiferData::kUnsteadyState, true},
  };
  for (const Row& r : rows) EXPECT_EQ(CanEnableSensitivity(r.geometry, r.flowModel), r.can) << r.geometry << r.flowModel;
}

TEST(SensitivityPage, TheSecondListLeavesOutTheFirstAndNoneDisablesItsGroup) {
  CStringArray names;
  for (const char* n : {"rD", "a", "zD"}) names.Add(n);
  const std::vector<CString> list = SecondParameterNames(names, "RD");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], "<none>");
  EXPECT_EQ(list[1], "a");
  EXPECT_EQ(list[2], "zD");

  struct Row {
    const char* second;
    bool enabled;
    int spinMinimum;
    bool readOnly;
  };
  const Row rows[] = {{"<none>", false, 1, false}, {"a", true, 2, true}, {"A", true, 2, true},
                      {"rD", true, 1, false},      {"zD", true, 1, false}, {"J", true, 1, false}};
  for (const Row& r : rows) {
    const CSecondGroupState state = SecondGroupState(r.second);
    EXPECT_EQ(state.enabled, r.enabled) << r.second;
    EXPECT_EQ(state.spinMinimum, r.spinMinimum) << r.second;
    EXPECT_EQ(state.spinMaximum, 6) << r.second;
    EXPECT_EQ(state.pointsReadOnly, r.readOnly) << r.second;
  }
}

TEST(SensitivityPage, TheSpinOfAStepsTwoAndWraps) {
  int count = 2;
  std::vector<int> up;
  for (int i = 0; i < 4; ++i) up.push_back(count = SpinAroundCount(count, 1));
  EXPECT_EQ(up, (std::vector<int>{4, 6, 2, 4}));
  EXPECT_EQ(SpinAroundCount(2, -1), 6);
  EXPECT_EQ(SpinAroundCount(6, -3), 4);
  EXPECT_EQ(SpinAroundCount(4, 5), 6);
}

TEST_F(SensitivityPageTest, FirstDefaultsFollowTheParameterAndGeometry) {
  struct Row {
    const char* first;
    int geometry;
    double minimum, maximum;
  };
  const Row rows[] = {
      {"a", CAquiferData::kRadial, 0.00001, 100.0},  {"rD", CAquiferData::kRadial, 2.0, 24.9},
      {"rD", CAquiferData::kBottomwater, 4.0, 100.0}, {"rD", CAquiferData::kLinear, 4.0, 100.0},
      {"zD", CAquiferData::kBottomwater, 0.05, 1.0},  {"J", CAquiferData::kLinear, 0.00001, 500.0},
  };
  for (const Row& r : rows) {
    const CRange range = FirstParameterDefaults(r.first, r.geometry);
    EXPECT_DOUBLE_EQ(range.minimum, r.minimum) << r.first << r.geometry;
    EXPECT_DOUBLE_EQ(range.maximum, r.maximum) << r.first << r.geometry;
  }
}

TEST_F(SensitivityPageTest, SecondDefaultsFillTheValuesOneToSix) {
  struct Row {
    const char* second;
    int geometry;
    double first, last;
  };
  const Row rows[] = {{"rD", CAquiferData::kRadial, 2.0, 26.0},
                      {"rD", CAquiferData::kBottomwater, 4.0, 100.0},
                      {"zD", CAquiferData::kBottomwater, 0.05, 1.0},
                      {"J", CAquiferData::kRadial, 0.00001, 500.0}};
  for (const Row& r : rows) {
    Aquifer(r.geometry, CAquiferData::kUnsteadyState);
    CSensitivityData study;
    study.SetCurveValue(0, 42.0);
    SecondParameterDefaults(*case_, r.second, 3, study);
    EXPECT_NEAR(study.GetCurveValue(1), r.first, 1e-12) << r.second;
    EXPECT_NEAR(study.GetCurveValue(6), r.last, 1e-9) << r.second;
    EXPECT_DOUBLE_EQ(study.GetCurveValue(0), 42.0) << r.second;
  }
  // "a" takes the count's values around the case's a.
  Aquifer(CAquiferData::kRadial, CAquiferData::kUnsteadyState);
  const double a = vorn::model::GetAquiferA(*case_);
  ASSERT_GT(a, 0.0);
  CSensitivityData study;
  SecondParameterDefaults(*case_, "a", 4, study);
  EXPECT_NEAR(study.GetCurveValue(1), a / 10.0, a * 1e-12);
  EXPECT_NEAR(study.GetCurveValue(4), a * 10.0, a * 1e-11);
  EXPECT_DOUBLE_EQ(study.GetCurveValue(5), 0.0);
}

TEST_F(SensitivityPageTest, ApplyChecksTheRangesAsTheParametersAskFor) {
  struct Row {
    const char* what;
    int geometry;
    CSensitivityPageValues values;
    const char* message;  // empty: accepted
    int focus;
  };
  const Row rows[] = {
      {"a inverted", CAquiferData::kRadial, Values("a", 1.0, 0.5), "Minimum value must be less than maximum value.",
       kMinimumEdit},
      {"a in order", CAquiferData::kRadial, Values("a", 0.001, 50.0), "", 0},
      {"rD below 2 on a radial aquifer", CAquiferData::kRadial, Values("rD", 1.5, 10.0),
       "Minimum value is out-of-range. Please enter a value greater than or equal to 2.0", kMinimumEdit},
      {"rD below 4 in bottom water", CAquiferData::kBottomwater, Values("rD", 3.0, 10.0),
       "Minimum value is out-of-range. Please enter a value greater than or equal to 4.0", kMinimumEdit},
      {"rD inverted", CAquiferData::kRadial, Values("rD", 12.0, 10.0), "Minimum value must be less than maximum value.",
       kMinimumEdit},
      // zD and J check each end, never their order.
      {"zD inverted", CAquiferData::kBottomwater, Values("zD", 0.5, 0.2), "", 0},
      {"zD maximum too large", CAquiferData::kBottomwater, Values("zD", 0.5, 1.2),
       "Value is out-of-range. Please enter a value between 0.1 and 1.0", kMaximumEdit},
      {"J minimum too small", CAquiferData::kRadial, Values("J", 0.0, 10.0),
       "Value is out-of-range. Please enter a value between 0.0 and 500.0", kMinimumEdit},
      {"J inverted", CAquiferData::kRadial, Values("J", 100.0, 1.0), "", 0},
      {"second rD beyond 26", CAquiferData::kRadial, Values("a", 0.001, 1.0, "rD", {5.0, 27.0}),
       "Value is out-of-range. Please enter a value between 2.0 and 26.0", kPointsGrid},
      {"second rD to 26", CAquiferData::kRadial, Values("a", 0.001, 1.0, "rD", {2.0, 26.0}), "", 0},
      {"second ignored when none", CAquiferData::kRadial, Values("a", 0.001, 1.0, "<none>", {99.0}), "", 0},
  };
  for (const Row& r : rows) {
    Aquifer(r.geometry, CAquiferData::kUnsteadyState);
    const vorn::model::CPageCommit check = CheckSensitivityPage(*case_, r.values);
    EXPECT_EQ(check.committed, std::string(r.message).empty()) << r.what;
    EXPECT_EQ(std::string(check.message.GetString()), r.message) << r.what;
    EXPECT_EQ(check.focusId, r.focus) << r.what;
  }
}

TEST_F(SensitivityPageTest, StoreTakesTheRowsAndTheCasesCurrentValue) {
  CSensitivityData study;
  study.SetCurveValue(0, -7.0);
  StoreSensitivityPage(*case_, Values("a", 0.001, 1.0, "rD", {3.0, 8.0}), study);
  EXPECT_EQ(study.GetParameter1(), "a");
  EXPECT_EQ(study.GetParameter2(), "rD");
  EXPECT_EQ(study.GetPoints(), 50);
  EXPECT_EQ(study.GetCurves(), 2);
  EXPECT_DOUBLE_EQ(study.GetMin(), 0.001);
  EXPECT_DOUBLE_EQ(study.GetCurveValue(1), 3.0);
  EXPECT_DOUBLE_EQ(study.GetCurveValue(2), 8.0);
  EXPECT_DOUBLE_EQ(study.GetCurveValue(0), vorn::model::GetAquiferRD(*case_));

  study.SetCurveValue(0, -7.0);
  StoreSensitivityPage(*case_, Values("a", 0.001, 1.0, "J", {3.0}), study);
  EXPECT_DOUBLE_EQ(study.GetCurveValue(0), -7.0) << "J keeps its value 0";
}

}  // namespace
