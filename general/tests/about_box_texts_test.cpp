#include "general/about_box_texts.h"

#include <gtest/gtest.h>

#include "family_settings.h"

namespace {

using general::test::FamilySettings;

TEST(AboutBoxTextsTest, TheInstallationDateFallsBackToTheVersion) {
  FamilySettings settings;
  EXPECT_EQ(general::InstallationDateText(), "Installation Date: Prior to Today");
  settings.SetFamily("System", "Version Number", "2.1");
  EXPECT_EQ(general::InstallationDateText(), "Installation Date: 2.1");
  settings.SetFamily("System", "Installation Date", "03/05/2024");
  EXPECT_EQ(general::InstallationDateText(), "Installation Date: 03/05/2024");
  settings.SetFamily("System", "Installation Date", "a date far longer than twenty");
  EXPECT_EQ(general::InstallationDateText(), "Installation Date: a date far longer t");
}

TEST(AboutBoxTextsTest, OnlyLinesOfTwoFieldsBecomeContacts) {
  const auto rows = general::ContactRows(
      "Help Desk\t555-0100\n"
      "no tab here\n"
      "one\ttwo\tthree\n"
      "\n"
      "Field Office\t555-0199\r\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].contact, "Help Desk");
  EXPECT_EQ(rows[0].phone, "555-0100");
  EXPECT_EQ(rows[1].contact, "Field Office");
  EXPECT_EQ(rows[1].phone, "555-0199");
  EXPECT_TRUE(general::ContactRows("").empty());
}

}  // namespace
