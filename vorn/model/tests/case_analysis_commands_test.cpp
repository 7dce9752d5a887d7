// What analysis windows ask of a case: plot data by kind, the point selection they hand back,
// the options command, the in-place text and the Pi option's hold on the first pressure entry.
#include "model/commands/case_analysis_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "archive/archive_ex.h"
#include "case_fixture.h"
#include "model/commands/analysis_results.h"
#include "model/plotdata/plot_data.h"

namespace vorn::model::testing {
namespace {

class CRecordingAnalysis final : public ICaseAnalysis, public IAnalysisResults {
 public:
  explicit CRecordingAnalysis(CVornCase& owner) : owner_(owner) {}
  void SerializeSensitivity(CArchiveEx&) override {}
  double GetSlope() const override { return 1.0; }
  double GetIntercept() const override { return 0.0; }
  void Calculate() override { ++calculations_; }
  // Deselects every entry for p/z, as a user who clicked all points away would.
  void StorePointSelection(CCurveObj* curve, CGraphAnnotation*) override {
    storedCurve_ = curve;
    for (int i = 0; i < owner_.GetPressureArray().GetCount(); ++i) owner_.GetPressureArray().GetAt(i)->SetSelected(3, 0);
  }

  CVornCase& owner_;
  int calculations_ = 0;
  CCurveObj* storedCurve_ = nullptr;
};

class CaseAnalysisCommandsTest : public CaseTest {
 protected:
  void TearDown() override {
    SetAnalysisPlotBuilder(2, nullptr);
    SetSensitivityPlotBuilder(9, nullptr);
    SetSensitivityPlotBuilder(12, nullptr);
    SetPredictionPlotBuilder(126, nullptr);
    CaseTest::TearDown();
  }

  CRecordingAnalysis& Analysis(int kind) {
    auto analysis = std::make_unique<CRecordingAnalysis>(case_);
    CRecordingAnalysis& kept = *analysis;
    case_.SetAnalysis(kind, std::move(analysis));
    return kept;
  }

