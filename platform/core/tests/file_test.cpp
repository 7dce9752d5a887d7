#include "core/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/archive.h"
#include "test_files.h"

namespace {

// The cause of the CFileException the action throws, or -1 when it throws none.
int FileErrorCause(const std::function<void()>& action, CString* fileName = nullptr) {
  try {
    action();
  } catch (CFileException* e) {
    const int cause = e->m_cause;
    if (fileName) *fileName = e->m_strFileName;
    e->Delete();
    return cause;
  }
  return -1;
}

bool ThrowsInvalidArg(const std::function<void()>& action) {
  try {
    action();
  } catch (CException* e) {
    const bool right = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
    e->Delete();
    return right;
  }
  return false;
}

std::vector<std::string> ReadAllLines(const std::string& path) {
  CStdioFile file;
  EXPECT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeText));
  std::vector<std::string> lines;
  CString line;
  while (file.ReadString(line)) lines.push_back(line.str());
  EXPECT_FALSE(file.ReadString(line));  // the end stays the end
  EXPECT_TRUE(line.IsEmpty());
  return lines;
}

// ------------------------------------------------------------------------------------------
// Reading lines

struct LineCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class StdioReadString : public ::testing::TestWithParam<LineCase> {};

TEST_P(StdioReadString, SplitsAtLfAndCrLfAndStripsTheLineEnd) {
  TempFolder folder;
  folder.Write("in.txt", GetParam().bytes);
  EXPECT_EQ(ReadAllLines(folder.Path("in.txt")), GetParam().lines);
}

const std::string kLong(200000, 'x');
const std::string kBlock(64 * 1024 - 1, 'z');  // its CR ends the first read-ahead block

