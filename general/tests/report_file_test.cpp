#include "general/report_file.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "core/resources.h"
#include "general/banded_report.h"
#include "general_tests_resources.h"
#include "test_data.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A folder of its own for each test, removed after it.
class ReportFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "report_file_test_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }

  fs::path folder;
};

TEST_F(ReportFileTest, LineEndsBecomeCrLfAndFormFeedsStay) {
  const fs::path target = folder / "report.rpt";
  CReportFileStream stream(target);
  ASSERT_TRUE(stream.IsOpen());
  stream << "first\n\nsecond\f\nthird";
  stream.put('\n');
  const std::string big(200000, 'x');  // larger than the stream's buffer
  stream.write(big.data(), static_cast<std::streamsize>(big.size()));
  stream << "\n";
  ASSERT_TRUE(stream.Commit());
  EXPECT_EQ(ReadBytes(target), "first\r\n\r\nsecond\f\r\nthird\r\n" + big + "\r\n");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ReportFileTest, AReportThatIsNotCommittedLeavesTheOldFileWhole) {
  const fs::path target = folder / "report.rpt";
  WriteBytes(target, "old report\r\n");
  {
    CReportFileStream stream(target);
    stream << "half a new report\n";
  }
  EXPECT_EQ(ReadBytes(target), "old report\r\n");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ReportFileTest, CommitReplacesTheOldFileAndKeepsItsRights) {
  const fs::path target = folder / "report.rpt";
  WriteBytes(target, "old report\r\n");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  CReportFileStream stream(target);
  stream << "new\n";
  ASSERT_TRUE(stream.Commit());
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_FALSE(stream.Commit());  // once only
}

TEST_F(ReportFileTest, AFileThatCannotBeMadeIsReportedAndNothingIsWritten) {
  CReportFileStream missingFolder(folder / "no such folder" / "report.rpt");
  EXPECT_FALSE(missingFolder.IsOpen());
  missingFolder << "lost\n";
  EXPECT_FALSE(missingFolder.Commit());

  fs::create_directory(folder / "taken");
  CReportFileStream folderInTheWay(folder / "taken");
  folderInTheWay << "text\n";
  EXPECT_FALSE(folderInTheWay.Commit());
  EXPECT_TRUE(fs::is_directory(folder / "taken"));
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST(TemporaryReportFile, IsANewEmptyRptFileInAFolderOnlyItsUserCanEnter) {
  const fs::path first = CreateTemporaryReportFile();
  const fs::path second = CreateTemporaryReportFile();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), second.parent_path());
  EXPECT_EQ(first.filename().string().rfind("rpt", 0), 0u);
  EXPECT_TRUE(fs::is_regular_file(first));
  EXPECT_EQ(fs::file_size(first), 0u);
  struct stat folder {};
  ASSERT_EQ(::lstat(first.parent_path().c_str(), &folder), 0);
  EXPECT_TRUE(S_ISDIR(folder.st_mode));
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  EXPECT_EQ(folder.st_uid, ::geteuid());
  struct stat file {};
  ASSERT_EQ(::stat(first.c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 077, 0u);
  EXPECT_TRUE(IsTemporaryReportFile(first));
  RemoveTemporaryReportFile(first);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(IsTemporaryReportFile(first));
  RemoveTemporaryReportFile(second);
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (old) saved_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (had_) {
      ::setenv(name_, saved_.c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

TEST_F(ReportFileTest, TheUsersPrivateRuntimeFolderIsPreferred) {
  ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
  {
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder.c_str());
    const fs::path made = CreateTemporaryReportFile();
    EXPECT_EQ(made.parent_path().parent_path(), folder);
    RemoveTemporaryReportFile(made);
  }
  // A runtime folder others may enter is not used.
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder.c_str());
  const fs::path made = CreateTemporaryReportFile();
  ASSERT_FALSE(made.empty());
  EXPECT_NE(made.parent_path().parent_path(), folder);
  RemoveTemporaryReportFile(made);
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(ReportFileTest, FoldersOfKilledProgramsGoAtStart) {
  // A killed program's folder stayed for good.
  ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
  ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder.c_str());
  const std::string dead = "vorn-reports-" + std::to_string(EndedProcess()) + "-a1B2c3";
  const std::string running = "vorn-reports-1-zzzzzz";  // the first process runs as long as the system
  const std::string others[] = {"vorn-reports-abcdef", "vorn-reports-" + std::to_string(EndedProcess()) + "-abc",
                                "other-" + std::to_string(EndedProcess()) + "-abcdef"};
  for (const std::string& name : {dead, running}) {
    fs::create_directory(folder / name);
    std::ofstream(folder / name / "rpt123456") << "page";
  }
  for (const std::string& name : others) fs::create_directory(folder / name);
  // A link named like a dead program's folder is not followed, nor removed.
  const std::string link = "vorn-reports-" + std::to_string(EndedProcess()) + "-linked";
  fs::create_directory_symlink(folder / running, folder / link);
  RemoveStaleReportFolders();
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename().string());
  std::set<std::string> expected(std::begin(others), std::end(others));
  expected.insert({running, link});
  EXPECT_EQ(left, expected);
  EXPECT_TRUE(fs::exists(folder / running / "rpt123456"));
  // The first report file made there clears them as well.
  fs::create_directory(folder / dead);
  const fs::path made = CreateTemporaryReportFile();
  ASSERT_FALSE(made.empty());
  EXPECT_FALSE(fs::exists(folder / dead));
  EXPECT_EQ(made.parent_path().filename().string().rfind("vorn-reports-" + std::to_string(::getpid()) + "-", 0), 0u);
  RemoveTemporaryReportFile(made);
}

