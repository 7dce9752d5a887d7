// The project document: unit labels and texts, the current case, the project's outline items,
// the start-date check and the shift of history times, hints, commands, a new project, and
// the windows closed after the gas cap, the fluids in place or an aquifer changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/prediction/prediction_data.h"
#include "model/case/case_window.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

using Kind = IProjectView::Kind;

// A window of the project that records what it was told.
class CFakeView final : public IProjectView, public vorn::model::ICaseWindow {
 public:
  CFakeView(CVornDoc& doc, Kind kind, int analysisKind = kNoKind) : doc_(doc), kind_(kind), analysisKind_(analysisKind) {
    doc_.AddView(this);
  }
  ~CFakeView() override { doc_.RemoveView(this); }

  Kind GetViewKind() const override { return kind_; }
  int GetAnalysisKind() const override { return analysisKind_; }
  const CPredictionData* GetPredictionSettings() const override { return settings_.get(); }
  CVornCase* GetCaseOfSelectedItem() const override { return selected_; }
  void OnProjectUpdate(const CProjectUpdate& update) override {
    hints_.push_back(update.hint);
    if (update.hint == kHintInsertOutline) inserted_ = static_cast<CObArray*>(update.object)->GetSize();
    if (update.text) text_ = *update.text;
  }
  void DestroyFrame() override {
    closed_ = "destroyed";
    doc_.RemoveView(this);
  }
  void PostCloseToView() override { closed_ = "view"; }
  void PostCloseToFrame() override { closed_ = "frame"; }
  CVornCase* GetWindowCase() const override { return case_; }
  int GetWindowId() const override { return analysisKind_; }
  void SetWindowId(int, int) override {}

  CPredictionData& Settings() {
    if (!settings_) settings_ = std::make_unique<CPredictionData>();
    return *settings_;
  }

  CVornDoc& doc_;
  Kind kind_;
  int analysisKind_;
  CVornCase* case_ = nullptr;
  std::unique_ptr<CPredictionData> settings_;
  CVornCase* selected_ = nullptr;
  std::vector<int> hints_;
  int inserted_ = -1;
  CString text_;
  std::string closed_;
};

class VornDocTest : public ModelTest {
 protected:
  CVornCase& AddCase(const char* name) {
    auto* c = new CVornCase(name);
    doc_.AddCase(c);
    return *c;
  }
};

// ---- Units and texts.

struct UnitCase {
  int volumeType;
  int kind;
  const char* volume;
  const char* rate;
};

class Units : public VornDocTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(Units, VolumeAndRateUnitsFollowTheVolumeType) {
  const UnitCase& u = GetParam();
  doc_.SetVolumeType(u.volumeType);
  EXPECT_EQ(doc_.GetVolumeUnit(u.kind, 0), u.volume);
  EXPECT_EQ(doc_.GetRateUnit(u.kind, 0), u.rate);
  EXPECT_EQ(doc_.GetRateUnit(u.kind, 1), "(" + std::string(u.rate) + ")");
}

INSTANTIATE_TEST_SUITE_P(Table, Units,
                         ::testing::Values(UnitCase{0, 0, "Bscf", "MMscf/Day"}, UnitCase{0, 1, "MMSTB", "MSTB/Day"},
                                           UnitCase{0, 2, "MMRB", "MRB/Day"}, UnitCase{1, 0, "MMscf", "Mscf/Day"},
                                           UnitCase{1, 1, "MSTB", "STB/Day"}, UnitCase{1, 2, "MRB", "RB/Day"}));

TEST_F(VornDocTest, ReservoirTypeNames) {
  const struct {
    int type;
    int gasCap;
    const char* name;
  } cases[] = {{0, 0, "Dry Gas"}, {1, 1, "Wet Gas"}, {2, 0, "Retrograde Gas"}, {3, 1, "Black Oil with Gas Cap"},
               {3, 0, "Black Oil No Gas Cap"}, {7, 0, ""}};
  for (const auto& c : cases) {
    doc_.SetReservoirType(c.type);
    doc_.SetGasCap(c.gasCap);
    EXPECT_EQ(doc_.GetReservoirTypeName(), c.name) << c.type;
  }
}

// ---- Cases and the current case.

