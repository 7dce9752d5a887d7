// "Save Results" over stand-in analyses with fixed fits: which value each kind stores as the
// case's N or G, what the user is shown, and when nothing may be stored.
#include "model/commands/analysis_results.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "archive/archive_ex.h"
#include "case_fixture.h"
#include "controls/double.h"
#include "model/prediction/sensitivity_data.h"

namespace vorn::model::testing {
namespace {

class CFixedLineAnalysis final : public ICaseAnalysis, public IAnalysisResults {
 public:
  CFixedLineAnalysis(double slope, double intercept) : slope_(slope), intercept_(intercept) {}
  void SerializeSensitivity(CArchiveEx&) override {}
  BOOL SaveOwnResults() override { return ownSave_; }
  double GetSlope() const override { return slope_; }
  double GetIntercept() const override { return intercept_; }
  double GetSecondInPlace() const override { return second_; }
  double GetMResult() const override { return m_; }
  double GetCfResult() const override { return cf_; }
  const CSensitivityData* GetSensitivity() const override { return &sensitivity_; }

  double slope_, intercept_;
  double second_ = 0.0, m_ = 0.0, cf_ = 0.0;
  BOOL ownSave_ = FALSE;
  CSensitivityData sensitivity_;
};

class CFixedEngine final : public IResultsEngine {
 public:
  double GetAnalysisAquiferU(const IAnalysisResults&, int kind) override { return 100.0 + kind; }
  double GetOGIPEstimate() override { return 77.0; }
};

class SaveResultsTest : public CaseTest {
 protected:
  void SetUp() override {
    CaseTest::SetUp();
    SetRock(3000.0, 0.2, 0.0, 0.2, 3e-6, 4e-6);
    CPVTData& pvt = Pvt();
    pvt.SetOilFVFCor(OILFVF_TABLE);
    pvt.SetZFacCor(ZFAC_TABLE);
    pvt.SetTempF(200.0);
    PutTable(pvt, CALC_ZFACTOR, {{2000, 0.9}, {4000, 0.85}});
    PutTable(pvt, CALC_OIL_FORM_VOL, {{2000, 1.2}, {4000, 1.3}});
    case_.SetInitialOOIP(-1.0);
    case_.SetInitialOGIP(-1.0);
    case_.SetMRatio(0.3);
  }

  void UseOil(int gasCap) {
    doc_.SetReservoirType(CVornDoc::kBlackOil);
    doc_.SetGasCap(gasCap);
  }

  CFixedLineAnalysis& Analysis(int kind, double slope, double intercept) {
    auto analysis = std::make_unique<CFixedLineAnalysis>(slope, intercept);
    CFixedLineAnalysis& kept = *analysis;
    case_.SetAnalysis(kind, std::move(analysis));
    return kept;
  }

  BOOL Save(int kind, int answer = IDOK) {
    sink_.PushAnswer(answer);
    return SaveResults(case_, kind, engine_);
  }

  std::string GasUnit() const { return std::string(doc_.GetVolumeUnit(CVornDoc::kGasVolume, 1)); }
  std::string OilUnit() const { return std::string(doc_.GetVolumeUnit(CVornDoc::kOilVolume, 1)); }

