// The "Options..." command of analysis and review windows: what each kind opens, and what
// follows the sheet's OK or Cancel, seen through a recording shell.
#include "model/commands/analysis_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "case_fixture.h"
#include "core/messages.h"
#include "model/commands/case_analysis_commands.h"

namespace vorn::model::testing {
namespace {

using Action = EAnalysisOptionsAction;

class CRecordingOptionsShell final : public IAnalysisOptionsShell {
 public:
  BOOL RunPoverZOptionsSheet(CVornCase& vornCase, EPoverZOptionsPage page, UINT titleId) override {
    calls.push_back(page == EPoverZOptionsPage::kPoverZ ? "p/z sheet" : "p/z water-out sheet");
    sheetCase = &vornCase;
    sheetTitle = titleId;
    return answerOk ? TRUE : FALSE;
  }
  void ShowPoverZPlot(CVornCase& vornCase) override {
    calls.push_back("show p/z");
    shownCase = &vornCase;
  }
  void ShowPoverZWaterOutPlot(CVornCase& vornCase) override {
    calls.push_back("show p/z water-out");
    shownCase = &vornCase;
  }
  void EditSensitivity(CVornCase&, int outlineItemId) override {
    calls.push_back("sensitivity " + std::to_string(outlineItemId));
  }
  int RunPredictionSheet(CVornCase&, const CPredictionSheetRequest& r) override {
    calls.push_back("prediction " + std::to_string(r.kind) + " page " + std::to_string(r.page));
    request = r;
    return answerOk ? IDOK : IDCANCEL;
  }

