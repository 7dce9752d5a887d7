#include "general/update_notice.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <filesystem>
#include <vector>

#include "family_settings.h"
#include "general/audit_log.h"

namespace {

using general::test::FamilySettings;
using general::test::UtcTime;

class UpdateNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    help_ = settings_.MakeFolder("help");
    settings_.SetFamily("Paths", "Help Files Path", help_.c_str());
    previous_ = general::SetUpdateNoticeShower(&Record);
    Shown().clear();
  }
  void TearDown() override { general::SetUpdateNoticeShower(previous_); }

  // The update page, last changed at that time.
  void PutPage(std::time_t changed) const {
    settings_.Write("help/ZEB32Upd.html", "<html><body>Updates</body></html>");
    const timeval times[2] = {{changed, 0}, {changed, 0}};
    ::utimes(settings_.Path("help/ZEB32Upd.html").c_str(), times);
  }

  static std::vector<CString>& Shown() {
    static std::vector<CString> shown;
    return shown;
  }
  static void Record(const CString& date) { Shown().push_back(date); }

  FamilySettings settings_;
  std::string help_;
  general::UpdateNoticeShower previous_ = nullptr;
  const std::time_t march5_ = UtcTime(2022, 3, 5, 10, 30, 0);
};

TEST_F(UpdateNoticeTest, ANewPageIsAnnouncedOnceAndRemembered) {
  PutPage(march5_);
  EXPECT_TRUE(general::RunSystemUpdateCheck());
  EXPECT_EQ(Shown(), std::vector<CString>{"05-Mar-2022"});
  EXPECT_EQ(settings_.Family("System", "Update Help File Date"), "2022\\03\\05");
  ASSERT_EQ(settings_.Messages().Beeps().size(), 1u);
  EXPECT_EQ(settings_.Messages().Beeps()[0], MB_ICONASTERISK);

  EXPECT_FALSE(general::RunSystemUpdateCheck());
  EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(UpdateNoticeTest, APageOfAnotherDateIsAnnouncedAgainOnce) {
  PutPage(march5_);
  general::RunSystemUpdateCheck();
  PutPage(UtcTime(2023, 11, 20, 8, 0, 0));
  EXPECT_TRUE(general::RunSystemUpdateCheck());
  EXPECT_FALSE(general::RunSystemUpdateCheck());
  EXPECT_EQ(Shown(), (std::vector<CString>{"05-Mar-2022", "20-Nov-2023"}));
  EXPECT_EQ(settings_.Family("System", "Update Help File Date"), "2023\\11\\20");
}

TEST_F(UpdateNoticeTest, NothingIsShownWithoutDataPoolOrPage) {
  PutPage(march5_);
  settings_.SetFamily("ODBC32 Info", "DB0Connect", "DSN=NONE;");
  EXPECT_FALSE(general::RunSystemUpdateCheck());
  settings_.SetFamily("ODBC32 Info", "DB0Connect", "DSN=none");  // the test is for capitals
  EXPECT_TRUE(general::RunSystemUpdateCheck());
  std::filesystem::remove(settings_.Path("help/ZEB32Upd.html"));
  settings_.SetFamily("System", "Update Help File Date", nullptr);
  EXPECT_FALSE(general::RunSystemUpdateCheck());
  EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(UpdateNoticeTest, EveryAuditCallChecksEvenWithTheLogOff) {
  PutPage(march5_);
  AuditLogFileEntry("event");
  EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(UpdateNoticeTest, WithoutTheWindowLibraryTheNoticeIsAMessageBox) {
  general::SetUpdateNoticeShower(nullptr);
  PutPage(march5_);
  general::RunSystemUpdateCheck();
  ASSERT_EQ(settings_.Messages().Messages().size(), 1u);
  const auto& shown = settings_.Messages().Messages()[0];
  EXPECT_EQ(shown.caption, "Update Information");
  EXPECT_NE(shown.text.Find("Important News!  There is an update to this program."), -1);
  EXPECT_NE(shown.text.Find("05-Mar-2022"), -1);
}

TEST_F(UpdateNoticeTest, ThePageOpensOrTheUserIsToldItIsMissing) {
  std::vector<CString> opened;
  const auto open = [&](const CString& path) { opened.push_back(path); };
  general::ViewSystemUpdateInfo(open);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(settings_.Messages().LastText(),
            CString("Cannot find the ZEB32 Update Help File: \n\n") + help_.c_str() + "/ZEB32Upd.html\n");
  PutPage(march5_);
  general::ViewSystemUpdateInfo(open);
  EXPECT_EQ(opened, std::vector<CString>{CString(help_.c_str()) + "/ZEB32Upd.html"});
}

}  // namespace