TEST_F(VornDocTest, TheCurrentCaseComesFromTheOutline) {
  CVornCase& first = AddCase("A");
  EXPECT_EQ(doc_.GetCurrentCase(), nullptr) << "no outline view";
  CFakeView outline(doc_, Kind::outline);
  EXPECT_EQ(doc_.GetCurrentCase(), &first) << "one case, whatever is selected";
  CVornCase& second = AddCase("B");
  EXPECT_EQ(doc_.GetCurrentCase(), nullptr);
  outline.selected_ = &second;
  EXPECT_EQ(doc_.GetCurrentCase(), &second);
  EXPECT_EQ(::GetCurrentCase(), &second);
  CVornCase stranger("C");
  outline.selected_ = &stranger;
  EXPECT_EQ(doc_.GetCurrentCase(), nullptr) << "a case of no project";
  EXPECT_TRUE(::IsCaseInProject(&first));
  EXPECT_FALSE(::IsCaseInProject(&stranger));
  EXPECT_TRUE(doc_.DeleteCase(&first));
  EXPECT_FALSE(doc_.DeleteCase(&stranger));
  EXPECT_EQ(doc_.GetCaseCount(), 1);
}

// ---- Outline items.

TEST_F(VornDocTest, TheProjectItemsAndTheirHints) {
  CFakeView outline(doc_, Kind::outline);
  doc_.CreateOutlineBranches();
  AddCase("A");
  const CBranchArray& items = doc_.GetBranchArray();
  ASSERT_EQ(items.GetSize(), 3);
  EXPECT_EQ(items.GetAt(0)->GetText(), "Project");
  EXPECT_EQ(items.GetAt(0)->GetParent(), nullptr);
  EXPECT_EQ(items.GetAt(1)->GetText(), "Options");
  EXPECT_EQ(items.GetAt(1)->GetItemData(), CVornDoc::kOptionsItemId);
  EXPECT_EQ(items.GetAt(1)->GetImage(), 2);
  EXPECT_EQ(items.GetAt(2)->GetSelectedImage(), 7);
  EXPECT_EQ(items.GetAt(2)->GetParent(), items.GetAt(0));

  doc_.UpdateOutline();
  ASSERT_EQ(outline.hints_.size(), 1u);
  EXPECT_EQ(outline.hints_[0], kHintInsertOutline);
  EXPECT_GT(outline.inserted_, 3) << "the project's items and the case's that apply";
  // Once all are shown nothing is sent.
  for (int i = 0; i < items.GetSize(); ++i) items.GetAt(i)->SetTreeItem(100 + i);
  CObArray caseItems;
  doc_.GetCase(0)->GetOutlineBranches(caseItems);
  for (int i = 0; i < caseItems.GetSize(); ++i) static_cast<CBranch*>(caseItems.GetAt(i))->SetTreeItem(200 + i);
  doc_.UpdateOutline();
  EXPECT_EQ(outline.hints_.size(), 1u);
  doc_.ResetOutline();
  EXPECT_EQ(outline.hints_.back(), kHintDeleteOutline);
  EXPECT_FALSE(items.GetAt(1)->IsShown());
  EXPECT_FALSE(static_cast<CBranch*>(caseItems.GetAt(0))->IsShown());
}

TEST_F(VornDocTest, RelinkingBringsTheProjectItemsBackToTheirRows) {
  CBranchArray& items = doc_.GetBranchArray();
  items.Add(new CBranch());
  items.Add(new CBranch());
  items.GetAt(1)->SetState(kOutlineExpanded);
  doc_.RelinkBranches();
  ASSERT_EQ(items.GetSize(), 3) << "a missing item is made";
  EXPECT_EQ(items.GetAt(0)->GetItemData(), CVornDoc::kProjectItemId);
  EXPECT_EQ(items.GetAt(1)->GetText(), "Options");
  EXPECT_TRUE(items.GetAt(1)->IsExpanded()) << "the state read from the file stays";
  EXPECT_EQ(items.GetAt(2)->GetItemData(), CVornDoc::kLogItemId);
  EXPECT_EQ(items.GetAt(2)->GetParent(), items.GetAt(0));
}

// ---- Start date.

class StartDateTest : public VornDocTest {
 protected:
  void SetUp() override {
    VornDocTest::SetUp();
    doc_.SetStartDate(CDate(2010, 1, 1));
  }
  // A history whose second entry is `days` after the start.
  void AddPressures(CVornCase& c, std::initializer_list<double> days) {
    for (double d : days) c.GetPressureArray().Add(new CPressure(d, 3000.0));
  }
  void AddProduction(CVornCase& c, std::initializer_list<double> days) {
    for (double d : days) {
      auto* record = new CProduction();
      record->SetTime(d);
      c.GetProductionArray().Add(record);
    }
  }
};