  bool answerOk = true;
  std::vector<std::string> calls;
  CVornCase* sheetCase = nullptr;
  CVornCase* shownCase = nullptr;
  UINT sheetTitle = 0;
  std::optional<CPredictionSheetRequest> request;
};

class AnalysisOptionsTest : public CaseTest {
 protected:
  void SetUp() override {
    CaseTest::SetUp();
    SetAnalysisOptionsShell(&shell_);
  }
  void TearDown() override {
    SetAnalysisOptionsShell(nullptr);
    CaseTest::TearDown();
  }
  CRecordingOptionsShell shell_;
};

TEST(AnalysisOptionsCommandTable, EachKindOpensItsOwnSheet) {
  struct Case {
    int kind;
    Action action;
    int target;
  };
  const Case cases[] = {
      {3, Action::kPoverZOptions, 0},      {6, Action::kPoverZWaterOutOptions, 0},
      {7, Action::kSensitivity, 40},       {8, Action::kSensitivity, 43},
      {9, Action::kSensitivity, 51},       {10, Action::kSensitivity, 54},
      {11, Action::kSensitivity, 57},      {18, Action::kSensitivity, 75},
      {19, Action::kSensitivity, 78},      {20, Action::kSensitivity, 88},
      {21, Action::kSensitivity, 91},      {22, Action::kSensitivity, 94},
      {23, Action::kSensitivity, 81},      {24, Action::kSensitivity, 84},
      {25, Action::kSensitivity, 97},      {26, Action::kSensitivity, 100},
      {27, Action::kSensitivity, 103},     {28, Action::kSensitivity, 113},
      {29, Action::kSensitivity, 117},     {126, Action::kPredictionOptions, 126},
      {128, Action::kPredictionOptions, 126}, {130, Action::kPredictionOptions, 130},
      {133, Action::kPredictionOptions, 133}, {137, Action::kPredictionOptions, 137},
      {140, Action::kPredictionOptions, 140}, {144, Action::kPredictionOptions, 144},
      {147, Action::kPredictionOptions, 147}, {150, Action::kPredictionOptions, 150},
      {153, Action::kPredictionOptions, 153}, {157, Action::kPredictionOptions, 157},
      {160, Action::kPredictionOptions, 160}, {163, Action::kPredictionOptions, 163},
  };
  for (const Case& c : cases) {
    const CAnalysisOptionsCommand command = GetAnalysisOptionsCommand(c.kind);
    EXPECT_EQ(command.action, c.action) << c.kind;
    EXPECT_EQ(command.target, c.target) << c.kind;
    // A command is only reached through an enabled "Options...".
    EXPECT_TRUE(HasAnalysisOptions(c.kind)) << c.kind;
  }
  for (int kind : {0, 1, 2, 4, 5, 12, 13, 14, 15, 16, 17, 30, 127, 129, 131, 158, 164, 165})
    EXPECT_EQ(GetAnalysisOptionsCommand(kind).action, Action::kNone) << kind;
}

TEST_F(AnalysisOptionsTest, PoverZSheetsShowTheirWindowAgainOnlyOnOk) {
  struct Case {
    int kind;
    bool ok;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {3, true, {"p/z sheet", "show p/z"}},
      {3, false, {"p/z sheet"}},
      {6, true, {"p/z water-out sheet", "show p/z water-out"}},
      {6, false, {"p/z water-out sheet"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    shell_.calls.clear();
    shell_.answerOk = c.ok;
    EditAnalysisOptions(case_, c.kind);
    EXPECT_EQ(shell_.calls, c.calls);
    EXPECT_EQ(shell_.sheetTitle, 2292u);
    EXPECT_EQ(shell_.sheetCase, &case_);
  }
  EXPECT_EQ(shell_.shownCase, &case_);
  shell_.answerOk = true;
  EXPECT_TRUE(EditPoverZOptions(case_));
  EXPECT_TRUE(EditPoverZWaterOutOptions(case_));
  shell_.answerOk = false;
  EXPECT_FALSE(EditPoverZOptions(case_));
}

TEST_F(AnalysisOptionsTest, SensitivityAndReviewKindsOpenTheirSheets) {
  shell_.answerOk = false;
  for (int kind : {23, 128, 157, 4, 127}) EditAnalysisOptions(case_, kind);
  EXPECT_EQ(shell_.calls, (std::vector<std::string>{"sensitivity 81", "prediction 126 page 0", "prediction 157 page 0"}));
}

TEST_F(AnalysisOptionsTest, WithoutAShellNothingOpens) {
  SetAnalysisOptionsShell(nullptr);
  EditAnalysisOptions(case_, 3);
  EXPECT_FALSE(EditPoverZOptions(case_));
  EXPECT_EQ(EditPredictionOptions(case_, 160, 0), IDCANCEL);
  EXPECT_TRUE(shell_.calls.empty());
  EXPECT_EQ(case_.GetRecalculationFlag(), 0);
}

TEST_F(AnalysisOptionsTest, PredictionSheetOkAppliesTheOptionsAndCancelChangesNothing) {
  doc_.SetReservoirType(CVornDoc::kBlackOil);
  case_.SetInitialOOIP(100.0);
  AddProduction(case_, {{0.0, 0, 0, 0, 0, 0}, {365.0, 100, 500, 5, 0, 0}});

  shell_.answerOk = false;
  EXPECT_EQ(EditPredictionOptions(case_, 160, 2), IDCANCEL);
  EXPECT_EQ(case_.GetRecalculationFlag(), 0);
  EXPECT_FALSE(doc_.IsModified());

  shell_.answerOk = true;
  EXPECT_EQ(EditPredictionOptions(case_, 160, 2), IDOK);
  EXPECT_EQ(shell_.calls.back(), "prediction 160 page 2");
  EXPECT_EQ(case_.GetRecalculationFlag(), 1);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(AnalysisOptionsTest, PredictionSheetOkWithIncompleteDataSwitchesTheReviewBack) {
  doc_.SetReservoirType(CVornDoc::kBlackOil);
  case_.GetPredictionData().SetHistory(1);
  EXPECT_EQ(EditPredictionOptions(case_, 133, 0), 2);
  EXPECT_EQ(case_.GetPredictionData().GetHistory(), 0);
  EXPECT_FALSE(sink_.Messages().empty());
}

TEST_F(AnalysisOptionsTest, PredictionSheetIsGivenTheCaseValuesItShows) {
  doc_.SetReservoirType(CVornDoc::kBlackOil);
  doc_.SetTimeType(CVornDoc::kDates);
  doc_.SetStartDate(CDate(2000, 1, 1));
  case_.SetInitialOOIP(100.0);
  CAquiferData& aquifer = case_.GetAquiferData();
  aquifer.SetActive(1);
  aquifer.SetOuterRadius(4000.0);
  aquifer.SetInnerRadius(1000.0);
  case_.GetPredictionData().SetUAnalysis(0.0015);
  case_.GetPredictionData().SetAAnalysis(0.25);
  case_.GetPredictionData().SetRDAnalysis(5.0);

  const CPredictionSheetRequest request = MakePredictionSheetRequest(case_, 150, 1);
  EXPECT_EQ(request.titleId, 3125u);
  EXPECT_EQ(request.kind, 150);
  EXPECT_EQ(request.page, 1);
  EXPECT_TRUE(request.pages.aquiferData);
  EXPECT_TRUE(request.pages.gasCapSaturation);
  EXPECT_EQ(request.options.timeType, CVornDoc::kDates);
  EXPECT_EQ(request.options.startDate, 2451545.0);
  EXPECT_EQ(std::string(request.options.inPlaceText), std::string(GetInPlaceText(case_)));
  EXPECT_EQ(std::string(request.options.u.fromAnalysis), "1.500e-003");
  ASSERT_TRUE(request.options.a.has_value());
  EXPECT_EQ(request.options.a->labelId, 3168u);
  EXPECT_EQ(std::string(request.options.a->fromAnalysis), "2.500e-001");
  ASSERT_TRUE(request.options.rD.has_value());
  EXPECT_EQ(request.options.rD->labelId, 3169u);
  EXPECT_EQ(std::string(request.options.rD->fromData), "4.000");
  EXPECT_EQ(std::string(request.options.rD->fromAnalysis), "5.000");
}

TEST_F(AnalysisOptionsTest, AquiferConstantsShownFollowTheFlowModelAndGeometry) {
  struct Case {
    int flowModel;
    int geometry;
    bool a;
    bool rD;
  };
  const Case cases[] = {
      {0, 0, true, true}, {0, 2, true, true}, {0, 1, true, false}, {1, 0, false, false}, {4, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.flowModel << "/" << c.geometry);
    case_.GetAquiferData().SetFlowModel(c.flowModel);
    case_.GetAquiferData().SetGeometry(c.geometry);
    const CPredictionOptionsInputs inputs = MakePredictionSheetRequest(case_, 126, 0).options;
    EXPECT_EQ(inputs.a.has_value(), c.a);
    EXPECT_EQ(inputs.rD.has_value(), c.rD);
  }
}

}  // namespace
}  // namespace vorn::model::testing
