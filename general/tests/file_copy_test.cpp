#include "general/file_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "core/file.h"
#include "family_settings.h"

namespace {

using general::test::FamilySettings;

std::string Bytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

// A file that notes the size of every read and write.
class CountingFile : public CFile {
 public:
  UINT Read(void* buffer, UINT count) override {
    const UINT n = CFile::Read(buffer, count);
    reads.push_back(n);
    return n;
  }
  void Write(const void* buffer, UINT count) override {
    writes.push_back(count);
    CFile::Write(buffer, count);
  }
  std::vector<UINT> reads;
  std::vector<UINT> writes;
};

class FileCopyTest : public ::testing::Test {
 protected:
  FamilySettings settings_;
};

TEST_F(FileCopyTest, AFileIsCopiedInBlocksOf5000Bytes) {
  settings_.Write("source.bin", Bytes(12000));
  CountingFile from;
  CountingFile to;
  ASSERT_TRUE(from.Open(settings_.Path("source.bin").c_str(), CFile::modeRead));
  ASSERT_TRUE(to.Open(settings_.Path("copy.bin").c_str(), CFile::modeCreate | CFile::modeWrite));
  CFileCopy::CopyBlocks(from, to);
  to.Close();
  EXPECT_EQ(to.writes, (std::vector<UINT>{5000, 5000, 2000}));
  EXPECT_EQ(from.reads, (std::vector<UINT>{5000, 5000, 2000, 0}));
  EXPECT_EQ(settings_.Read("copy.bin"), Bytes(12000));
}

TEST_F(FileCopyTest, CopiesReplaceTheDestinationWhole) {
  settings_.Write("source.bin", Bytes(12000));
  settings_.Write("empty.bin", "");
  settings_.Write("old.bin", "an older, longer text than the copy will leave");
  ASSERT_TRUE(CFileCopy::FileCopy(settings_.Path("source.bin").c_str(), settings_.Path("new.bin").c_str()));
  ASSERT_TRUE(CFileCopy::FileCopy(settings_.Path("empty.bin").c_str(), settings_.Path("old.bin").c_str()));
  EXPECT_EQ(settings_.Read("new.bin"), Bytes(12000));
  EXPECT_EQ(settings_.Read("old.bin"), "");
}

TEST_F(FileCopyTest, AFileIsNotCopiedOntoItselfByAnyName) {
  settings_.Write("data.bin", Bytes(12000));
  std::filesystem::create_symlink(settings_.Path("data.bin"), settings_.Path("link.bin"));
  std::filesystem::create_hard_link(settings_.Path("data.bin"), settings_.Path("hard.bin"));
  const std::string spellings[] = {settings_.Path("data.bin"), settings_.Folder() + "/./data.bin",
                                   settings_.Path("link.bin"), settings_.Path("hard.bin")};
  for (const std::string& target : spellings) {
    EXPECT_FALSE(CFileCopy::FileCopy(settings_.Path("data.bin").c_str(), target.c_str())) << target;
    EXPECT_EQ(settings_.Read("data.bin"), Bytes(12000)) << target;
  }
  EXPECT_EQ(settings_.Messages().Messages().size(), 4u);
  EXPECT_NE(settings_.Messages().LastText().Find("onto itself"), -1);
}

TEST_F(FileCopyTest, AMissingSourceIsAFileExceptionAndTouchesNothing) {
  settings_.Write("keep.bin", "kept");
  try {
    CFileCopy::FileCopy(settings_.Path("missing.bin").c_str(), settings_.Path("keep.bin").c_str());
    FAIL() << "no exception";
  } catch (CFileException* error) {
    EXPECT_EQ(error->m_cause, CFileException::fileNotFound);
    error->Delete();
  }
  EXPECT_EQ(settings_.Read("keep.bin"), "kept");
}

TEST_F(FileCopyTest, AFolderCopyTakesItsOrdinaryFilesOnly) {
  const std::string from = settings_.MakeFolder("from");
  const std::string to = settings_.MakeFolder("to");
  settings_.Write("from/b.txt", "bee");
  settings_.Write("from/A.txt", "ay");
  settings_.Write("from/.hidden", "secret");
  settings_.MakeFolder("from/sub");
  settings_.Write("from/sub/deep.txt", "deep");
  ASSERT_TRUE(CFileCopy::DirectoryCopy(from.c_str(), to.c_str()));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(to)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"A.txt", "b.txt"}));
  EXPECT_EQ(settings_.Read("to/b.txt"), "bee");
}

TEST_F(FileCopyTest, AFolderWithoutFilesOrOntoItselfCopiesNothing) {
  const std::string from = settings_.MakeFolder("from");
  const std::string to = settings_.MakeFolder("to");
  settings_.MakeFolder("from/sub");
  EXPECT_FALSE(CFileCopy::DirectoryCopy(from.c_str(), to.c_str()));
  EXPECT_TRUE(std::filesystem::is_empty(to));
  settings_.Write("from/a.txt", "ay");
  EXPECT_FALSE(CFileCopy::DirectoryCopy(from.c_str(), (from + "/.").c_str()));
  EXPECT_EQ(settings_.Read("from/a.txt"), "ay");
}

}  // namespace