TEST_F(StartDateTest, ASecondEntryBeforeTheNewStartRefusesIt) {
  CVornCase& c = AddCase("North");
  AddPressures(c, {0.0, 31.0, 59.0});
  EXPECT_TRUE(doc_.ValidateStartDate(CDate(2010, 2, 1))) << "equal to the second entry's date";
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_FALSE(doc_.ValidateStartDate(CDate(2010, 2, 2)));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.LastText(),
            "Invalid Start Date\n\nStart Date of 02/02/2010 must be less than the date of the\nsecond Pressure "
            "History entry of 02/01/2010 in case North.");
  EXPECT_EQ(sink_.Messages()[0].type & MB_ICONMASK, MB_ICONERROR);
}

TEST_F(StartDateTest, TheProductionHistoryIsCheckedAfterThePressureHistory) {
  CVornCase& c = AddCase("South");
  AddPressures(c, {0.0});
  AddProduction(c, {0.0, 10.0});
  EXPECT_TRUE(doc_.ValidateStartDate(CDate(2010, 1, 11)));
  EXPECT_FALSE(doc_.ValidateStartDate(CDate(2010, 1, 12)));
  EXPECT_NE(sink_.LastText().str().find("second Production History entry of 01/11/2010 in case South."), std::string::npos);
}

TEST_F(StartDateTest, SingleEntriesNeverBlockAndElapsedProjectsAreCheckedByCalendarDay) {
  CVornCase& c = AddCase("West");
  AddPressures(c, {0.0});
  AddProduction(c, {0.0});
  EXPECT_TRUE(doc_.ValidateStartDate(CDate(2030, 1, 1)));
  AddPressures(c, {100.0});
  doc_.SetTimeType(CVornDoc::kElapsedDays);
  EXPECT_TRUE(doc_.ValidateStartDate(CDate(2010, 3, 1)));
  EXPECT_FALSE(doc_.ValidateStartDate(CDate(2010, 6, 1)));
}

TEST_F(StartDateTest, ShiftingKeepsTheFirstEntriesAtTheStartAndEveryOtherCalendarDate) {
  CVornCase& c = AddCase("East");
  AddPressures(c, {0.0, 31.0, 59.0});
  AddProduction(c, {0.0, 31.0});
  const CDate newStart(2009, 12, 1);
  const double days = doc_.GetStartDate()->JulianValue() - newStart.JulianValue();
  const double secondDate = doc_.GetStartDate()->JulianValue() + 31.0;
  ASSERT_TRUE(doc_.ValidateStartDate(newStart));
  doc_.SetStartDate(newStart);
  doc_.ShiftEnteredTimes(days);
  EXPECT_EQ(c.GetPressureArray().GetAt(0)->GetDate(), 0.0);
  EXPECT_EQ(newStart.JulianValue() + c.GetPressureArray().GetAt(1)->GetDate(), secondDate);
  EXPECT_EQ(c.GetPressureArray().GetAt(2)->GetDate(), 59.0 + 31.0);
  EXPECT_EQ(c.GetProductionArray().GetAt(0)->GetTime(), 0.0);
  EXPECT_EQ(newStart.JulianValue() + c.GetProductionArray().GetAt(1)->GetTime(), secondDate);
}

// ---- Commands, hints and a new project.

TEST_F(VornDocTest, CloseAllClosesEveryWindowButTheOutline) {
  CFakeView outline(doc_, Kind::outline);
  EXPECT_FALSE(doc_.IsCommandEnabled(CVornDoc::kCloseAllCommand));
  CFakeView plot(doc_, Kind::plot, 1);
  CFakeView log(doc_, Kind::log);
  EXPECT_TRUE(doc_.IsCommandEnabled(CVornDoc::kCloseAllCommand));
  EXPECT_TRUE(doc_.OnCommand(CVornDoc::kCloseAllCommand));
  EXPECT_EQ(outline.closed_, "");
  EXPECT_EQ(plot.closed_, "frame");
  EXPECT_EQ(log.closed_, "frame");
}

