// The shell's texts: the help path and its page, the window titles and the log's stamp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/app/frame_titles.h"
#include "shell/app/help_paths.h"
#include "scratch_folder.h"
#include "shell/app/log_stamp.h"

namespace vorn::shell {
namespace {

TEST(HelpPaths, TheCommandsPathNamesTheIntroductionOfTheBook) {
  EXPECT_EQ(ProgramHelpPath(), "C:\\program files (x86)\\vorn\\VORNHELP.chm::/Introduction.htm");
  EXPECT_EQ(HelpPageOf(ProgramHelpPath()), "Introduction.htm");
  // The project document's own path names the same page.
  EXPECT_EQ(HelpPageOf("VORNHELP.chm::/Introduction.htm"), "Introduction.htm");
  EXPECT_EQ(HelpPageOf("Outline.htm"), "Outline.htm");
}

TEST(HelpPaths, TheBookBesideTheInstalledProgramComesBeforeTheSourceTreesAndNoneGivesNothing) {
  const std::filesystem::path root = FreshScratchFolder("vorn_help_paths");
  const std::filesystem::path installed = root / "share" / "vorn" / "help";
  const std::filesystem::path source = root / "source";
  std::filesystem::create_directories(installed);
  std::filesystem::create_directories(source);
  std::filesystem::create_directories(root / "bin");
  std::ofstream(source / "vorn.hhp") << "[OPTIONS]\n";
  const CString bin = (root / "bin").string().c_str();
  EXPECT_EQ(FindHelpBook(bin, source.string().c_str()), (source / "vorn.hhp").string().c_str());
  std::ofstream(installed / "vorn.hhp") << "[OPTIONS]\n";
  EXPECT_EQ(FindHelpBook(bin, source.string().c_str()), (installed / "vorn.hhp").string().c_str());
  EXPECT_TRUE(FindHelpBook((root / "elsewhere").string().c_str(), (root / "nothing").string().c_str()).IsEmpty());
  std::filesystem::remove_all(root);
}

struct TitleCase {
  const char* format;
  const char* kind;
  const char* caseName;
  const char* title;
};

TEST(FrameTitles, CaseWindowsJoinTheirTitleAndTheCaseAndWaitForTheCase) {
  const TitleCase cases[] = {
      {"%1 of p/z vs. Gp", "Plot", "Base Case", "Plot of p/z vs. Gp - Base Case"},
      {"Apparent OGIP %1", "Report", "High Aquifer", "Apparent OGIP Report - High Aquifer"},
      {"PVT Report", "Report", "Base Case", "PVT Report - Base Case"},
      {"%1 of p/z vs. Gp", "Plot", "", ""},
  };
  for (const TitleCase& c : cases) EXPECT_EQ(CaseWindowTitle(c.format, c.kind, c.caseName), c.title) << c.format;
}

TEST(FrameTitles, TheMainWindowAddsTheProjectAndTheOutlineItsTitle) {
  EXPECT_EQ(MainFrameTitle("Vorn 12/14/2018", ""), "Vorn 12/14/2018");
  EXPECT_EQ(MainFrameTitle("Vorn 12/14/2018", "field"), "Vorn 12/14/2018 - field");
  EXPECT_EQ(OutlineWindowTitle("Project Outline", "field"), "Project Outline - field");
  EXPECT_EQ(FormatString1("%1 and %1", "x"), "x and x");
}

TEST(LogStamp, TheStampIsTheDateWithATwoDigitYearTheTimeAndADash) {
  std::tm moment{};
  moment.tm_year = 98;
  moment.tm_mon = 11;
  moment.tm_mday = 31;
  moment.tm_hour = 23;
  moment.tm_min = 59;
  moment.tm_sec = 59;
  EXPECT_EQ(LogStamp(moment), "12/31/98 23:59:59 - ");
  moment.tm_year = 105;
  moment.tm_mon = 0;
  moment.tm_mday = 2;
  moment.tm_hour = 7;
  moment.tm_min = 5;
  moment.tm_sec = 3;
  EXPECT_EQ(LogStampNow([&] { return moment; }), "01/02/05 07:05:03 - ");
}

}  // namespace
}  // namespace vorn::shell
