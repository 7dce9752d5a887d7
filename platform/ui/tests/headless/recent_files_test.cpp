// The recent-file list: newest first, each path once, as long as its size, kept in the
// profile, shown relative to the current folder when inside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/profile.h"
#include "ui/recentfiles.h"

namespace {

class RecentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / "vorn_recent_files";
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetApplicationProfilePath((folder_ / "TEST.INI").c_str());
  }
  void TearDown() override {
    SetApplicationProfilePath("");
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
};

TEST_F(RecentFilesTest, TheNewestComesFirstEachPathOnceAndTheOldestDropsOut) {
  CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 3);
  list.Add("/p/a.vrn");
  list.Add("/p/b.vrn");
  list.Add("/p/c.vrn");
  list.Add("/p/a.vrn");
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list[0], "/p/a.vrn");
  EXPECT_EQ(list[1], "/p/c.vrn");
  EXPECT_EQ(list[2], "/p/b.vrn");
  list.Add("/p/d.vrn");
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list[2], "/p/c.vrn");
  list.Remove(0);
  EXPECT_EQ(list[0], "/p/a.vrn");
  EXPECT_EQ(list[5], "");
}

TEST_F(RecentFilesTest, TheListIsKeptInTheProfileAndReadBack) {
  CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
  list.Add("/p/one.vrn");
  list.Add("/p/two.vrn");
  list.WriteList();
  EXPECT_EQ(GetProfileString("Recent File List", "File1"), "/p/two.vrn");
  CRecentFileList again(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
  again.ReadList();
  ASSERT_EQ(again.GetCount(), 2);
  EXPECT_EQ(again[1], "/p/one.vrn");
  // An emptied list takes its entries out of the profile.
  again.Remove(1);
  again.Remove(0);
  again.WriteList();
  EXPECT_EQ(GetProfileString("Recent File List", "File1"), "");
}

TEST_F(RecentFilesTest, ANameInsideTheCurrentFolderIsShownRelativeToIt) {
  CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
  list.Add("/elsewhere/x.vrn");
  list.Add("/work/projects/field/y.vrn");
  CString name;
  EXPECT_TRUE(list.GetDisplayName(name, 0, "/work/projects"));
  EXPECT_EQ(name, "field/y.vrn");
  EXPECT_TRUE(list.GetDisplayName(name, 1, "/work/projects/"));
  EXPECT_EQ(name, "/elsewhere/x.vrn");
  EXPECT_FALSE(list.GetDisplayName(name, 2, "/work"));
  EXPECT_TRUE(name.IsEmpty());
}

}  // namespace