TEST_F(VornDocTest, ShowLogSendsTheLogText) {
  CFakeView log(doc_, Kind::log);
  doc_.SetLog("line one\r\nline two");
  doc_.ShowLog();
  ASSERT_EQ(log.hints_.size(), 1u);
  EXPECT_EQ(log.hints_[0], kHintLogText);
  EXPECT_EQ(log.text_, "line one\r\nline two");
}

TEST_F(VornDocTest, SavingAsksTheViewsToWriteBackFirst) {
  CFakeView outline(doc_, Kind::outline);
  doc_.OnNewDocument();
  outline.hints_.clear();
  ASSERT_TRUE(doc_.OnSaveDocument(PathOf("north.vrn").c_str()));
  ASSERT_FALSE(outline.hints_.empty());
  EXPECT_EQ(outline.hints_[0], kHintBeforeSave);
}

// A shell whose wizard and save prompt answer as told.
class CFakeShell final : public IProjectShell {
 public:
  BOOL RunNewProjectWizard(CVornDoc&, CVornCase& firstCase) override {
    wizardCase = firstCase.GetName();
    return finishWizard;
  }
  void EditProjectOptions(CVornDoc&) override { ++options; }
  void OpenProjectLog() override { ++logs; }
  BOOL SaveModified(CVornDoc&) override { return saveAnswer; }
  void CloseDocument(CVornDoc& doc) override {
    ++closes;
    doc.DeleteContents();
  }
  void ShowProjectPicker() override { ++pickers; }
  void ShowHelp(const CString& page) override { help = page; }

  BOOL finishWizard = TRUE;
  BOOL saveAnswer = TRUE;
  std::string wizardCase;
  CString help;
  int options = 0, logs = 0, closes = 0, pickers = 0;
};

class ShellTest : public VornDocTest {
 protected:
  void SetUp() override {
    VornDocTest::SetUp();
    SetProjectShell(&shell_);
  }
  void TearDown() override {
    SetProjectShell(nullptr);
    VornDocTest::TearDown();
  }
  CFakeShell shell_;
};

TEST_F(ShellTest, ANewProjectHasItsItemsABaseCaseAndTheWizard) {
  CFakeView outline(doc_, Kind::outline);
  EXPECT_TRUE(doc_.OnNewDocument());
  EXPECT_EQ(doc_.GetTitle(), "NewProject");
  EXPECT_EQ(doc_.GetBranchArray().GetSize(), 3);
  ASSERT_EQ(doc_.GetCaseCount(), 1);
  EXPECT_STREQ(doc_.GetCase(0)->GetName(), "Base Case");
  EXPECT_EQ(doc_.GetCase(0)->GetBranchArray().GetSize(), 166);
  EXPECT_EQ(shell_.wizardCase, "Base Case");
  ASSERT_EQ(outline.hints_.size(), 1u);
  EXPECT_EQ(outline.hints_[0], kHintInsertOutline);
  EXPECT_EQ(outline.inserted_, 3);
  shell_.finishWizard = FALSE;
  EXPECT_FALSE(doc_.OnNewDocument()) << "a cancelled wizard abandons the new project";
}

TEST_F(ShellTest, CloseAsksToSaveAndThenShowsThePicker) {
  doc_.OnNewDocument();
  shell_.saveAnswer = FALSE;
  EXPECT_TRUE(doc_.OnCommand(CVornDoc::kCloseCommand));
  EXPECT_EQ(shell_.closes, 0) << "cancel keeps the project open";
  EXPECT_EQ(shell_.pickers, 0);
  EXPECT_EQ(doc_.GetCaseCount(), 1);
  shell_.saveAnswer = TRUE;
  EXPECT_TRUE(doc_.CloseProject());
  EXPECT_EQ(shell_.closes, 1);
  EXPECT_EQ(doc_.GetTitle(), "");
  doc_.OnNewDocument();
  doc_.OnCommand(CVornDoc::kCloseCommand);
  EXPECT_EQ(shell_.pickers, 1);
  EXPECT_TRUE(doc_.OnCommand(CVornDoc::kHelpCommand));
  EXPECT_EQ(shell_.help, "VORNHELP.chm::/Introduction.htm");
  doc_.ShowLog();
  doc_.EditProjectOptions();
  EXPECT_EQ(shell_.logs, 1);
  EXPECT_EQ(shell_.options, 1);
  EXPECT_FALSE(doc_.OnCommand(1234));
}

