// The case: its defaults and PVT defaults, the duplicate, the analysis objects it keeps (three
// kinds share two objects) and its report objects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "model/case/case_analysis.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

using VornCaseTest = ModelTest;

TEST_F(VornCaseTest, ANewCaseHasTheDefaults) {
  const CVornCase c("North");
  EXPECT_STREQ(c.GetName(), "North");
  EXPECT_EQ(c.GetBranchArray().GetSize(), 166);
  EXPECT_EQ(c.GetInitialOOIP(), -1.0);
  EXPECT_EQ(c.GetInitialOGIP(), -1.0);
  EXPECT_EQ(c.GetMRatio(), -1.0);
  EXPECT_EQ(c.GetAbandonmentPressure(), 500.0);
  EXPECT_EQ(c.GetShowAbandonmentLine(), 1);
  EXPECT_EQ(c.GetEv(), 0.8);
  EXPECT_EQ(c.GetSgt(), 0.35);
  EXPECT_EQ(c.GetUseOGIPEstimate(), 1);
  EXPECT_EQ(c.GetStoredOGIPEstimate(), 0.0);
  EXPECT_EQ(c.GetShowUncorrectedPZ(), 1);
  EXPECT_EQ(c.GetPiOption(), 1);
  EXPECT_EQ(c.GetRecalculationFlag(), 0);
  EXPECT_EQ(c.GetHistorySource(), 0);
  EXPECT_EQ(c.GetSelectionMethod(), 0);
  const CPVTData& pvt = c.GetPVTData();
  EXPECT_EQ(pvt.GetCase(), &c);
  EXPECT_EQ(pvt.GetAPI(), 30.0);
  EXPECT_EQ(pvt.GetSGg(), 0.7);
  EXPECT_EQ(pvt.GetSepTemp(), 80.0);
  EXPECT_EQ(pvt.GetSepPres(), 114.7);
  EXPECT_EQ(pvt.GetZFacCor(), 4);
  EXPECT_EQ(pvt.GetWtrFVFCor(), 1);
  EXPECT_EQ(pvt.GetWtrVisCor(), -1);
  EXPECT_EQ(pvt.GetGasType(), 3);
}

TEST_F(VornCaseTest, TheCaseMadeForReadingHasNoOutlineYet) {
  const CVornCase c;
  EXPECT_STREQ(c.GetName(), "Base Case");
  EXPECT_EQ(c.GetBranchArray().GetSize(), 0);
  EXPECT_EQ(c.GetPVTData().GetCase(), &c);
  std::unique_ptr<CObject> created(RUNTIME_CLASS(CVornCase)->CreateObject());
  ASSERT_NE(dynamic_cast<CVornCase*>(created.get()), nullptr);
}

TEST_F(VornCaseTest, TheDuplicateTakesValuesAndHistoriesButStartsItsOwnSettings) {
  CVornCase source("Copy of North");
  source.SetDescription("first\r\nsecond");
  source.SetInitialOOIP(120.0);
  source.SetInitialOGIP(45.0);
  source.SetMRatio(0.3);
  source.SetPiOption(2);
  source.SetAbandonmentPressure(700.0);
  source.SetShowAbandonmentLine(0);
  source.SetEv(0.7);
  source.SetSgt(0.25);
  source.SetUseOGIPEstimate(0);
  source.SetStoredOGIPEstimate(40.0);
  source.SetShowUncorrectedPZ(0);
  source.SetHistorySource(1);
  source.SetSelectionMethod(1);
  source.SetRecalculationFlag(1);
  source.GetAquiferData().SetActive(1);
  source.GetReservoirData().SetInitialPressure(3500.0);
  source.GetPVTData().SetTempF(210.0);
  source.GetPressureArray().Add(new CPressure(0.0, 3500.0));
  source.GetPressureArray().Add(new CPressure(30.0, 3400.0));
  source.GetPressureArray().GetAt(1)->SetSelected(3, 0);
  auto* record = new CProduction();
  record->SetGp(2.5);
  source.GetProductionArray().Add(record);
  source.GetWellData().SetFBHP(1200.0);
  source.GetPredictionData().SetHistory(1);
  source.GetBranchArray().GetAt(5)->SetState(kOutlineExpanded);
  source.SetAnalysis(7, std::make_unique<CStoredSensitivity>());

  const CVornCase copy(source);
  EXPECT_STREQ(copy.GetName(), "Copy of Copy of North");
  EXPECT_NE(copy.GetCaseId(), source.GetCaseId());
  EXPECT_EQ(copy.GetDescription(), "first\r\nsecond");
  EXPECT_EQ(copy.GetInitialOOIP(), 120.0);
  EXPECT_EQ(copy.GetInitialOGIP(), 45.0);
  EXPECT_EQ(copy.GetMRatio(), 0.3);
  EXPECT_EQ(copy.GetPiOption(), 2);
  EXPECT_EQ(copy.GetAbandonmentPressure(), 700.0);
  EXPECT_EQ(copy.GetShowAbandonmentLine(), 0);
  EXPECT_EQ(copy.GetEv(), 0.7);
  EXPECT_EQ(copy.GetSgt(), 0.25);
  EXPECT_EQ(copy.GetUseOGIPEstimate(), 0);
  EXPECT_EQ(copy.GetStoredOGIPEstimate(), 40.0);
  EXPECT_EQ(copy.GetShowUncorrectedPZ(), 0);
  EXPECT_EQ(copy.GetHistorySource(), 1);
  EXPECT_EQ(copy.GetSelectionMethod(), 1);
  EXPECT_EQ(copy.GetRecalculationFlag(), 1);
  EXPECT_TRUE(copy.GetAquiferData().IsActive());
  EXPECT_EQ(copy.GetReservoirData().GetInitialPressure(), 3500.0);
  EXPECT_EQ(copy.GetPVTData().GetTempF(), 210.0);
  EXPECT_EQ(copy.GetPVTData().GetCase(), &copy);
  ASSERT_EQ(copy.GetPressureArray().GetCount(), 2);
  EXPECT_NE(copy.GetPressureArray().GetAt(1), source.GetPressureArray().GetAt(1));
  EXPECT_EQ(copy.GetPressureArray().GetAt(1)->GetPressure(), 3400.0);
  EXPECT_EQ(copy.GetPressureArray().GetAt(1)->IsPointSelected(3), 0);
  ASSERT_EQ(copy.GetProductionArray().GetSize(), 1);
  EXPECT_EQ(copy.GetProductionArray().GetAt(0)->GetGp(), 2.5);
  // Not copied.
  EXPECT_EQ(copy.GetWellData().GetFBHP(), CWellData().GetFBHP());
  EXPECT_EQ(copy.GetPredictionData().GetHistory(), 0);
  EXPECT_EQ(copy.GetAnalysis(7), nullptr);
  ASSERT_EQ(copy.GetBranchArray().GetSize(), 166);
  EXPECT_FALSE(copy.GetBranchArray().GetAt(5)->IsExpanded());
  EXPECT_EQ(copy.GetBranchArray().GetAt(0)->GetItemData(), copy.GetCaseId());
}

