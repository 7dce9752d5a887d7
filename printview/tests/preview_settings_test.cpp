// The Preview Options settings in their INI section: what an empty file gives, the margins as
// four six-decimal numbers in the order bottom, left, right, top, and numbers read as C reads
// their leading digits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "printview/preview_settings.h"

namespace {

class SettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("vorn-preview-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    path = (folder / "profile.ini").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string Content() const {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder;
  std::string path;
};

TEST_F(SettingsFile, AnEmptyFileGivesFullPageNoBorderNoHeaderOrFooterAndZeroMargins) {
  std::ofstream(path) << "";
  const CPreviewSettings s = ReadPreviewSettings(path.c_str());
  EXPECT_EQ(s.placement, 0);
  EXPECT_EQ(s.border, 0);
  EXPECT_EQ(s.headerFlag, 0);
  EXPECT_EQ(s.footerFlag, 0);
  EXPECT_EQ((std::vector<double>{s.marginBottom, s.marginLeft, s.marginRight, s.marginTop}),
            (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(s.header, "");
  EXPECT_EQ(s.footer, "");
  EXPECT_EQ(s.fontName, "Times New Roman");
  EXPECT_EQ(s.pointSize, "12");
  EXPECT_EQ(s.style, "Regular");
}

TEST_F(SettingsFile, WritesEveryKeyAndReadsThemBack) {
  CPreviewSettings s;
  s.footer = "Study appendix";
  s.header = "Field A";
  s.placement = 2;
  s.border = 1;
  s.headerFlag = 1;
  s.footerFlag = 1;
  s.marginBottom = 0.5;
  s.marginLeft = 0;
  s.marginRight = 0.5;
  s.marginTop = 0;
  s.fontName = "Arial";
  s.pointSize = "9";
  s.style = "Bold Italic";
  ASSERT_TRUE(WritePreviewSettings(s, path.c_str()));
  const std::string content = Content();
  EXPECT_NE(content.find("[PreviewSettings]"), std::string::npos);
  EXPECT_NE(content.find("Margins=0.500000 0.000000 0.500000 0.000000\r\n"), std::string::npos);
  EXPECT_NE(content.find("Placement=2\r\n"), std::string::npos);
  EXPECT_NE(content.find("bBorder=1\r\n"), std::string::npos);
  const CPreviewSettings back = ReadPreviewSettings(path.c_str());
  EXPECT_EQ(back.footer, "Study appendix");
  EXPECT_EQ(back.header, "Field A");
  EXPECT_EQ(back.placement, 2);
  EXPECT_EQ(back.border + back.headerFlag + back.footerFlag, 3);
  EXPECT_EQ((std::vector<double>{back.marginBottom, back.marginLeft, back.marginRight, back.marginTop}),
            (std::vector<double>{0.5, 0, 0.5, 0}));
  EXPECT_EQ(back.fontName, "Arial");
  EXPECT_EQ(back.pointSize, "9");
  EXPECT_EQ(back.style, "Bold Italic");
}

TEST_F(SettingsFile, NumbersAreReadAsFarAsTheyGo) {
  std::ofstream(path) << "[PreviewSettings]\r\nPlacement=3rd\r\nbBorder=x\r\nbHeader= 1\r\nMargins=0.25 1.5 oops 2\r\n";
  const CPreviewSettings s = ReadPreviewSettings(path.c_str());
  EXPECT_EQ(s.placement, 3);
  EXPECT_EQ(s.border, 0);
  EXPECT_EQ(s.headerFlag, 1);
  EXPECT_EQ((std::vector<double>{s.marginBottom, s.marginLeft, s.marginRight, s.marginTop}),
            (std::vector<double>{0.25, 1.5, 0, 0}));
}

TEST(SettingsText, LeadingIntegersAndMarginTexts) {
  EXPECT_EQ(LeadingInt("0.5"), 0);
  EXPECT_EQ(LeadingInt("-2x"), -2);
  EXPECT_EQ(LeadingInt("+7"), 7);
  EXPECT_EQ(LeadingInt(""), 0);
  EXPECT_EQ(FormatMargins(1.25, 3, 0.1, 0), "1.250000 3.000000 0.100000 0.000000");
}

}  // namespace