// ---- Windows closed after a change.

TEST_F(VornDocTest, GasCapChangeClosesEveryAnalysisWindowEachItsWay) {
  CFakeView outline(doc_, Kind::outline);
  CFakeView sensitivity(doc_, Kind::sensitivityPlot, 7);
  CFakeView apparent(doc_, Kind::apparentOHIPPlot, 1);
  CFakeView prediction(doc_, Kind::predictionPlot, 126);
  CFakeView report(doc_, Kind::report, 3);
  CFakeView plot(doc_, Kind::plot, 150);
  EXPECT_TRUE(doc_.HasAnalysisWindows());
  EXPECT_TRUE(doc_.HasPredictionPlotView());
  EXPECT_TRUE(doc_.HasApparentOHIPPlotView());
  doc_.CloseGasCapDependentWindows();
  EXPECT_EQ(sensitivity.closed_, "destroyed");
  EXPECT_EQ(apparent.closed_, "view");
  EXPECT_EQ(prediction.closed_, "destroyed");
  EXPECT_EQ(report.closed_, "destroyed");
  EXPECT_EQ(plot.closed_, "");
  EXPECT_EQ(outline.closed_, "");
}

TEST_F(VornDocTest, FluidInPlaceChangeClosesPredictionPlotsBySettings) {
  doc_.SetReservoirType(CVornDoc::kBlackOil);
  CFakeView predictions(doc_, Kind::predictionPlot, 126);
  predictions.Settings().SetPredictions(1);
  CFakeView historyOnly(doc_, Kind::predictionPlot, 130);
  historyOnly.Settings().SetHistory(1);
  CFakeView history133(doc_, Kind::predictionPlot, 133);
  history133.Settings().SetHistory(1);
  CFakeView xAxis(doc_, Kind::predictionPlot, 157);
  xAxis.Settings().SetXAxis(1);
  CFakeView plain157(doc_, Kind::predictionPlot, 157);
  plain157.Settings();
  CFakeView oil(doc_, Kind::predictionPlot, 163);
  oil.Settings();
  doc_.CloseFluidInPlaceDependentWindows();
  EXPECT_EQ(predictions.closed_, "frame");
  EXPECT_EQ(historyOnly.closed_, "");
  EXPECT_EQ(history133.closed_, "frame");
  EXPECT_EQ(xAxis.closed_, "frame");
  EXPECT_EQ(plain157.closed_, "");
  EXPECT_EQ(oil.closed_, "frame");
}

struct AquiferWindowCase {
  const char* name;
  Kind view;
  int kind;
  bool blackOil, gasCap, aquifer, aquiferModel;
  const char* closed;
};

// One window next to an apparent-OHIP plot of kind 3, which makes the project aquifer-dependent.
const AquiferWindowCase kAquiferWindowCases[] = {
    {"SensitivityKind0", Kind::sensitivityPlot, 0, false, false, false, false, "destroyed"},
    {"PlotKind0", Kind::plot, 0, false, false, false, false, ""},
    {"GasKind1Stays", Kind::plot, 1, false, false, true, true, ""},
    {"OilKind1", Kind::apparentOHIPPlot, 1, true, false, false, false, "view"},
    {"Kind4WithAquifer", Kind::plot, 4, false, false, true, true, "view"},
    {"Kind7WithoutAquifer", Kind::sensitivityPlot, 7, false, false, false, false, "destroyed"},
    {"Kind10FetkovichModel", Kind::plot, 10, false, false, true, false, "view"},
    {"Kind10WithModel", Kind::plot, 10, false, false, true, true, ""},
    {"GasKind12", Kind::report, 12, false, false, false, false, "destroyed"},
    {"OilKind14", Kind::report, 14, true, false, false, false, ""},
    {"OilKind14GasCap", Kind::report, 14, true, true, false, false, "destroyed"},
    {"OilKind16GasCap", Kind::plot, 16, true, true, false, false, ""},
    {"OilKind18WithAquifer", Kind::plot, 18, true, false, true, false, ""},
    {"OilKind21NoModel", Kind::report, 21, true, false, true, false, "destroyed"},
    {"OilKind28", Kind::plot, 28, true, true, true, false, ""},
    {"OilKind27NoModel", Kind::plot, 27, true, true, true, false, "view"},
    {"ReportKind30Stays", Kind::report, 30, false, false, false, false, ""},
    {"PlotKind30", Kind::plot, 30, false, false, false, false, "view"},
    {"Prediction150GasNoAquifer", Kind::predictionPlot, 150, false, false, false, false, "destroyed"},
    {"Prediction150OilGasCap", Kind::predictionPlot, 150, true, true, false, false, ""},
    {"Prediction157Gas", Kind::predictionPlot, 157, false, false, true, true, "destroyed"},
    {"Report157Stays", Kind::report, 157, false, false, false, false, ""},
    {"NoKindStays", Kind::plot, IProjectView::kNoKind, true, true, true, true, ""},
};