  void AddPressures() {
    for (double days : {0.0, 100.0}) {
      auto* entry = new CPressure(days, 3000.0 - days);
      entry->SetEligible(3, 1);
      case_.GetPressureArray().Add(entry);
    }
  }
};

// A Tehrani window without an analysis of its kind asks for a recalculation: there is none to
// run, and nothing is touched.
TEST_F(CaseAnalysisCommandsTest, TehraniKindWithoutItsAnalysisGivesNoData) {
  for (int kind : {11, 17, 22, 27, 28, 29}) EXPECT_FALSE(FillAnalysisPlotData(case_, kind, nullptr)) << kind;
}

TEST_F(CaseAnalysisCommandsTest, TehraniKindRecalculatesOnlyWithoutPlotData) {
  CRecordingAnalysis& analysis = Analysis(22);
  CApparentOHIPPlotData data(nullptr);
  EXPECT_FALSE(FillAnalysisPlotData(case_, 22, &data));
  EXPECT_EQ(analysis.calculations_, 0);
  EXPECT_TRUE(FillAnalysisPlotData(case_, 22, nullptr));
  EXPECT_EQ(analysis.calculations_, 1);
  EXPECT_EQ(data.GetCurveCount(), 0);
}

TEST_F(CaseAnalysisCommandsTest, OtherKindsGoToTheirBuilder) {
  CApparentOHIPPlotData data(nullptr);
  EXPECT_FALSE(FillAnalysisPlotData(case_, 2, &data));
  CApparentOHIPPlotData* handed = nullptr;
  SetAnalysisPlotBuilder(2, [&](CVornCase& c, CApparentOHIPPlotData* d) {
    EXPECT_EQ(&c, &case_);
    handed = d;
  });
  EXPECT_TRUE(FillAnalysisPlotData(case_, 2, &data));
  EXPECT_EQ(handed, &data);
  EXPECT_FALSE(FillAnalysisPlotData(case_, 31, &data));
  EXPECT_FALSE(FillAnalysisPlotData(case_, 0, &data));
}

TEST_F(CaseAnalysisCommandsTest, SensitivityKindsShareTheCaretBuilderAndTheOOIPKindsHaveNone) {
  std::vector<int> built;
  SetSensitivityPlotBuilder(9, [&](CVornCase&, CSensitivityPlotData*) { built.push_back(9); });
  SetSensitivityPlotBuilder(12, [&](CVornCase&, CSensitivityPlotData*) { built.push_back(12); });
  CSensitivityPlotData data(nullptr);
  EXPECT_TRUE(FillSensitivityPlotData(case_, 9, &data));
  EXPECT_TRUE(FillSensitivityPlotData(case_, 20, &data));
  EXPECT_TRUE(FillSensitivityPlotData(case_, 25, &data));
  EXPECT_FALSE(FillSensitivityPlotData(case_, 12, &data));
  EXPECT_FALSE(FillSensitivityPlotData(case_, 8, &data));
  EXPECT_EQ(built, (std::vector<int>{9, 9, 9}));
}

TEST_F(CaseAnalysisCommandsTest, PredictionPlotsGoToTheBuilderOfTheirKind) {
  AddProduction(case_, {{0.0, 0, 0, 0, 0, 0}, {365.0, 100, 500, 5, 0, 0}});
  CPredictionPlotData data(nullptr);
  EXPECT_FALSE(FillPredictionPlotData(case_, 126, &data));
  CPredictionPlotData* handed = nullptr;
  SetPredictionPlotBuilder(126, [&](CVornCase&, CPredictionPlotData* d) { handed = d; });
  EXPECT_TRUE(FillPredictionPlotData(case_, 126, &data));
  EXPECT_EQ(handed, &data);
  EXPECT_FALSE(FillPredictionPlotData(case_, 128, &data));
}

TEST_F(CaseAnalysisCommandsTest, PointSelectionGoesToTheAnalysisAndThePiOptionHoldsTheFirstEntry) {
  AddPressures();
  CRecordingAnalysis& analysis = Analysis(3);
  CCurveObj* curve = reinterpret_cast<CCurveObj*>(&analysis);  // only compared, never used
  case_.SetPiOption(CVornCase::kPiThroughInitial);
  UpdatePointSelection(case_, 3, curve, nullptr);
  EXPECT_EQ(analysis.storedCurve_, curve);
  EXPECT_EQ(case_.GetPressureArray().GetAt(0)->IsPointSelected(3), 1);
  EXPECT_EQ(case_.GetPressureArray().GetAt(1)->IsPointSelected(3), 0);
}

TEST_F(CaseAnalysisCommandsTest, PointSelectionWithoutAnAnalysisChangesNothing) {
  AddPressures();
  case_.GetPressureArray().GetAt(0)->SetSelected(3, 0);
  UpdatePointSelection(case_, 3, nullptr, nullptr);
  EXPECT_EQ(case_.GetPressureArray().GetAt(0)->IsPointSelected(3), 0);
}

TEST_F(CaseAnalysisCommandsTest, PiOptionSetsOnlyTheSelectedHalfOfTheFirstEntry) {
  ApplyPiOption(case_);  // an empty history: nothing to set
  AddPressures();
  CPressure& first = *case_.GetPressureArray().GetAt(0);
  case_.SetPiOption(CVornCase::kPiFromRegression);
  first.SetSelected(3, 1);
  ApplyPiOption(case_);
  EXPECT_EQ(first.IsPointSelected(3), 0);
  EXPECT_EQ(first.IsEligible(3), 1);
  case_.SetPiOption(CVornCase::kPiThroughInitial);
  ApplyPiOption(case_);
  EXPECT_EQ(first.IsPointSelected(3), 1);
  EXPECT_EQ(first.IsEligible(3), 1);
  case_.SetPiOption(0);
  first.SetSelected(3, 0);
  ApplyPiOption(case_);
  EXPECT_EQ(first.IsPointSelected(3), 0);
}

TEST(AnalysisOptions, KindsWithAnOptionsCommand) {
  for (int kind : {3, 6, 7, 8, 9, 10, 11, 18, 22, 25, 29, 126, 127, 128, 130, 131, 133, 134, 137, 138, 140, 141, 144,
                   145, 147, 148, 150, 151, 153, 154, 157, 158, 160, 161, 163, 164})
    EXPECT_TRUE(HasAnalysisOptions(kind)) << kind;
  for (int kind : {0, 1, 2, 4, 5, 12, 13, 14, 15, 16, 17, 30, 31, 125, 129, 132, 135, 162, 165})
    EXPECT_FALSE(HasAnalysisOptions(kind)) << kind;
}

TEST_F(CaseAnalysisCommandsTest, InPlaceTextNamesTheValueAndItsUnit) {
  case_.SetInitialOGIP(12.3456);
  case_.SetInitialOOIP(100.0);
  case_.SetMRatio(0.25);
  EXPECT_EQ(std::string(GetInPlaceText(case_)),
            "OGIP = 12.346 " + std::string(doc_.GetVolumeUnit(CVornDoc::kGasVolume, 1)));
  doc_.SetReservoirType(CVornDoc::kBlackOil);
  const std::string oil = "OOIP = 100.000 " + std::string(doc_.GetVolumeUnit(CVornDoc::kOilVolume, 1));
  EXPECT_EQ(std::string(GetInPlaceText(case_)), oil);
  doc_.SetGasCap(1);
  EXPECT_EQ(std::string(GetInPlaceText(case_)), oil + "\n\rm Ratio = 0.250");
}

TEST_F(CaseAnalysisCommandsTest, AnInPlaceVolumeNotYetSavedIsSaidInWords) {
  case_.SetInitialOGIP(-1.0);
  EXPECT_EQ(std::string(GetInPlaceText(case_)), "OGIP not yet calculated");
  doc_.SetReservoirType(CVornDoc::kBlackOil);
  doc_.SetGasCap(1);
  case_.SetInitialOOIP(-1.0);
  case_.SetMRatio(-1.0);
  EXPECT_EQ(std::string(GetInPlaceText(case_)), "OOIP not yet calculated\n\rm Ratio not yet entered");
}

}  // namespace
}  // namespace vorn::model::testing
