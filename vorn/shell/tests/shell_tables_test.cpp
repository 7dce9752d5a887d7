// The shell's tables: what an outline item runs, the recent-file commands Clear takes out of the
// menu, the about box's growth, and the window registry's openers and their absence.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "shell/app/about_geometry.h"
#include "shell/app/case_commands.h"
#include "shell/app/outline_commands.h"
#include "shell/app/vorn_app.h"
#include "shell/app/window_registry.h"

namespace vorn::shell {
namespace {

struct ItemCase {
  WORD id;
  WORD kind;
  ECaseCommand command;
  int argument;
};

TEST(OutlineCommands, EachItemRunsItsCommandAndHeadingsRunNone) {
  const ItemCase cases[] = {
      {1, 0, ECaseCommand::kEditCaseProperties, 0},     {2, 0, ECaseCommand::kNone, 0},
      {3, 0, ECaseCommand::kEditInitialFluidsInPlace, 0}, {4, 0, ECaseCommand::kEditReservoirData, 0},
      {5, 0, ECaseCommand::kEditAquiferData, 0},        {6, 0, ECaseCommand::kEditPVTData, 0},
      {7, 0, ECaseCommand::kEditProductionHistory, 0},  {8, 0, ECaseCommand::kEditPressureHistory, 0},
      {9, 0, ECaseCommand::kEditWellData, 0},           {31, 0, ECaseCommand::kEditPoverZOptions, 0},
      {37, 0, ECaseCommand::kEditPoverZWaterOutOptions, 0}, {1002, 25, ECaseCommand::kShowPlot, 25},
      {1003, 26, ECaseCommand::kShowReport, 26},        {40, 166, ECaseCommand::kEditSensitivity, 40},
      {126, 167, ECaseCommand::kEditPredictionOptions, 126}, {10, 0, ECaseCommand::kNone, 0},
      {22, 0, ECaseCommand::kNone, 0},
  };
  for (const ItemCase& c : cases) {
    const COutlineCommand command = OutlineCommandFor(c.id, c.kind);
    EXPECT_EQ(command.command, c.command) << c.id << "/" << c.kind;
    EXPECT_EQ(command.argument, c.argument) << c.id << "/" << c.kind;
  }
}

TEST(OutlineCommands, TheMenusCaseCommandsAreTheDataSheetsAndThePVTPlots) {
  EXPECT_EQ(MenuCaseCommandFor(32789).command, ECaseCommand::kEditInitialFluidsInPlace);
  EXPECT_EQ(MenuCaseCommandFor(32793).command, ECaseCommand::kEditProductionHistory);
  EXPECT_EQ(MenuCaseCommandFor(32794).command, ECaseCommand::kEditPressureHistory);
  EXPECT_EQ(MenuCaseCommandFor(32912).command, ECaseCommand::kEditWellData);
  EXPECT_EQ(MenuCaseCommandFor(32800).command, ECaseCommand::kShowBoRsPlot);
  EXPECT_EQ(MenuCaseCommandFor(32904).command, ECaseCommand::kShowCfVsPressurePlot);
  EXPECT_EQ(MenuCaseCommandFor(57600).command, ECaseCommand::kNone);
  // Plot and report ids are the rows of the case outline that hold plots and reports.
  EXPECT_TRUE(IsPlotId(25));
  EXPECT_FALSE(IsPlotId(26));
  EXPECT_TRUE(IsReportId(26));
  EXPECT_FALSE(IsReportId(24));
  EXPECT_FALSE(IsPlotId(0));
  EXPECT_FALSE(IsPlotId(400));
}

TEST(RecentFiles, ClearTakesTheSecondToTheLastCommandOutOfTheMenu) {
  EXPECT_EQ(ClearedRecentFileCommands(4), (std::vector<UINT>{57617, 57618, 57619}));
  EXPECT_TRUE(ClearedRecentFileCommands(1).empty());
  EXPECT_TRUE(ClearedRecentFileCommands(0).empty());
}

TEST(AboutBoxGeometry, ThePictureGrowsAndTheControlsBesideAndBelowItMove) {
  const CRect picture(10, 10, 130, 90);  // 120 by 80
  const CSize growth = AboutBoxGrowth(picture, CSize(260, 150));
  EXPECT_EQ(growth, CSize(140, 70));
  struct Move {
    CRect control;
    CRect moved;
  };
  const Move moves[] = {
      // Right of the picture, beside its top: all of the width, half of the height.
      {CRect(145, 16, 225, 30), CRect(285, 51, 365, 65)},
      // Below the picture and within its width: half of the width, all of the height.
      {CRect(20, 100, 100, 120), CRect(90, 170, 170, 190)},
      // Right of and below it: all of both.
      {CRect(230, 100, 320, 124), CRect(370, 170, 460, 194)},
      // Left of or above the picture: stays.
      {CRect(2, 2, 8, 8), CRect(2, 2, 8, 8)},
  };
  for (const Move& m : moves) EXPECT_EQ(MovedAboutBoxControl(m.control, picture, growth), m.moved);
}

class WindowRegistryTest : public ::testing::Test {
 protected:
  // The program's own opener of the kind is set aside while these tests run.
  void SetUp() override { RegisterWindowOpener(EWindowKind::kPVTData, nullptr); }
  void TearDown() override { RegisterWindowOpener(EWindowKind::kPVTData, nullptr); }
  CRecordingMessageSink sink_;
  CScopedMessageSink scope_{&sink_};
};

TEST_F(WindowRegistryTest, AKindWithoutItsWindowSaysSoPlainly) {
  EXPECT_FALSE(HasWindowOpener(EWindowKind::kPVTData));
  EXPECT_EQ(OpenCaseWindow(EWindowKind::kPVTData, {}), kWindowNotAvailable);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.LastText(), "The PVT window is not available yet.");
}

TEST_F(WindowRegistryTest, ARegisteredOpenerTakesTheRequestAndUnregisteringBringsTheMessageBack) {
  CWindowRequest seen;
  RegisterWindowOpener(EWindowKind::kPVTData, [&seen](const CWindowRequest& request) {
    seen = request;
    return TRUE;
  });
  CWindowRequest request;
  request.argument = 3;
  EXPECT_EQ(OpenCaseWindow(EWindowKind::kPVTData, request), TRUE);
  EXPECT_EQ(seen.argument, 3);
  EXPECT_TRUE(sink_.Messages().empty());
  RegisterWindowOpener(EWindowKind::kPVTData, nullptr);
  EXPECT_EQ(OpenCaseWindow(EWindowKind::kPVTData, request), kWindowNotAvailable);
  EXPECT_EQ(sink_.Messages().size(), 1u);
}

}  // namespace
}  // namespace vorn::shell

#include "vorn_resources.h"
#include "vorn_shell_resources.h"

namespace vorn::shell {
namespace {

// The shell's strings are a module of their own; an id there must not also be one of the
// program's table, or the two would answer for it by load order.
TEST(ShellStrings, NoIdRepeatsOneOfTheProgramTable) {
  const CResourceModule* shell = vorn_shell_resources();
  const CResourceModule* program = vorn_resources();
  for (std::size_t i = 0; i < shell->stringCount; ++i) {
    EXPECT_EQ(program->FindString(shell->strings[i].id), nullptr) << shell->strings[i].id;
  }
}

}  // namespace
}  // namespace vorn::shell
