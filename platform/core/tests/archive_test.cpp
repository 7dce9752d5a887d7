#include "core/archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "test_files.h"

namespace {

// The cause of the CArchiveException the action throws, or -1 when it throws none.
int ArchiveErrorCause(const std::function<void()>& action) {
  try {
    action();
  } catch (CArchiveException* e) {
    const int cause = e->m_cause;
    e->Delete();
    return cause;
  }
  return -1;
}

std::vector<std::string> ReadLines(CArchive& archive) {
  std::vector<std::string> lines;
  CString line;
  while (archive.ReadString(line)) lines.push_back(line.str());
  return lines;
}

class ArchiveFiles : public ::testing::Test {
 protected:
  std::string Path() const { return folder.Path("case.vrn"); }
  TempFolder folder;
};

TEST_F(ArchiveFiles, EachDirectionRefusesTheOther) {
  folder.Write("case.vrn", "line\r\n");
  CFile file(Path().c_str(), CFile::modeReadWrite);
  CArchive loading(&file, CArchive::load);
  CArchive storing(&file, CArchive::store);
  EXPECT_TRUE(loading.IsLoading());
  EXPECT_FALSE(loading.IsStoring());
  EXPECT_TRUE(storing.IsStoring());
  EXPECT_EQ(loading.GetFile(), &file);
  EXPECT_EQ(loading.m_strFileName, Path().c_str());
  CString line;
  char bytes[4];
  struct Misuse {
    std::function<void()> action;
    int cause;
  };
  const std::vector<Misuse> misuses = {
      {[&] { loading.WriteString("x"); }, CArchiveException::readOnly},
      {[&] { loading.Write("x", 1); }, CArchiveException::readOnly},
      {[&] { storing.ReadString(line); }, CArchiveException::writeOnly},
      {[&] { storing.Read(bytes, 1); }, CArchiveException::writeOnly},
  };
  for (std::size_t i = 0; i < misuses.size(); ++i) {
    EXPECT_EQ(ArchiveErrorCause(misuses[i].action), misuses[i].cause) << "misuse " << i;
  }
  EXPECT_EQ(loading.GetLineNumber(), 0);
  EXPECT_EQ(storing.GetLineNumber(), 0);
  storing.Close();
  EXPECT_EQ(storing.GetFile(), nullptr);
  EXPECT_EQ(ArchiveErrorCause([&] { storing.WriteString("x"); }), CArchiveException::genericException);
  EXPECT_EQ(folder.Read("case.vrn"), "line\r\n");
}

TEST_F(ArchiveFiles, NullFileIsAnInvalidArgument) {
  try {
    CArchive archive(nullptr, CArchive::load);
    ADD_FAILURE() << "no exception";
  } catch (CException* e) {
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CInvalidArgException)));
    e->Delete();
  }
}