TEST(TemporaryReportFile, NoTemporaryFolderGivesAnEmptyName) {
  ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr);
  ScopedEnvironment temporary("TMPDIR", "/no/such/folder/anywhere");
  const fs::path made = CreateTemporaryReportFile();
  EXPECT_TRUE(made.empty()) << made;
}

TEST(TemporaryReportFile, IsRewrittenAndReadWithoutFollowingLinks) {
  const fs::path made = CreateTemporaryReportFile();
  ASSERT_FALSE(made.empty());
  {
    CReportFileStream stream(made, CReportFileStream::Replace::InPlaceWithoutLinks);
    stream << "page 1\f\n";
    ASSERT_TRUE(stream.Commit());
  }
  std::string bytes;
  int error = 0;
  ASSERT_TRUE(ReadReportFile(made, bytes, error));
  EXPECT_EQ(bytes, "page 1\f\r\n");
  // A link put in the file's place is neither written through nor read.
  const fs::path elsewhere = made.string() + ".target";
  WriteBytes(elsewhere, "not a report");
  fs::remove(made);
  fs::create_symlink(elsewhere, made);
  {
    CReportFileStream stream(made, CReportFileStream::Replace::InPlaceWithoutLinks);
    EXPECT_FALSE(stream.IsOpen());
  }
  EXPECT_FALSE(ReadReportFile(made, bytes, error));
  EXPECT_EQ(error, ELOOP);
  EXPECT_EQ(ReadBytes(elsewhere), "not a report");
  fs::remove(elsewhere);
  RemoveTemporaryReportFile(made);
}

TEST_F(ReportFileTest, ReadingAMissingFileGivesTheSystemsError) {
  std::string bytes = "old";
  int error = 0;
  EXPECT_FALSE(ReadReportFile(folder / "missing.rpt", bytes, error));
  EXPECT_EQ(error, ENOENT);
  WriteBytes(folder / "plain.rpt", "a\r\nb");
  ASSERT_TRUE(ReadReportFile(folder / "plain.rpt", bytes, error));
  EXPECT_EQ(bytes, "a\r\nb");
}

// A three-page table report: title band open throughout, the table header open over the rows,
// a row that breaks over a page end, numbers in both forms, no-value and tilde fields.
void WriteGoldenReport(std::ostream& stream) {
  CResourceModuleScope scope(general_tests_resources());
  CBandedReport report(stream, "Golden", "2.16", 20, CReportTimestamp{"07/04/26", "13:45:09"});
  report.BeginSection(IDR_GOLDEN, "Title");
  report.Set("CaseName", CString("North Dome / Base Case"));
  report.Set("ReportName", CString("Pressure and Volume History"));
  report.BeginSection(IDR_GOLDEN, "Header");
  double largest = 0;
  for (int row = 1; row <= 26; ++row) {
    report.BeginSection(IDR_GOLDEN, "Detail");
    report.Set("Row", row);
    report.Set("Date", FormatString("%02d/01/2025", (row - 1) % 12 + 1));
    report.Set("Pressure", 3000.0 - 37.5 * row, 2);
    const double volume = row == 5 ? kNoData : row == 9 ? -1.5e300 : 1.5e4 * row * row;
    if (volume != kNoData && volume > largest) largest = volume;
    report.Set("Volume", volume, 3);
    report.Set("Remark", CString(row == 11   ? "rate test after the workover"
                                 : row == 17 ? "gauge\r\nreplaced"
                                 : row % 4 == 0 ? "quarter end"
                                                : "-"));
    report.EndSection();
  }
  report.EndSection();
  report.BeginSection(IDR_GOLDEN, "Summary");
  report.Set("Rows", 26);
  report.Set("Largest", largest, 3);
  report.EndSection();
  report.EndSection();
}

TEST_F(ReportFileTest, AThreePageReportMatchesTheGoldenFileByteForByte) {
  const fs::path target = folder / "golden.rpt";
  {
    CReportFileStream stream(target);
    WriteGoldenReport(stream);
    ASSERT_TRUE(stream.Commit());
  }
  const fs::path golden = TestDataFile("golden_report.rpt");
  const std::string expected = ReadBytes(golden);
  const std::string actual = ReadBytes(target);
  if (actual != expected) fs::copy_file(target, fs::temp_directory_path() / "golden_report.actual.rpt",
                                        fs::copy_options::overwrite_existing);
  ASSERT_FALSE(expected.empty()) << golden;
  EXPECT_EQ(actual, expected) << "written report kept as golden_report.actual.rpt in the temporary folder";
}

}  // namespace