INSTANTIATE_TEST_SUITE_P(
    Files, StdioReadString,
    ::testing::Values(LineCase{"Lf", "a\nbb\n\nccc\n", {"a", "bb", "", "ccc"}},
                      LineCase{"CrLf", "a\r\nbb\r\n\r\nccc\r\n", {"a", "bb", "", "ccc"}},
                      LineCase{"Mixed", "a\r\nbb\n\r\nccc\n", {"a", "bb", "", "ccc"}},
                      LineCase{"NoFinalLineEnd", "a\r\nbb\nccc", {"a", "bb", "ccc"}},
                      LineCase{"Empty", "", {}},
                      LineCase{"OneEmptyLine", "\r\n", {""}},
                      LineCase{"CrWithoutLfIsKept", "a\rb\r\nc\r", {"a\rb", "c\r"}},
                      LineCase{"SpacesAreKept", "  x  \r\n\t\r\n", {"  x  ", "\t"}},
                      LineCase{"LongLine", kLong + "\r\ny", {kLong, "y"}},
                      LineCase{"CrLfAcrossBlocks", kBlock + "\r\nnext\r\n", {kBlock, "next"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PrefixCase {
  UINT maxChars;
  std::vector<std::string> reads;
};
void PrintTo(const PrefixCase& c, std::ostream* os) { *os << "buffer of " << c.maxChars; }

class StdioReadStringBuffer : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(StdioReadStringBuffer, ReadsLikeTextModeFgets) {
  TempFolder folder;
  folder.Write("in.txt", "abc\r\ndef\rg\nlast");
  CStdioFile file(folder.Path("in.txt").c_str(), CFile::modeRead);
  std::vector<std::string> reads;
  std::vector<char> buffer(GetParam().maxChars, '#');
  while (const char* read = file.ReadString(buffer.data(), GetParam().maxChars)) reads.emplace_back(read);
  EXPECT_EQ(reads, GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StdioReadStringBuffer,
                         ::testing::Values(PrefixCase{128, {"abc\n", "def\rg\n", "last"}},
                                           PrefixCase{3, {"ab", "c\n", "de", "f\r", "g\n", "la", "st"}},
                                           PrefixCase{2, {"a", "b", "c", "\n", "d", "e", "f", "\r", "g", "\n", "l",
                                                          "a", "s", "t"}}),
                         [](const auto& info) { return "Buffer" + std::to_string(info.param.maxChars); });

TEST(StdioFile, BufferTooSmallOrNullTextIsAnInvalidArgument) {
  TempFolder folder;
  folder.Write("in.txt", "abc");
  CStdioFile file(folder.Path("in.txt").c_str(), CFile::modeReadWrite);
  char one[1];
  EXPECT_TRUE(ThrowsInvalidArg([&] { file.ReadString(one, 1); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { file.ReadString(nullptr, 10); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { file.WriteString(nullptr); }));
}

TEST(StdioFile, ReadsWritesAndSeeksWhereTheCallerIsAfterReadingAhead) {
  TempFolder folder;
  folder.Write("in.txt", "one\r\ntwo\r\nthree\r\n");
  CStdioFile file(folder.Path("in.txt").c_str(), CFile::modeReadWrite);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, "one");
  EXPECT_EQ(file.GetPosition(), 5u);
  char raw[4] = {};
  EXPECT_EQ(file.Read(raw, 3), 3u);
  EXPECT_STREQ(raw, "two");
  file.SeekToBegin();
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, "one");
  file.Write("TWO", 3);  // lands after the line just read, not after the read-ahead
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, "three");
  file.Close();
  EXPECT_EQ(folder.Read("in.txt"), "one\r\nTWO\r\nthree\r\n");
}

TEST(StdioFile, WriteStringWritesTheBytesAsGiven) {
  TempFolder folder;
  {
    CStdioFile file(folder.Path("out.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    file.WriteString("a\n");
    file.WriteString("b\r\n");
    file.WriteString("");
    file.WriteString("no end");
  }
  EXPECT_EQ(folder.Read("out.txt"), "a\nb\r\nno end");
}

// ------------------------------------------------------------------------------------------
// Opening and failures

TEST(FileOpen, MissingFileGivesFalseWithCauseAndName) {
  TempFolder folder;
  const std::string path = folder.Path("missing.vrn");
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(error.m_lOsError, ENOENT);
  EXPECT_EQ(error.m_strFileName, path.c_str());
  EXPECT_NE(error.GetErrorMessage().Find(path.c_str()), -1);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead));  // no exception object: just false
  EXPECT_FALSE(CStdioFile().Open(nullptr, CFile::modeRead));
}

TEST(FileOpen, ThrowingConstructorsThrowTheFileException) {
  TempFolder folder;
  const std::string path = folder.Path("missing.vrn");
  const std::vector<std::function<void()>> constructors = {
      [&] { CFile file(path.c_str(), CFile::modeRead); },
      [&] { CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeText); },
  };
  for (const auto& construct : constructors) {
    CString name;
    EXPECT_EQ(FileErrorCause(construct, &name), CFileException::fileNotFound);
    EXPECT_EQ(name, path.c_str());
  }
}

TEST(FileOpen, MissingFolderAndFoldersFailCleanly) {
  TempFolder folder;
  CFileException error;
  CFile file;
  EXPECT_FALSE(file.Open(folder.Path("absent/out.txt").c_str(), CFile::modeCreate | CFile::modeWrite, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_FALSE(std::filesystem::exists(folder.Path("absent")));
  std::filesystem::create_directory(folder.Path("sub"));
  EXPECT_FALSE(file.Open(folder.Path("sub").c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
}

TEST(FileOpen, CreateTruncatesUnlessAskedNotTo) {
  TempFolder folder;
  const std::string path = folder.Path("data.bin");
  folder.Write("data.bin", "123456");
  {
    CFile keep(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(keep.GetLength(), 6u);
    keep.Write("ab", 2);
  }
  EXPECT_EQ(folder.Read("data.bin"), "ab3456");
  { CFile fresh(path.c_str(), CFile::modeCreate | CFile::modeWrite); }
  EXPECT_EQ(folder.Read("data.bin"), "");
  CFileException error;
  EXPECT_FALSE(CFile().Open(folder.Path("new.bin").c_str(), CFile::modeWrite, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

TEST(FileIo, ReadWriteSeekAndLength) {
  TempFolder folder;
  CFile file(folder.Path("data.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite);
  file.Write("0123456789", 10);
  EXPECT_EQ(file.GetLength(), 10u);
  EXPECT_EQ(file.GetPosition(), 10u);
  EXPECT_EQ(file.Seek(-3, CFile::end), 7u);
  char buffer[8] = {};
  EXPECT_EQ(file.Read(buffer, 8), 3u);  // short only at the end
  EXPECT_STREQ(buffer, "789");
  file.SeekToBegin();
  EXPECT_EQ(file.Seek(2, CFile::current), 2u);
  file.SetLength(4);
  EXPECT_EQ(file.SeekToEnd(), 4u);
  file.Flush();
  EXPECT_EQ(FileErrorCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
  file.Close();
  file.Close();  // a second close does nothing
  EXPECT_EQ(folder.Read("data.bin"), "0123");
}

TEST(FileIo, FailuresAfterOpenThrowTheFileException) {
  TempFolder folder;
  folder.Write("in.txt", "abc");
  CFile reading(folder.Path("in.txt").c_str(), CFile::modeRead);
  CString name;
  EXPECT_EQ(FileErrorCause([&] { reading.Write("x", 1); }, &name), CFileException::invalidFile);
  EXPECT_EQ(name, folder.Path("in.txt").c_str());
  CFile closed;
  char buffer[4];
  EXPECT_EQ(FileErrorCause([&] { closed.Read(buffer, 4); }), CFileException::invalidFile);
  EXPECT_EQ(FileErrorCause([&] { closed.GetLength(); }), CFileException::invalidFile);
  EXPECT_EQ(FileErrorCause([&] { CStdioFile().WriteString("x"); }), CFileException::invalidFile);
}

TEST(FileNames, PathNameAndTitle) {
  TempFolder folder;
  folder.Write("north.field.vrn", "");
  folder.Write(".zebrc", "");
  const std::string relative = std::filesystem::relative(folder.Path("north.field.vrn")).string();
  CFile file(relative.c_str(), CFile::modeRead);
  EXPECT_EQ(file.GetFilePath(), std::filesystem::absolute(relative).lexically_normal().string().c_str());
  EXPECT_EQ(file.GetFileName(), "north.field.vrn");
  EXPECT_EQ(file.GetFileTitle(), "north.field");
  CFile hidden(folder.Path(".zebrc").c_str(), CFile::modeRead);
  EXPECT_EQ(hidden.GetFileTitle(), ".zebrc");
  file.Close();
  EXPECT_EQ(file.GetFilePath(), "");
}

// ------------------------------------------------------------------------------------------
// Status, removing and renaming

TEST(FileStatus, SizeTimeAndAttributes) {
  TempFolder folder;
  folder.Write("data.bin", "12345");
  CFileStatus status;
  ASSERT_TRUE(CFile::GetStatus(folder.Path("data.bin").c_str(), status));
  EXPECT_EQ(status.m_size, 5u);
  EXPECT_LE(std::abs(std::difftime(std::time(nullptr), status.m_mtime)), 60.0);
  EXPECT_EQ(status.m_attribute, CFile::normal);
  EXPECT_EQ(status.m_szFullName, folder.Path("data.bin").c_str());
  ::chmod(folder.Path("data.bin").c_str(), 0444);
  ASSERT_TRUE(CFile::GetStatus(folder.Path("data.bin").c_str(), status));
  EXPECT_EQ(status.m_attribute, CFile::readOnly);
  std::filesystem::create_directory(folder.Path("sub"));
  ASSERT_TRUE(CFile::GetStatus(folder.Path("sub").c_str(), status));
  EXPECT_TRUE(status.m_attribute & CFile::directory);
  EXPECT_FALSE(CFile::GetStatus(folder.Path("missing").c_str(), status));
  CFile open(folder.Path("data.bin").c_str(), CFile::modeRead);
  ASSERT_TRUE(open.GetStatus(status));
  EXPECT_EQ(status.m_size, 5u);
}

TEST(FileStatus, RemoveAndRenameReportFailures) {
  TempFolder folder;
  folder.Write("a.txt", "A");
  folder.Write("b.txt", "B");
  CFile::Rename(folder.Path("a.txt").c_str(), folder.Path("c.txt").c_str());
  EXPECT_EQ(folder.Read("c.txt"), "A");
  CString name;
  EXPECT_EQ(FileErrorCause([&] { CFile::Rename(folder.Path("c.txt").c_str(), folder.Path("b.txt").c_str()); }),
            CFileException::accessDenied);  // an existing file is not replaced
  EXPECT_EQ(folder.Read("b.txt"), "B");
  EXPECT_EQ(folder.Read("c.txt"), "A");
  EXPECT_EQ(FileErrorCause([&] { CFile::Rename(folder.Path("a.txt").c_str(), folder.Path("d.txt").c_str()); }, &name),
            CFileException::fileNotFound);
  EXPECT_EQ(name, folder.Path("a.txt").c_str());
  CFile::Remove(folder.Path("c.txt").c_str());
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"b.txt"}));
  EXPECT_EQ(FileErrorCause([&] { CFile::Remove(folder.Path("c.txt").c_str()); }, &name), CFileException::fileNotFound);
  EXPECT_EQ(name, folder.Path("c.txt").c_str());
}

// ------------------------------------------------------------------------------------------
// Replacing a file safely

class AtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override { folder.Write("case.ini", kOld); }
  // The old file is whole and nothing else is left in the folder.
  void ExpectOldFileAlone() {
    EXPECT_EQ(folder.Read("case.ini"), kOld);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"case.ini"}));
  }
  std::string Target() const { return folder.Path("case.ini"); }

  const std::string kOld = "[Old]\r\nKey=1\r\n";
  TempFolder folder;
};

TEST_F(AtomicWrite, ReplacesTheContentAndKeepsThePermissions) {
  ::chmod(Target().c_str(), 0640);
  CFileException error;
  ASSERT_TRUE(WriteFileAtomically(Target().c_str(), "[New]\r\n", &error));
  EXPECT_EQ(folder.Read("case.ini"), "[New]\r\n");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"case.ini"}));
  struct stat info {};
  ASSERT_EQ(::stat(Target().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  ASSERT_TRUE(WriteFileAtomically(folder.Path("fresh.ini").c_str(), "x"));
  EXPECT_EQ(folder.Read("fresh.ini"), "x");
}

TEST_F(AtomicWrite, UnfinishedOrAbortedWriteLeavesTheOldFile) {
  {
    CAtomicFile file;
    ASSERT_TRUE(file.Open(Target().c_str(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(file.GetFilePath(), Target().c_str());  // messages name the file the user knows
    file.Write("[Half", 5);
  }  // destroyed without Close, as when an exception passes
  ExpectOldFileAlone();
  CAtomicFile file;
  ASSERT_TRUE(file.Open(Target().c_str(), CFile::modeCreate | CFile::modeWrite));
  file.Write("[Half", 5);
  file.Abort();
  file.Close();  // nothing left to commit
  ExpectOldFileAlone();
}

TEST_F(AtomicWrite, ALargeVersionWrittenInPiecesIsWholeOrNotThereAtAll) {
  // Several MiB go to the disk while they are written; the target still changes only on Close.
  std::string bytes;
  for (int i = 0; bytes.size() < (5u << 20); ++i) bytes += "Line " + std::to_string(i) + "\r\n";
  {
    CAtomicFile file;
    ASSERT_TRUE(file.Open(Target().c_str(), CFile::modeCreate | CFile::modeWrite));
    for (std::size_t done = 0; done < bytes.size(); done += 65536) {
      file.Write(bytes.data() + done, static_cast<UINT>(std::min<std::size_t>(65536, bytes.size() - done)));
    }
    EXPECT_EQ(folder.Read("case.ini"), kOld);
  }  // never closed
  ExpectOldFileAlone();
  CAtomicFile file;
  ASSERT_TRUE(file.Open(Target().c_str(), CFile::modeCreate | CFile::modeWrite));
  for (std::size_t done = 0; done < bytes.size(); done += 65536) {
    file.Write(bytes.data() + done, static_cast<UINT>(std::min<std::size_t>(65536, bytes.size() - done)));
  }
  file.Close();
  EXPECT_EQ(folder.Read("case.ini"), bytes);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"case.ini"}));
}

TEST_F(AtomicWrite, FailedWriteLeavesTheOldFileAndRefusesToCommit) {
  const std::string big(64 * 1024, 'n');
  CFileException error;
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(WriteFileAtomically(Target().c_str(), big, &error));
  }
  EXPECT_EQ(error.m_lOsError, EFBIG);
  EXPECT_EQ(error.m_strFileName, Target().c_str());
  ExpectOldFileAlone();

  // A caller that swallows the write failure still cannot commit the broken file.
  CAtomicFile file;
  ASSERT_TRUE(file.Open(Target().c_str(), CFile::modeCreate | CFile::modeWrite));
  {
    FileSizeLimit limit(4096);
    EXPECT_NE(FileErrorCause([&] { file.Write(big.data(), static_cast<UINT>(big.size())); }), -1);
  }
  file.Write("more", 4);
  EXPECT_NE(FileErrorCause([&] { file.Close(); }), -1);
  ExpectOldFileAlone();
}

TEST_F(AtomicWrite, MissingFolderOrFolderTargetFailsCleanly) {
  CFileException error;
  EXPECT_FALSE(WriteFileAtomically(folder.Path("absent/case.ini").c_str(), "x", &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(error.m_strFileName, folder.Path("absent/case.ini").c_str());
  std::filesystem::create_directory(folder.Path("sub"));
  EXPECT_FALSE(WriteFileAtomically(folder.Path("sub").c_str(), "x", &error));
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
  std::filesystem::remove(folder.Path("sub"));
  ExpectOldFileAlone();
}

TEST_F(AtomicWrite, ReadOnlyFileIsNotReplaced) {
  ::chmod(Target().c_str(), 0444);
  EXPECT_TRUE(folder.PassesAsUnprivilegedUser([&] {
    CFileException error;
    return !WriteFileAtomically(Target().c_str(), "x", &error) && error.m_cause == CFileException::accessDenied;
  }));
  ExpectOldFileAlone();
}

TEST_F(AtomicWrite, SymbolicLinkStaysALinkToTheNewContent) {
  std::filesystem::create_symlink(Target(), folder.Path("link.ini"));
  ASSERT_TRUE(WriteFileAtomically(folder.Path("link.ini").c_str(), "[Linked]\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.ini")));
  EXPECT_EQ(folder.Read("case.ini"), "[Linked]\r\n");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"case.ini", "link.ini"}));
}

TEST_F(AtomicWrite, ADanglingLinkIsSavedThroughLikeALiveOne) {
  // A dangling link was replaced by a plain file while a live link was saved through.
  std::filesystem::create_symlink("later.ini", folder.Path("link.ini"));
  ASSERT_TRUE(WriteFileAtomically(folder.Path("link.ini").c_str(), "[Linked]\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.ini")));
  EXPECT_EQ(folder.Read("later.ini"), "[Linked]\r\n");
  EXPECT_EQ(folder.Read("link.ini"), "[Linked]\r\n");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"case.ini", "later.ini", "link.ini"}));
  // A link into a folder that is not there fails like any missing folder, and stays.
  std::filesystem::create_symlink("absent/x.ini", folder.Path("lost.ini"));
  CFileException error;
  EXPECT_FALSE(WriteFileAtomically(folder.Path("lost.ini").c_str(), "x", &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("lost.ini")));
}

