// The kinds: which lines pass through the origin, and how a case gets and keeps the analysis
// object of a kind through the registered makers.
#include <gtest/gtest.h>

#include <set>

#include "analyses/analysis_kinds.h"
#include "analyses_fixture.h"
#include "model/case/case_analysis.h"
#include "project_fixture.h"

namespace vorn::analyses::testing {
namespace {

TEST(AnalysisKindsTest, OnlyTheOriginKindsPassThroughTheOrigin) {
  const std::set<int> origin = {4, 8, 9, 14, 15, 19, 20, 24, 25};
  for (int kind = 0; kind <= 31; ++kind) {
    CKindAnalysis analysis(nullptr, kind);
    EXPECT_EQ(analysis.IsThroughOrigin(), origin.count(kind) ? TRUE : FALSE) << kind;
    EXPECT_EQ(IsThroughOriginKind(kind), origin.count(kind) == 1) << kind;
  }
  EXPECT_EQ(CKindAnalysis(nullptr, 1).GetAnalysisType(), 1);
}

class AnalysisFactoryTest : public AnalysesTest {
 protected:
  static AnalysisMaker Counting(int& made) {
    return [&made](CVornCase& c, int kind) {
      ++made;
      return std::make_unique<CKindAnalysis>(&c, kind);
    };
  }
};

TEST_F(AnalysisFactoryTest, TheCaseMakesOneObjectPerKindAndKeepsIt) {
  int made = 0;
  CScopedMaker maker(16, Counting(made));
  CApparentOHIP* first = GetOrCreateAnalysis(case_, 16);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetAnalysisType(), 16);
  EXPECT_EQ(first->GetCase(), &case_);
  EXPECT_EQ(GetOrCreateAnalysis(case_, 16), first);
  EXPECT_EQ(made, 1);
  // The case's own reader gets the same kind of object through its factory.
  EXPECT_NE(dynamic_cast<CApparentOHIP*>(CreateCaseAnalysis(case_, 16).get()), nullptr);
  EXPECT_EQ(made, 2);
}

TEST_F(AnalysisFactoryTest, AKindWithoutMakerGetsNoObject) {
  CScopedMaker none(17, nullptr);
  EXPECT_EQ(GetOrCreateAnalysis(case_, 17), nullptr);
  EXPECT_EQ(case_.GetAnalysis(17), nullptr);
  // A file's settings are then kept as they were read.
  EXPECT_NE(dynamic_cast<CStoredSensitivity*>(CreateCaseAnalysis(case_, 17).get()), nullptr);
}

TEST_F(AnalysisFactoryTest, SettingsReadBeforeTheKindHadAClassGoOverToTheNewObject) {
  auto stored = std::make_unique<CStoredSensitivity>();
  stored->GetSensitivityData().SetActive(1);
  stored->GetSensitivityData().SetParameter1("J");
  case_.SetAnalysis(18, std::move(stored));
  int made = 0;
  CScopedMaker maker(18, Counting(made));
  CApparentOHIP* analysis = GetOrCreateAnalysis(case_, 18);
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(analysis->GetSensitivityData().GetActive(), 1);
  EXPECT_STREQ(analysis->GetSensitivityData().GetParameter1().GetString(), "J");
  EXPECT_EQ(case_.GetAnalysis(18), analysis);
}

TEST_F(AnalysisFactoryTest, AKindOutsideTheCasesSlotsIsNotKept) {
  int made = 0;
  CScopedMaker maker(31, Counting(made));
  EXPECT_EQ(GetOrCreateAnalysis(case_, 31), nullptr);
  EXPECT_EQ(made, 1);
}

// A project read from a file gets the analysis objects of its kinds' makers, holding the
// sensitivity settings the file kept.
class AnalysisFileTest : public vorn::model::testing::ProjectTest {};

TEST_F(AnalysisFileTest, AReadProjectGetsTheAnalysesOfItsKinds) {
  CScopedMaker maker(8, [](CVornCase& c, int kind) { return std::make_unique<CKindAnalysis>(&c, kind); });
  auto* saved = new CVornCase("North");
  doc_.AddCase(saved);
  CApparentOHIP* analysis = GetOrCreateAnalysis(*saved, 8);
  ASSERT_NE(analysis, nullptr);
  CSensitivityData& study = analysis->GetSensitivityData();
  study.SetActive(1);
  study.SetParameter1("J");
  study.SetParameter2("<none>");
  study.SetParameter1Value(4.5);
  const std::string bytes = Saved(doc_);

  CVornDoc read;
  vorn::model::CScopedProjectDoc open(&read);
  ASSERT_TRUE(Open(read, bytes));
  ASSERT_EQ(read.GetCaseCount(), 1);
  auto* readAnalysis = dynamic_cast<CKindAnalysis*>(read.GetCase(0)->GetAnalysis(8));
  ASSERT_NE(readAnalysis, nullptr);
  EXPECT_EQ(readAnalysis->GetCase(), read.GetCase(0));
  EXPECT_EQ(readAnalysis->GetAnalysisType(), 8);
  const CSensitivityData& readStudy = readAnalysis->GetSensitivityData();
  EXPECT_EQ(readStudy.GetActive(), 1);
  EXPECT_STREQ(readStudy.GetParameter1().GetString(), "J");
  // The read value is put into its slot at once.
  EXPECT_EQ(readStudy.GetJ(), 4.5);
}

}  // namespace
}  // namespace vorn::analyses::testing