TEST_F(ArchiveFiles, LineNumberCountsLinesReadAndWritten) {
  {
    CFile file(Path().c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive archive(&file, CArchive::store);
    archive.WriteString("[Archive Header]\r\n");
    archive.WriteString("Log=first\r\nsecond\r\n");  // one write, two lines in the file
    archive.Write("raw\r\n", 5);                      // raw bytes are no line
    EXPECT_EQ(archive.GetLineNumber(), 2);
  }
  CFile file(Path().c_str(), CFile::modeRead);
  CArchive archive(&file, CArchive::load);
  CString line;
  ASSERT_TRUE(archive.ReadString(line));
  EXPECT_EQ(archive.GetLineNumber(), 1);
  EXPECT_EQ(ReadLines(archive), (std::vector<std::string>{"Log=first", "second", "raw"}));
  EXPECT_EQ(archive.GetLineNumber(), 4);  // the failed read at the end does not count
  EXPECT_FALSE(archive.ReadString(line));
  EXPECT_EQ(archive.GetLineNumber(), 4);
  archive.SetLineNumber(10);
  EXPECT_EQ(archive.GetLineNumber(), 10);
}

// Lines of every length up to past the buffer, with both line ends and no end on the last.
std::string MixedLines(std::vector<std::string>& lines) {
  std::string bytes;
  for (int length = 0; length <= 40; ++length) {
    lines.push_back(std::string(static_cast<std::size_t>(length), static_cast<char>('a' + length % 26)));
    bytes += lines.back() + (length % 2 ? "\r\n" : "\n");
  }
  lines.push_back("last");
  return bytes + "last";
}

class ArchiveBufferSizes : public ArchiveFiles, public ::testing::WithParamInterface<int> {};

TEST_P(ArchiveBufferSizes, LinesSurviveEveryPlaceOfTheBufferEnd) {
  std::vector<std::string> lines;
  const std::string bytes = MixedLines(lines);
  {
    CFile file(Path().c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive archive(&file, CArchive::store, GetParam());
    for (std::size_t i = 0; i < bytes.size(); i += 5) archive.WriteString(bytes.substr(i, 5).c_str());
  }
  EXPECT_EQ(folder.Read("case.vrn"), bytes);
  CFile file(Path().c_str(), CFile::modeRead);
  CArchive archive(&file, CArchive::load, GetParam());
  EXPECT_EQ(ReadLines(archive), lines);
}

// Lines are looked through 16 bytes at a time for their end and for a NUL: lengths on either
// side of one and two such steps, each with a NUL at every place and again without; the last
// line has no end.
TEST_P(ArchiveBufferSizes, ANulByteIsFoundWhereverItStandsInTheLine) {
  struct Line {
    std::string text;
    bool holdsNul;
  };
  std::vector<Line> lines;
  for (std::size_t length : {1u, 15u, 16u, 17u, 31u, 32u, 33u}) {
    const std::string clean(length, static_cast<char>('a' + length % 26));
    for (std::size_t at = 0; at < length; ++at) {
      std::string damaged = clean;
      damaged[at] = '\0';
      lines.push_back({damaged, true});
      lines.push_back({clean, false});
    }
  }
  lines.push_back({std::string("la\0st", 5), true});
  std::string bytes;
  for (const Line& line : lines) bytes += line.text + (&line == &lines.back() ? "" : "\r\n");
  folder.Write("case.vrn", bytes);
  CFile file(Path().c_str(), CFile::modeRead);
  CArchive archive(&file, CArchive::load, GetParam());
  for (const Line& line : lines) {
    std::string_view read;
    bool holdsNul = !line.holdsNul;
    ASSERT_TRUE(archive.ReadStringView(read, holdsNul));
    EXPECT_EQ(read, line.text);
    EXPECT_EQ(holdsNul, line.holdsNul) << "line of " << line.text.size() << " bytes";
  }
  std::string_view read;
  bool holdsNul = false;
  EXPECT_FALSE(archive.ReadStringView(read, holdsNul));
}

INSTANTIATE_TEST_SUITE_P(Bytes, ArchiveBufferSizes, ::testing::Values(1, 2, 3, 7, 16, 4096));

TEST_F(ArchiveFiles, RawBytesAndLinesInterleave) {
  const char binary[5] = {'\0', '\n', '\r', 'x', '\n'};
  {
    CFile file(Path().c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive archive(&file, CArchive::store, 16);
    archive.WriteString("head\r\n");
    archive.Write(binary, 5);
    const std::string large(100, 'L');  // larger than the buffer
    archive.Write(large.data(), 100);
    archive.WriteString("tail\r\n");
  }
  CFile file(Path().c_str(), CFile::modeRead);
  CArchive archive(&file, CArchive::load, 16);
  CString line;
  ASSERT_TRUE(archive.ReadString(line));
  EXPECT_EQ(line, "head");
  char read[5];
  ASSERT_EQ(archive.Read(read, 5), 5u);
  EXPECT_EQ(std::string(read, 5), std::string(binary, 5));
  std::string large(100, '\0');
  ASSERT_EQ(archive.Read(large.data(), 100), 100u);
  EXPECT_EQ(large, std::string(100, 'L'));
  EXPECT_EQ(ReadLines(archive), (std::vector<std::string>{"tail"}));
  EXPECT_EQ(archive.Read(read, 5), 0u);
}

TEST_F(ArchiveFiles, ClosingALoadingArchiveGivesTheUnreadBytesBack) {
  folder.Write("case.vrn", "first\r\nsecond\r\nthird\r\n");
  CFile file(Path().c_str(), CFile::modeRead);
  CString line;
  {
    CArchive archive(&file, CArchive::load);
    ASSERT_TRUE(archive.ReadString(line));
    archive.Close();
    EXPECT_EQ(file.GetPosition(), 7u);
  }
  {
    CArchive archive(&file, CArchive::load);
    ASSERT_TRUE(archive.ReadString(line));
    EXPECT_EQ(line, "second");
  }  // destruction closes the same way
  EXPECT_EQ(file.GetPosition(), 15u);
}

TEST_F(ArchiveFiles, StoredTextReachesTheFileOnCloseOrDestructionOnly) {
  CFile file(Path().c_str(), CFile::modeCreate | CFile::modeReadWrite);
  {
    CArchive archive(&file, CArchive::store);
    archive.WriteString("kept\r\n");
    EXPECT_EQ(file.GetLength(), 0u);  // still in the buffer
    archive.Flush();
    EXPECT_EQ(file.GetLength(), 6u);
    archive.WriteString("also\r\n");
  }
  EXPECT_EQ(file.GetLength(), 12u);
  {
    CArchive archive(&file, CArchive::store);
    archive.WriteString("dropped\r\n");
    archive.Abort();
  }
  {
    CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
    archive.WriteString("dropped\r\n");
  }
  file.Close();
  EXPECT_EQ(folder.Read("case.vrn"), "kept\r\nalso\r\n");
}

TEST_F(ArchiveFiles, SavingThroughAnAtomicFileKeepsTheOldFileWhenAWriteFails) {
  folder.Write("case.vrn", "old\r\n");
  {
    CAtomicFile file;
    ASSERT_TRUE(file.Open(Path().c_str(), CFile::modeCreate | CFile::modeWrite));
    {
      FileSizeLimit limit(100);
      CArchive archive(&file, CArchive::store);
      archive.WriteString(std::string(1000, 'x').c_str());
    }  // the write fails while the archive flushes on destruction, where it cannot throw
    try {
      file.Close();
      ADD_FAILURE() << "a broken file was committed";
    } catch (CFileException* e) {
      e->Delete();
    }
  }
  EXPECT_EQ(folder.Read("case.vrn"), "old\r\n");

  CAtomicFile file;
  ASSERT_TRUE(file.Open(Path().c_str(), CFile::modeCreate | CFile::modeWrite));
  {
    CArchive archive(&file, CArchive::store);
    archive.WriteString("new\r\n");
  }
  file.Close();
  EXPECT_EQ(folder.Read("case.vrn"), "new\r\n");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"case.vrn"}));
}

}  // namespace