  CFixedEngine engine_;
};

struct InPlaceRow {
  int kind;
  bool oil;
  double expected;
};

// Slope 4, intercept 8; the OGIP estimate is 77.
const InPlaceRow kInPlaceRows[] = {
    {1, false, 8.0},  {2, false, 8.0},    {3, false, -2.0},  {4, false, 4.0},  {5, false, 0.25},
    {6, false, 77.0}, {7, false, 8.0},    {8, false, 4.0},   {9, false, 4.0},  {10, false, 8.0},
    {11, false, 4.0}, {12, true, 8.0},    {14, true, 4.0},   {16, true, 8.0},  {18, true, 8.0},
    {21, true, 8.0},  {23, true, 8.0},    {26, true, 8.0},   {28, true, 4.0},  {30, true, 0.25},
    {13, true, 8.0},  {15, true, 4.0},    {17, true, 4.0},   {19, true, 4.0},  {20, true, 4.0},
    {22, true, 4.0},  {24, true, 4.0},    {25, true, 4.0},   {27, true, 4.0},  {29, true, 4.0},
};

class SaveInPlaceTest : public SaveResultsTest, public ::testing::WithParamInterface<InPlaceRow> {};

TEST_P(SaveInPlaceTest, StoresTheKindsInPlaceValueAndItsU) {
  const InPlaceRow& row = GetParam();
  if (row.oil) UseOil(0);
  Analysis(row.kind, 4.0, 8.0);
  ASSERT_TRUE(Save(row.kind));
  EXPECT_DOUBLE_EQ(row.oil ? case_.GetInitialOOIP() : case_.GetInitialOGIP(), row.expected);
  EXPECT_EQ(row.oil ? case_.GetInitialOGIP() : case_.GetInitialOOIP(), -1.0);
  EXPECT_EQ(case_.GetPredictionData().GetUAnalysis(), 100.0 + row.kind);
  EXPECT_EQ(case_.GetPredictionData().GetAquiferData(), 1);
  EXPECT_EQ(case_.GetRecalculationFlag(), 1);
  EXPECT_TRUE(doc_.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveInPlaceTest, ::testing::ValuesIn(kInPlaceRows),
                         [](const ::testing::TestParamInfo<InPlaceRow>& info) {
                           return "Kind" + std::to_string(info.param.kind);
                         });

TEST_F(SaveResultsTest, AsksWithTheValueAndStoresNothingOnCancel) {
  Analysis(2, 4.0, 1234.5678);
  EXPECT_FALSE(Save(2, IDCANCEL));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(std::string(sink_.LastText()),
            "Save following analysis results\n\rfor case Base Case?\n\r\n\rOGIP = 1234.568 " + GasUnit());
  EXPECT_EQ(sink_.Messages()[0].type, MB_OKCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(case_.GetInitialOGIP(), -1.0);
  EXPECT_EQ(case_.GetRecalculationFlag(), 0);
  EXPECT_EQ(case_.GetPredictionData().GetAquiferData(), 0);
}

// Without an analysis of the kind there is nothing to save, and the user is told so plainly.
TEST_F(SaveResultsTest, KindWithoutAnAnalysisHasNoResultsToSave) {
  EXPECT_FALSE(Save(4));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(std::string(sink_.LastText()), "This analysis has no results to save.");
  EXPECT_EQ(case_.GetInitialOGIP(), -1.0);
}

TEST_F(SaveResultsTest, AnAnalysisThatSavesItselfIsLeftToIt) {
  Analysis(3, 4.0, 8.0).ownSave_ = TRUE;
  EXPECT_FALSE(Save(3));
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(case_.GetInitialOGIP(), -1.0);
}

TEST_F(SaveResultsTest, ZeroSlopeGivesNoValueThatIsShownButNotStored) {
  Analysis(5, 0.0, 8.0);
  EXPECT_FALSE(Save(5));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].type, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(case_.GetInitialOGIP(), -1.0);
}

TEST_F(SaveResultsTest, OOIPAndOGIPAnalysisStoresTheMRatioOfItsFit) {
  UseOil(1);
  Analysis(16, 30.0, 100.0);
  const double bg = Pvt().GetBg(3000.0);
  const double bo = Pvt().GetBo(3000.0);
  const double m = 30.0 * bg / (100.0 * bo);
  ASSERT_TRUE(Save(16));
  EXPECT_EQ(std::string(sink_.LastText()), "Save following analysis results\n\rfor case Base Case?\n\r\n\rOOIP = 100.000 " +
                                               OilUnit() + "\n\rm Ratio = " + std::string(CDouble::Format(m, 3, 1, 0)));
  EXPECT_DOUBLE_EQ(case_.GetInitialOOIP(), 100.0);
  EXPECT_DOUBLE_EQ(case_.GetMRatio(), m);
}

TEST_F(SaveResultsTest, KindsThatFixMKeepTheCasesM) {
  UseOil(1);
  Analysis(24, 50.0, 1.0);
  ASSERT_TRUE(Save(24));
  EXPECT_EQ(std::string(sink_.LastText()).find("m Ratio"), std::string::npos);
  EXPECT_DOUBLE_EQ(case_.GetInitialOOIP(), 50.0);
  EXPECT_EQ(case_.GetMRatio(), 0.3);
}

// The m ratio each kind gives a case with a gas cap: from the fitted G of the OOIP and OGIP
// kinds, the regression's m, 0 for the kinds that leave the gas cap out of their line; the kinds
// that take m as given neither show nor store one.
struct MRatioRow {
  int kind;
  enum { kNone, kFromSlope, kFromSecond, kFromFit, kZero } m;
};

const MRatioRow kMRatioRows[] = {
    {12, MRatioRow::kNone}, {13, MRatioRow::kNone},       {14, MRatioRow::kZero},       {15, MRatioRow::kNone},
    {16, MRatioRow::kFromSlope}, {17, MRatioRow::kFromSecond}, {18, MRatioRow::kZero},  {19, MRatioRow::kZero},
    {20, MRatioRow::kZero}, {21, MRatioRow::kZero},       {22, MRatioRow::kZero},       {23, MRatioRow::kNone},
    {24, MRatioRow::kNone}, {25, MRatioRow::kNone},       {26, MRatioRow::kNone},       {27, MRatioRow::kNone},
    {28, MRatioRow::kFromFit}, {29, MRatioRow::kFromFit}, {30, MRatioRow::kZero},
};

class SaveMRatioTest : public SaveResultsTest, public ::testing::WithParamInterface<MRatioRow> {};

TEST_P(SaveMRatioTest, StoresTheKindsMRatioOrKeepsTheCasesOwn) {
  const MRatioRow& row = GetParam();
  UseOil(1);
  // Slope 30, intercept 100; a second in-place value of 20 and a found m of 0.125.
  CFixedLineAnalysis& analysis = Analysis(row.kind, 30.0, 100.0);
  analysis.second_ = 20.0;
  analysis.m_ = 0.125;
  // N is the intercept of kind 16 and the slope of kind 17.
  const double inPlace = row.kind == 16 ? 100.0 : 30.0;
  const double gasOverOil = Pvt().GetBg(3000.0) / (inPlace * Pvt().GetBo(3000.0));
  double m = 0.3;
  switch (row.m) {
    case MRatioRow::kNone: break;
    case MRatioRow::kFromSlope: m = 30.0 * gasOverOil; break;
    case MRatioRow::kFromSecond: m = 20.0 * gasOverOil; break;
    case MRatioRow::kFromFit: m = 0.125; break;
    case MRatioRow::kZero: m = 0.0; break;
  }
  ASSERT_TRUE(Save(row.kind));
  const std::string text(sink_.LastText());
  if (row.m == MRatioRow::kNone)
    EXPECT_EQ(text.find("m Ratio"), std::string::npos) << text;
  else
    EXPECT_NE(text.find("\n\rm Ratio = " + std::string(CDouble::Format(m, 3, 1, 0))), std::string::npos) << text;
  EXPECT_DOUBLE_EQ(case_.GetMRatio(), m);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveMRatioTest, ::testing::ValuesIn(kMRatioRows),
                         [](const ::testing::TestParamInfo<MRatioRow>& info) {
                           return "Kind" + std::to_string(info.param.kind);
                         });

// An m ratio without value only matters where it would be stored: the kinds that take m as
// given save their N whatever the case holds, with or without a gas cap.
TEST_F(SaveResultsTest, AnMWithoutValueDoesNotHoldBackTheKindsThatKeepM) {
  for (int gasCap : {0, 1}) {
    for (int kind : {15, 23, 24, 25, 26, 27}) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind << " gas cap " << gasCap);
      UseOil(gasCap);
      case_.SetMRatio(kNoValue);
      case_.SetInitialOOIP(-1.0);
      Analysis(kind, 50.0, 60.0);
      ASSERT_TRUE(Save(kind));
      EXPECT_EQ(sink_.Messages().back().type, MB_OKCANCEL | MB_ICONQUESTION);
      EXPECT_DOUBLE_EQ(case_.GetInitialOOIP(), kind == 15 || kind == 24 || kind == 25 || kind == 27 ? 50.0 : 60.0);
      EXPECT_EQ(case_.GetMRatio(), kNoValue);
    }
  }
}

TEST_F(SaveResultsTest, NegativeMIsShownWithTheRefusalAndNothingIsStored) {
  UseOil(1);
  Analysis(28, 50.0, 1.0).m_ = -0.25;
  EXPECT_FALSE(Save(28));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(std::string(sink_.LastText()), "Save following analysis results\n\rfor case Base Case?\n\r\n\rOOIP = 50.000 " +
                                               OilUnit() +
                                               "\n\rm Ratio = -0.250\n\r\n\rCan not save results because mRatio is negative.");
  EXPECT_EQ(sink_.Messages()[0].type, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(case_.GetInitialOOIP(), -1.0);
  EXPECT_EQ(case_.GetMRatio(), 0.3);
  EXPECT_EQ(case_.GetRecalculationFlag(), 0);
}

TEST_F(SaveResultsTest, EnteredCfIsReplacedByTheAnalysisCf) {
  Analysis(5, 0.5, 0.0).cf_ = 3e-6;
  ASSERT_TRUE(Save(5));
  EXPECT_EQ(std::string(sink_.LastText()), "Save following analysis results\n\rfor case Base Case?\n\r\n\rOGIP = 2.000 " +
                                               GasUnit() + "\n\rCf = 3.000 (1/MMpsi)");
  EXPECT_DOUBLE_EQ(case_.GetReservoirData().GetConstantCf(), 3e-6);
}

TEST_F(SaveResultsTest, CorrelationCfIsReplacedAndItsOptionSwitchedOff) {
  case_.GetReservoirData().SetCfCorrelation(2);
  Analysis(30, 0.5, 0.0).cf_ = 3e-6;
  ASSERT_TRUE(Save(30));
  EXPECT_EQ(std::string(sink_.LastText()), "Analysis results:\n\r\n\rOGIP = 2.000 " + GasUnit() +
                                               "\n\rCf = 3.000 (1/MMpsi)\n\r\n\rReplace Cf = 4.000 from correlation "
                                               "with analysis results?");
  EXPECT_DOUBLE_EQ(case_.GetReservoirData().GetConstantCf(), 3e-6);
  EXPECT_EQ(case_.GetReservoirData().GetCfCorrelation(), 0);
}

TEST_F(SaveResultsTest, VariableCfForbidsSaving) {
  case_.GetReservoirData().SetCfType(CReservoirData::kCfVariable);
  Analysis(5, 0.5, 0.0).cf_ = 3e-6;
  EXPECT_FALSE(Save(5));
  EXPECT_EQ(std::string(sink_.LastText()), "Analysis results:\n\r\n\rOGIP = 2.000 " + GasUnit() +
                                               "\n\rCf = 3.000 (1/MMpsi)\n\r\n\rCan not save constant Cf and OGIP "
                                               "Analysis Results\r\nwhen variable Cf option is selected.");
  EXPECT_EQ(sink_.Messages()[0].type, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(case_.GetInitialOGIP(), -1.0);
  EXPECT_EQ(case_.GetReservoirData().GetConstantCf(), 4e-6);
}

TEST_F(SaveResultsTest, ActiveSensitivityGivesThePredictionItsAquiferValues) {
  CFixedLineAnalysis& analysis = Analysis(10, 4.0, 8.0);
  analysis.sensitivity_.SetA(0.01);
  analysis.sensitivity_.SetRD(5.0);
  analysis.sensitivity_.SetZD(0.3);
  analysis.sensitivity_.SetJ(2.0);
  const double aBefore = case_.GetPredictionData().GetAAnalysis();
  ASSERT_TRUE(Save(10));
  EXPECT_EQ(case_.GetPredictionData().GetAAnalysis(), aBefore);

  analysis.sensitivity_.SetActive(1);
  ASSERT_TRUE(Save(10));
  const CPredictionData& p = case_.GetPredictionData();
  EXPECT_EQ(p.GetAAnalysis(), 0.01);
  EXPECT_EQ(p.GetRDAnalysis(), 5.0);
  EXPECT_EQ(p.GetZDAnalysis(), 0.3);
  EXPECT_EQ(p.GetJAnalysis(), 2.0);
  EXPECT_EQ(p.GetUAnalysis(), 110.0);
}


// With the case's own engine values: no aquifer term below kind 6, the stored OGIP estimate
// for the p/z analysis with water out.
TEST_F(SaveResultsTest, TheCasesEngineGivesUAndTheOGIPEstimate) {
  Analysis(1, 4.0, 8.0);
  sink_.PushAnswer(IDOK);
  ASSERT_TRUE(SaveResults(case_, 1));
  EXPECT_EQ(case_.GetPredictionData().GetUAnalysis(), 0.0);

  case_.SetUseOGIPEstimate(0);
  case_.SetStoredOGIPEstimate(42.0);
  Analysis(6, 4.0, 8.0);
  sink_.PushAnswer(IDOK);
  ASSERT_TRUE(SaveResults(case_, 6));
  EXPECT_EQ(case_.GetInitialOGIP(), 42.0);
}

}  // namespace
}  // namespace vorn::model::testing