TEST_F(AtomicWrite, ANameAsLongAsTheFolderAllowsSaves) {
  // The temporary name once added 20 bytes past the longest name: a file of 250 could be
  // opened but never saved ("contains an invalid path").
  const std::string name = std::string(246, 'n') + ".vrn";
  ASSERT_EQ(name.size(), 250u);
  ASSERT_TRUE(WriteFileAtomically(folder.Path(name).c_str(), "first"));
  ASSERT_TRUE(WriteFileAtomically(folder.Path(name).c_str(), "second"));
  EXPECT_EQ(folder.Read(name), "second");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"case.ini", name}));
  const std::string longest(255, 'l');
  ASSERT_TRUE(WriteFileAtomically(folder.Path(longest).c_str(), "x"));
  EXPECT_EQ(folder.Read(longest), "x");
}

TEST_F(AtomicWrite, ASaveKeepsTheFilesOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file to other users";
  // A file of user 2001 in group 3000, 0660, in a folder the group shares. Saved by user 2002
  // of that group it became 2002:2002, and its owner could neither open nor save it.
  constexpr uid_t kOwner = 2001, kColleague = 2002;
  constexpr gid_t kGroup = 3000;
  ::chmod(Target().c_str(), 0660);
  folder.Give(kOwner, kGroup, 0770);
  const auto ownerAndMode = [&] {
    struct stat info {};
    ::stat(Target().c_str(), &info);
    return std::tuple{info.st_uid, info.st_gid, info.st_mode & 07777};
  };
  EXPECT_TRUE(TempFolder::PassesAs(kColleague, kColleague, {kGroup}, [&] {
    return WriteFileAtomically(Target().c_str(), "[Colleague]\r\n");
  }));
  EXPECT_EQ(folder.Read("case.ini"), "[Colleague]\r\n");
  EXPECT_EQ(ownerAndMode(), std::tuple(kColleague, kGroup, 0660u));
  // Its owner opens and saves it again through the group.
  EXPECT_TRUE(TempFolder::PassesAs(kOwner, kOwner, {kGroup}, [&] {
    return WriteFileAtomically(Target().c_str(), "[Owner]\r\n");
  }));
  EXPECT_EQ(folder.Read("case.ini"), "[Owner]\r\n");
  // Root keeps both: it once made the user's file root's.
  ASSERT_EQ(::chown(Target().c_str(), kOwner, kGroup), 0);
  ASSERT_TRUE(WriteFileAtomically(Target().c_str(), "[Root]\r\n"));
  EXPECT_EQ(ownerAndMode(), std::tuple(kOwner, kGroup, 0660u));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"case.ini"}));
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(AtomicWrite, ASaveRemovesWhatKilledSavesToTheSameFileLeftBehind) {
  const std::string dead = ".case.ini.~" + std::to_string(EndedProcess()) + "-3";
  const std::string running = ".case.ini.~1-0";  // the first process runs as long as the system
  const std::string others[] = {".other.ini.~" + std::to_string(EndedProcess()) + "-0", ".case.ini.~x-0",
                                ".case.ini.~" + std::to_string(EndedProcess()) + "-", "case.ini.bak"};
  folder.Write(dead, "[Half");
  folder.Write(running, "[Half");
  for (const std::string& name : others) folder.Write(name, "keep");
  ASSERT_TRUE(WriteFileAtomically(Target().c_str(), "[New]\r\n"));
  std::set<std::string> expected(std::begin(others), std::end(others));
  expected.insert({"case.ini", running});
  EXPECT_EQ(folder.Names(), expected);
  EXPECT_EQ(folder.Read("case.ini"), "[New]\r\n");
}

