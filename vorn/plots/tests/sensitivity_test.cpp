// Sensitivity studies: the page's curve values, the run's x values, the slider's resting
// place, and the common builder on the sample gas with an aquifer made unsteady radial.
#include "plots/sensitivity_plots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "analyses/sensitivity_defaults.h"
#include "archive_fixture.h"
#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_object.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "model/prediction/sensitivity_data.h"
#include "plots/prediction_axes.h"
#include "plots/sensitivity_edit.h"
#include "plots/sensitivity_values.h"

using namespace vorn::plots;

namespace {

TEST(SensitivityValues, LogSpacedGivesEqualRatiosFromMinToMax) {
  CSensitivityData data;
  data.SetCurveValue(0, 7.0);
  SetSensitivityValuesLogSpaced(data, 2.0, 26.0);
  const double expected[] = {2.0, 3.341, 5.580, 9.320, 15.566, 26.0};
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(data.GetCurveValue(i), expected[i - 1], 5e-4) << i;
  EXPECT_DOUBLE_EQ(data.GetCurveValue(0), 7.0) << "value 0 is not touched";
  EXPECT_NEAR(data.GetCurveValue(2) / data.GetCurveValue(1), data.GetCurveValue(6) / data.GetCurveValue(5), 1e-12);
}

TEST(SensitivityValues, AroundCurrentLeavesTheCurrentValueOut) {
  CSensitivityData data;
  const double a = 0.02;
  SetSensitivityValuesAroundCurrent(data, a, 6);
  const double six[] = {a / 10, a / std::pow(10, 2.0 / 3), a / std::pow(10, 1.0 / 3),
                        a * std::pow(10, 1.0 / 3), a * std::pow(10, 2.0 / 3), a * 10};
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(data.GetCurveValue(k), six[k - 1], 1e-15) << k;
  // Five values: offsets -3, -2, -1, 1, 2 over 5 / 2 = 2.
  SetSensitivityValuesAroundCurrent(data, a, 5);
  EXPECT_NEAR(data.GetCurveValue(1), a * std::pow(10, -1.5), 1e-15);
  EXPECT_NEAR(data.GetCurveValue(5), a * 10, 1e-15);
}

TEST(SensitivityValues, TheCountSpinsBetweenTwoAndSix) {
  EXPECT_EQ(StepAroundCount(2, 1), 4);
  EXPECT_EQ(StepAroundCount(6, 1), 2);
  EXPECT_EQ(StepAroundCount(2, -1), 6);
  EXPECT_EQ(StepAroundCount(4, -1), 2);
}

TEST(SensitivityValues, AReleasedSliderRestsOnAPointOfTheActiveCurve) {
  CCurveObj curve(3);
  curve.SetCurveData(0, 2.0, 1.0);
  curve.SetCurveData(1, 4.0, 1.0);
  curve.SetCurveData(2, 8.0, 1.0);
  const struct {
    double x, expected;
  } cases[] = {{1.0, 2.0}, {2.0, 2.0}, {2.9, 2.0}, {3.0, 4.0}, {5.9, 4.0}, {6.0, 8.0}, {9.0, 8.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(SnapToCurvePoint(curve, c.x), c.expected) << c.x;
}

TEST(SensitivityValues, TheStatusPaneShowsTheSliderValue) {
  CSensitivityData data;
  data.SetParameter1("rD");
  data.SetParameter1Value(vorn::kNoValue);
  EXPECT_STREQ(SliderStatusText(data), "");
  data.SetParameter1Value(3.25);
  EXPECT_STREQ(SliderStatusText(data), "3.25000");
  data.SetParameter1("a");
  data.SetParameter1Value(0.000125);
  EXPECT_STREQ(SliderStatusText(data), "1.250e-004");
  const auto xs = SensitivityRunValues(1.0, 100.0, 3);
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_DOUBLE_EQ(xs[1], 10.0);
}

// The sample gas with its aquifer radial and unsteady, so that rD and a can vary.
class SensitivityBuilder : public vorn::archive::testing::ArchiveTest {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    SetProjectDoc(&doc_);
    ASSERT_TRUE(doc_.OnOpenDocument((std::string(VORN_EXAMPLES) + "/gas_with_aquifer.vrn").c_str()));
    vornCase_ = doc_.GetCase(0);
    CAquiferData& aquifer = vornCase_->GetAquiferData();
    aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
    aquifer.SetGeometry(CAquiferData::kRadial);
    analysis_ = vorn::analyses::GetOrCreateAnalysis(*vornCase_, kKind);
    ASSERT_NE(analysis_, nullptr);
    CSensitivityData& study = analysis_->GetSensitivityData();
    vorn::analyses::SetSensitivityDefaults(*vornCase_, study, CAquiferData::kUnsteadyState, CAquiferData::kRadial);
    study.SetActive(1);
    study.SetPoints(6);
    study.SetParameter1Value(5.0);
    // The analysis' own line, as its window left it.
    vorn::model::FillAnalysisPlotData(*vornCase_, kKind, nullptr);
  }
  void TearDown() override {
    SetProjectDoc(nullptr);
    ArchiveTest::TearDown();
  }
  CSensitivityPlotData& Build() {
    data_ = std::make_unique<CSensitivityPlotData>(&graph_);
    data_->SetOwnsContents(1);
    EXPECT_TRUE(vorn::model::FillSensitivityPlotData(*vornCase_, kKind, data_.get()));
    return *data_;
  }

  static constexpr int kKind = 7;
  CVornDoc doc_;
  CVornCase* vornCase_ = nullptr;
  CApparentOHIP* analysis_ = nullptr;
  CGraphObject graph_;
  std::unique_ptr<CSensitivityPlotData> data_;
};

TEST_F(SensitivityBuilder, OneCurveOfErrorsOverLogSpacedValues) {
  CSensitivityPlotData& data = Build();
  EXPECT_EQ(vorn::analyses::GetPlotAnalysis(data), analysis_);
  ASSERT_EQ(data.GetCurveCount(), 1) << "no second parameter";
  const CCurveObj& curve = *data.GetCurve(0);
  ASSERT_EQ(curve.GetNumPoints(), 6);
  EXPECT_STREQ(curve.GetName(), "a Theory");
  double first = 0.0, last = 0.0, y = 0.0, y0 = 0.0;
  curve.GetCurveData(0, &first, &y0);
  curve.GetCurveData(5, &last, &y);
  EXPECT_DOUBLE_EQ(first, 2.0);
  EXPECT_NEAR(last, 24.9, 1e-12);
  EXPECT_TRUE(vorn::HasValue(y0));
  EXPECT_NE(y0, y) << "the run really varies rD";
  EXPECT_STREQ(data.GetTitle(), "Sensitivities");
  EXPECT_STREQ(data.GetXAxis()->m_csTitle, "rD");
  EXPECT_EQ(data.GetXAxis()->m_nType, kLogScale);
  EXPECT_STREQ(data.GetYAxis()->m_csTitle, "Error (%)");
}

// The varied constant's axis carries its unit: a is per day (tD = a t), J the aquifer's
// volume per psi and day; rD and zD are ratios.
TEST_F(SensitivityBuilder, TheParameterAxisCarriesItsUnit) {
  CSensitivityData& study = analysis_->GetSensitivityData();
  study.SetParameter1("a");
  study.SetMin(1e-4);
  study.SetMax(1e-2);
  study.SetParameter1Value(1e-3);
  EXPECT_STREQ(Build().GetXAxis()->m_csTitle, "a (1/days)");
  vornCase_->GetAquiferData().SetFlowModel(CAquiferData::kFetkovichPseudoSteadyState);
  study.SetParameter1("J");
  const CString unit = vornCase_->GetAquiferData().GetProductivityIndexUnits();
  EXPECT_STREQ(Build().GetXAxis()->m_csTitle, CStringEx::FormatS("J (%s)", unit.GetString()));
  EXPECT_STREQ(unit, "MMSTB/psi days");
}

TEST_F(SensitivityBuilder, ARunChangesNoSavedDataNorTheAnalysisLine) {
  const double slope = analysis_->GetSlope();
  const double intercept = analysis_->GetIntercept();
  const double error = analysis_->GetError();
  const CAquiferData before = vornCase_->GetAquiferData();
  const CSensitivityData study = analysis_->GetSensitivityData();
  Build();
  EXPECT_EQ(analysis_->GetSlope(), slope);
  EXPECT_EQ(analysis_->GetIntercept(), intercept);
  EXPECT_EQ(analysis_->GetError(), error);
  const CAquiferData& after = vornCase_->GetAquiferData();
  EXPECT_EQ(after.GetA(), before.GetA());
  EXPECT_EQ(after.GetRD(), before.GetRD());
  EXPECT_EQ(after.GetZD(), before.GetZD());
  EXPECT_EQ(after.GetJ(), before.GetJ());
  EXPECT_EQ(vornCase_->GetSensitivityOverride(), 0);
  const CSensitivityData& now = analysis_->GetSensitivityData();
  EXPECT_EQ(now.GetParameter1Value(), study.GetParameter1Value());
  EXPECT_EQ(now.GetActiveCurve(), study.GetActiveCurve());
  for (int i = 0; i < CSensitivityData::kCurveValues; ++i) EXPECT_EQ(now.GetCurveValue(i), study.GetCurveValue(i));
}

TEST_F(SensitivityBuilder, ASecondParameterGivesACurvePerValue) {
  CSensitivityData& study = analysis_->GetSensitivityData();
  study.SetParameter2("a");
  study.SetCurves(2);
  study.SetCurveValue(0, 0.001);
  study.SetCurveValue(1, 0.002);
  study.SetCurveValue(2, 0.004);
  CSensitivityPlotData& data = Build();
  ASSERT_EQ(data.GetCurveCount(), 3);
  EXPECT_STREQ(data.GetCurve(1)->GetName(), "a = 2.000e-003");
  EXPECT_STREQ(data.GetCurve(2)->GetName(), "a = 4.000e-003");
}

TEST_F(SensitivityBuilder, AnInactiveStudyOnlyAttachesTheAnalysis) {
  analysis_->GetSensitivityData().SetActive(0);
  CSensitivityPlotData& data = Build();
  EXPECT_EQ(data.GetCurveCount(), 0);
  EXPECT_EQ(vorn::analyses::GetPlotAnalysis(data), analysis_);
}

}  // namespace

namespace {

TEST(SensitivityEdit, EveryMarkedFolderNamesItsAnalysis) {
  const struct {
    int folder, kind;
  } cases[] = {{40, 7}, {51, 9}, {88, 20}, {97, 25}, {57, 11}, {117, 29}, {41, 0}};
  for (const auto& c : cases) EXPECT_EQ(SensitivityKindOfFolder(c.folder), c.kind) << c.folder;
}

TEST_F(SensitivityBuilder, TheConstantsAreDescribedByTheAquiferModel) {
  const CString radial = DescribeAquiferConstants(*vornCase_);
  EXPECT_EQ(radial.Find("a = "), 0) << radial;
  EXPECT_NE(radial.Find("e-"), -1) << "a in its exponent form: " << radial;
  EXPECT_NE(radial.Find(",  rD = "), -1) << radial;
  vornCase_->GetAquiferData().SetFlowModel(CAquiferData::kPot);
  EXPECT_STREQ(DescribeAquiferConstants(*vornCase_), "");
  vornCase_->GetAquiferData().SetFlowModel(CAquiferData::kFetkovichPseudoSteadyState);
  EXPECT_EQ(DescribeAquiferConstants(*vornCase_).Find("J = "), 0);
}

TEST_F(SensitivityBuilder, ANewFirstParameterStartsAtTheCasesValue) {
  CSensitivityData edited = analysis_->GetSensitivityData();
  edited.SetParameter1("a");
  edited.SetParameter2("rD");
  edited.SetCurveValue(0, 3.0);
  edited.SetActiveCurve(2);
  CommitSensitivityEdit(*analysis_, edited);
  const CSensitivityData& study = analysis_->GetSensitivityData();
  EXPECT_STREQ(study.GetParameter1(), "a");
  EXPECT_EQ(study.GetParameter1Value(), analysis_->GetSensitivityBaseValue());
  EXPECT_EQ(study.GetA(), analysis_->GetSensitivityBaseValue());
  EXPECT_EQ(study.GetActiveCurve(), 0) << "a new second parameter starts at curve 0";
  EXPECT_EQ(study.GetRD(), 3.0);
  DeactivateSensitivities(*vornCase_);
  EXPECT_EQ(study.GetActive(), 0);
  ResetSensitivityDefaults(*vornCase_);
  EXPECT_STREQ(study.GetParameter1(), "rD");
}

}  // namespace
