// Saves go through a CAtomicFile: the old file is replaced only by a whole new version, and a
// save that fails half way leaves it as it was.
#include <gtest/gtest.h>

#include "archive_fixture.h"

namespace vorn::archive::testing {
namespace {

using AtomicSaveTest = ArchiveTest;

const std::string kOldProject =
    "[Archive Header]\r\nArchive Version Number=1.03\r\nApplication Name=Vorn\r\nApplication Version Number=2.1\r\n";

// What the program's save does: a new version of the file, the archive over it, then commit.
void Save(const std::string& path, const std::function<void(CArchiveEx&)>& write) {
  CAtomicFile file;
  ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
  {
    CArchive outer(&file, CArchive::store);
    CArchiveEx archive(&outer, kAppName, kAppVersion, TRUE);
    write(archive);
  }
  file.Close();
}

TEST_F(AtomicSaveTest, ACompleteSaveReplacesTheOldFile) {
  const std::string path = PathOf("north.vrn");
  Put(path, kOldProject);
  Save(path, [](CArchiveEx& ar) {
    ar.WriteHeader();
    ar.Write(3, "Size");
  });
  EXPECT_EQ(Contents(path),
            "[Archive Header]\r\nArchive Version Number=1.03\r\nApplication Name=Vorn\r\nApplication Version "
            "Number=2.16\r\nSize=3\r\n");
}

TEST_F(AtomicSaveTest, ASaveThatFailsLeavesTheOldFileWhole) {
  const std::string path = PathOf("north.vrn");
  Put(path, kOldProject);
  try {
    Save(path, [](CArchiveEx& ar) {
      ar.WriteHeader();
      // A text larger than the archive's buffer has already reached the new file.
      ar.Write(CString(std::string(10000, 'x')), "Log");
      ar.Write(1, 64999u);  // no such key string: the save ends here
    });
    ADD_FAILURE() << "no exception";
  } catch (CArchiveException* e) {
    e->Delete();
  }
  EXPECT_EQ(Contents(path), kOldProject);
  EXPECT_EQ(sink_.LastText(), CString("An error occurred while writing to line 5!\nFile Name: " + path));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left behind";
}

}  // namespace
}  // namespace vorn::archive::testing