// ------------------------------------------------------------------------------------------
// Files in memory

TEST(MemFile, ReadsWritesSeeksAndGrowsLikeAFile) {
  CMemFile file;
  file.Write("abcdef", 6);
  EXPECT_EQ(file.GetLength(), 6u);
  EXPECT_EQ(file.Seek(-4, CFile::current), 2u);
  file.Write("XYZWV", 5);  // over the end
  EXPECT_EQ(file.GetBytes(), "abXYZWV");
  file.SeekToBegin();
  char buffer[16] = {};
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 7u);
  EXPECT_EQ(std::string(buffer, 7), "abXYZWV");
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
  file.Seek(2, CFile::end);
  file.Write("!", 1);
  EXPECT_EQ(file.GetBytes(), std::string("abXYZWV\0\0!", 10));
  file.SetLength(3);
  EXPECT_EQ(file.GetPosition(), 3u);
  EXPECT_NE(FileErrorCause([&] { file.Seek(-4, CFile::end); }), -1);
  CMemFile given(std::string("line one\r\nline two"));
  CArchive archive(&given, CArchive::load);
  CString line;
  ASSERT_TRUE(archive.ReadString(line));
  EXPECT_EQ(line, "line one");
  ASSERT_TRUE(archive.ReadString(line));
  EXPECT_EQ(line, "line two");
}

}  // namespace
