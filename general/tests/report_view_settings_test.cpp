#include "general/report_view_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/profile.h"

namespace {

namespace fs = std::filesystem;

// A profile and a family settings folder of the test's own.
class ReportViewSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "report_view_settings_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    const char* home = std::getenv("ZEB_HOME");
    if (home) savedHome_ = home;
    hadHome_ = home != nullptr;
    ::setenv("ZEB_HOME", folder_.c_str(), 1);
    SetApplicationProfilePath((folder_ / "VORN.INI").c_str());
  }
  void TearDown() override {
    SetApplicationProfilePath("");
    if (hadHome_) {
      ::setenv("ZEB_HOME", savedHome_.c_str(), 1);
    } else {
      ::unsetenv("ZEB_HOME");
    }
    fs::remove_all(folder_);
  }

  fs::path folder_;
  std::string savedHome_;
  bool hadHome_ = false;
};

TEST_F(ReportViewSettingsTest, AnEmptyProfileGivesTenPointCourierNew) {
  const LOGFONT font = ReportFontFromProfile(96);
  EXPECT_STREQ(font.lfFaceName, "Courier New");
  EXPECT_EQ(font.lfWeight, 100);
  EXPECT_EQ(font.lfHeight, -13);
  EXPECT_EQ(font.lfCharSet, 0);
  EXPECT_EQ(font.lfOutPrecision, 4);
  EXPECT_EQ(font.lfClipPrecision, 2);
  EXPECT_EQ(font.lfQuality, 1);
  EXPECT_EQ(font.lfPitchAndFamily, 48);
  EXPECT_EQ(PrinterFontPointsFromProfile(), 10);
  EXPECT_EQ(ReportTextColourFromProfile(), 0u);
  EXPECT_EQ(ReportFindTextFromProfile(), "");
  EXPECT_EQ(ReportFileNameFromProfile(), "");
  EXPECT_EQ(ReportFontFromProfile(120).lfHeight, -17);
}

TEST_F(ReportViewSettingsTest, FontColourAndFindTextComeBackAsSaved) {
  LOGFONT chosen{};
  chosen.lfWeight = 700;
  std::snprintf(chosen.lfFaceName, LF_FACESIZE, "%s", "Liberation Mono");
  SaveReportFont(chosen, 9, 8);
  SaveReportTextColour(0xFF8040);
  SaveReportFindText("Pressure");
  const LOGFONT font = ReportFontFromProfile(96);
  EXPECT_STREQ(font.lfFaceName, "Liberation Mono");
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_EQ(font.lfHeight, -12);
  EXPECT_EQ(PrinterFontPointsFromProfile(), 8);
  EXPECT_EQ(ReportTextColourFromProfile(), 0xFF8040u);
  EXPECT_EQ(GetProfileString(kReportViewSection, "ColorRef"), "16744512");
  EXPECT_EQ(ReportFindTextFromProfile(), "Pressure");
}

TEST_F(ReportViewSettingsTest, AFaceNameKeepsItsFirst31Characters) {
  WriteProfileString(kReportViewSection, "FaceName", std::string(40, 'F').c_str());
  EXPECT_EQ(std::string(ReportFontFromProfile(96).lfFaceName), std::string(31, 'F'));
}

TEST_F(ReportViewSettingsTest, SaveAsStartsInTheProfilesReportsPathElseTheFamilys) {
  EXPECT_EQ(SaveAsFolderFromProfile(), "");
  WritePrivateProfileString("Paths", "Reports Path", ("/family/" + std::string(200, 'r')).c_str(), GetFamilyIniPath());
  EXPECT_EQ(SaveAsFolderFromProfile(), CString(("/family/" + std::string(119, 'r')).c_str()));
  WriteProfileString("Paths", "Reports Path", "/home/engineer/reports");
  EXPECT_EQ(SaveAsFolderFromProfile(), "/home/engineer/reports");
}

}  // namespace

namespace {

TEST_F(ReportViewSettingsTest, EachKindOfReportWindowKeepsItsPaperAndMargins) {
  CSize paper(8500, 11000);
  CRect margins(720, 720, 720, 720);
  EXPECT_FALSE(ReportPageSetupFromProfile("CPZReportView", paper, margins));
  SaveReportPageSetup("CPZReportView", CSize(11000, 8500), CRect(360, 1440, 360, 720));
  ASSERT_TRUE(ReportPageSetupFromProfile("CPZReportView", paper, margins));
  EXPECT_EQ(paper, CSize(11000, 8500));
  EXPECT_EQ(margins, CRect(360, 1440, 360, 720));
  EXPECT_EQ(GetProfileString(kReportViewSection, "CPZReportView Paper"), "11000 8500");
  EXPECT_EQ(GetProfileString(kReportViewSection, "CPZReportView Margins"), "360 1440 360 720");
  // Another kind keeps its own.
  CSize other(1, 1);
  CRect otherMargins;
  EXPECT_FALSE(ReportPageSetupFromProfile("CProductionReportView", other, otherMargins));
  EXPECT_EQ(other, CSize(1, 1));
  // What does not read as sizes, or leaves no room on the sheet, is not taken.
  const char* bad[][2] = {{"8500", "720 720 720 720"},          {"8500 11000", "720 720"},
                          {"8500 x", "720 720 720 720"},        {"-8500 11000", "720 720 720 720"},
                          {"8500 11000", "7000 720 7000 720"}, {"8500 11000 9", "720 720 720 720"}};
  for (const auto& entry : bad) {
    WriteProfileString(kReportViewSection, "CBad Paper", entry[0]);
    WriteProfileString(kReportViewSection, "CBad Margins", entry[1]);
    EXPECT_FALSE(ReportPageSetupFromProfile("CBad", paper, margins)) << entry[0] << " / " << entry[1];
    EXPECT_EQ(paper, CSize(11000, 8500));
  }
}

}  // namespace