// An analysis that counts how often it is deleted.
class CCountedAnalysis final : public ICaseAnalysis {
 public:
  explicit CCountedAnalysis(int& deletions) : deletions_(deletions) {}
  ~CCountedAnalysis() override { ++deletions_; }
  void SerializeSensitivity(CArchiveEx&) override {}

 private:
  int& deletions_;
};

class CCountedReport final : public ICaseReport {
 public:
  explicit CCountedReport(int& deletions) : deletions_(deletions) {}
  ~CCountedReport() override { ++deletions_; }

 private:
  int& deletions_;
};

TEST_F(VornCaseTest, SharedAnalysisKindsUseOneObjectDeletedOnce) {
  int deletions = 0;
  {
    CVornCase c("North");
    c.SetAnalysis(9, std::make_unique<CCountedAnalysis>(deletions));
    c.SetAnalysis(3, std::make_unique<CCountedAnalysis>(deletions));
    EXPECT_EQ(c.GetAnalysis(20), c.GetAnalysis(9));
    EXPECT_EQ(c.GetAnalysis(25), c.GetAnalysis(9));
    EXPECT_EQ(c.GetAnalysis(6), nullptr) << "the p/z kinds keep one object each";
    c.SetAnalysis(6, std::make_unique<CCountedAnalysis>(deletions));
    EXPECT_NE(c.GetAnalysis(6), c.GetAnalysis(3));
    EXPECT_NE(c.GetAnalysis(3), c.GetAnalysis(9));
    EXPECT_EQ(c.GetAnalysis(0), nullptr);
    EXPECT_EQ(c.GetAnalysis(31), nullptr);
    c.SetAnalysis(25, std::make_unique<CCountedAnalysis>(deletions));
    EXPECT_EQ(deletions, 1) << "the object it replaces";
    c.SetAnalysis(40, std::make_unique<CCountedAnalysis>(deletions));
    EXPECT_EQ(deletions, 2) << "no kind 40: deleted at once";
  }
  EXPECT_EQ(deletions, 5);
}

TEST_F(VornCaseTest, ReportObjectsAreKeptByIdAndASharedOneIsDeletedOnce) {
  int deletions = 0;
  {
    CVornCase c("North");
    c.SetReport(33, std::make_unique<CCountedReport>(deletions));
    c.ShareReport(39, 33);
    EXPECT_EQ(c.GetReport(39), c.GetReport(33));
    EXPECT_EQ(c.GetReport(26), nullptr);
    c.SetReport(33, std::make_unique<CCountedReport>(deletions));
    EXPECT_EQ(deletions, 0) << "id 39 still shows the first one";
    c.SetReport(39, nullptr);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(c.GetReport(39), nullptr);
    c.SetReport(26, std::make_unique<CCountedReport>(deletions));
  }
  EXPECT_EQ(deletions, 3);
}

TEST_F(VornCaseTest, AnActiveAquiferModelIsNeitherFetkovichModel) {
  CVornCase c("North");
  EXPECT_FALSE(c.HasActiveAquiferModel());
  c.GetAquiferData().SetActive(1);
  EXPECT_TRUE(c.HasActiveAquiferModel());
  c.GetAquiferData().SetFlowModel(CAquiferData::kFetkovichSteadyState);
  EXPECT_FALSE(c.HasActiveAquiferModel());
  c.GetAquiferData().SetFlowModel(CAquiferData::kFetkovichPseudoSteadyState);
  EXPECT_FALSE(c.HasActiveAquiferModel());
  c.GetAquiferData().SetFlowModel(CAquiferData::kSchilthuisSteadyState);
  EXPECT_TRUE(c.HasActiveAquiferModel());
}

TEST(VornCaseLifetime, ADocumentDestroyedAtProgramExitStillFindsTheCaseRegistry) {
  // A fresh process, in which the document's static is made before the first case.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static CVornDoc project;
        project.AddCase(new CVornCase("Kept until exit"));
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vorn::model::testing