class AquiferWindows : public VornDocTest, public ::testing::WithParamInterface<AquiferWindowCase> {};

TEST_P(AquiferWindows, CloseByWhetherTheirAnalysisStillApplies) {
  const AquiferWindowCase& c = GetParam();
  doc_.SetReservoirType(c.blackOil ? CVornDoc::kBlackOil : CVornDoc::kDryGas);
  doc_.SetGasCap(c.gasCap);
  CVornCase vornCase("North");
  vornCase.GetAquiferData().SetActive(c.aquifer);
  vornCase.GetAquiferData().SetFlowModel(c.aquiferModel ? CAquiferData::kPot : CAquiferData::kFetkovichSteadyState);
  CFakeView marker(doc_, Kind::report, 150);
  CFakeView window(doc_, c.view, c.kind);
  doc_.CloseAquiferDependentWindows(&vornCase, "Aquifer changed");
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.LastText(), "Aquifer changed");
  EXPECT_EQ(window.closed_, c.closed);
}

INSTANTIATE_TEST_SUITE_P(Table, AquiferWindows, ::testing::ValuesIn(kAquiferWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VornDocTest, AnAquiferChangeClosesOnlyTheWindowsOfItsCase) {
  doc_.SetReservoirType(CVornDoc::kDryGas);
  CVornCase north("North");
  CVornCase south("South");
  // North's aquifer is switched off; South keeps an active one.
  south.GetAquiferData().SetActive(1);
  CFakeView northPlot(doc_, Kind::apparentOHIPPlot, 4);
  northPlot.case_ = &north;
  CFakeView southPlot(doc_, Kind::apparentOHIPPlot, 7);
  southPlot.case_ = &south;
  CFakeView southReport(doc_, Kind::report, 7);
  southReport.case_ = &south;
  CFakeView southPrediction(doc_, Kind::predictionPlot, 150);
  southPrediction.case_ = &south;
  doc_.CloseAquiferDependentWindows(&north, "Aquifer changed");
  EXPECT_EQ(northPlot.closed_, "");
  EXPECT_EQ(southPlot.closed_, "");
  EXPECT_EQ(southReport.closed_, "");
  EXPECT_EQ(southPrediction.closed_, "");
  // Kind 7 needs an aquifer, which North no longer has: its window closes, South's stay.
  CFakeView northWithout(doc_, Kind::report, 7);
  northWithout.case_ = &north;
  doc_.CloseAquiferDependentWindows(&north, "Aquifer changed");
  EXPECT_EQ(northWithout.closed_, "destroyed");
  EXPECT_EQ(southReport.closed_, "");
  EXPECT_EQ(southPlot.closed_, "");
  // Only South's windows depending on an aquifer: nothing of North's to close, no message.
  sink_.Clear();
  CVornCase west("West");
  doc_.CloseAquiferDependentWindows(&west, "Aquifer changed");
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(VornDocTest, WithoutAquiferDependentWindowsNothingIsShownOrClosed) {
  CVornCase vornCase("North");
  CFakeView apparent(doc_, Kind::apparentOHIPPlot, 2);
  CFakeView prediction(doc_, Kind::predictionPlot, 126);
  CFakeView report(doc_, Kind::report, 12);
  EXPECT_FALSE(doc_.HasAquiferDependentWindows());
  doc_.CloseAquiferDependentWindows(&vornCase, "Aquifer changed");
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(apparent.closed_, "");
  EXPECT_EQ(report.closed_, "");
  CFakeView dependent(doc_, Kind::apparentOHIPPlot, 3);
  EXPECT_TRUE(doc_.HasAquiferDependentWindows());
}

}  // namespace
}  // namespace vorn::model::testing
