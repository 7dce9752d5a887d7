// The INI object reads keys as the family's callers need them: into a buffer that may be short,
// into a text, and as a number.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "appframe/ini_file.h"

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("rondel32_ini_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".ini");
    std::ofstream out(path_);
    out << "[Paths]\r\nVorn Path = /data/projects \r\n[ODBC32 Info]\r\nNumPermanentDBs=3\r\nDB1Connect=DSN=one\r\nBad=x12\r\n";
  }
  void TearDown() override { std::filesystem::remove(path_); }
  std::filesystem::path path_;
};

TEST_F(IniFileTest, AKeyIsReadWithoutRegardToCaseAndWithoutItsBlanks) {
  const CIniFile ini(path_.c_str());
  CString value;
  EXPECT_EQ(ini.GetProfile("paths", "vorn path", value), 14);
  EXPECT_EQ(value, "/data/projects");
  char buffer[260] = {};
  EXPECT_EQ(ini.GetProfile("Paths", "Vorn Path", buffer, sizeof buffer), 14);
  EXPECT_STREQ(buffer, "/data/projects");
}

TEST_F(IniFileTest, AShortBufferTakesWhatFitsWithItsTerminator) {
  const CIniFile ini(path_.c_str());
  char buffer[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(ini.GetProfile("Paths", "Vorn Path", buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "/data");
}

TEST_F(IniFileTest, ANumberIsReadAndAMissingOrBadOneLeavesTheValue) {
  const CIniFile ini(path_.c_str());
  int count = -1;
  EXPECT_EQ(ini.GetProfile("ODBC32 Info", "NumPermanentDBs", &count), 1);
  EXPECT_EQ(count, 3);
  int untouched = 7;
  EXPECT_EQ(ini.GetProfile("ODBC32 Info", "Missing", &untouched), 0);
  EXPECT_EQ(ini.GetProfile("ODBC32 Info", "Bad", &untouched), 0);
  EXPECT_EQ(untouched, 7);
}

TEST_F(IniFileTest, AMissingFileOrKeyGivesNothing) {
  const CIniFile ini("/nonexistent/folder/zeb.ini");
  CString value = "old";
  EXPECT_EQ(ini.GetProfile("Paths", "Vorn Path", value), 0);
  EXPECT_TRUE(value.IsEmpty());
  char buffer[8] = {'x'};
  EXPECT_EQ(ini.GetProfile("Paths", "Vorn Path", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
