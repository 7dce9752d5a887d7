#include "general/report_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/resources.h"
#include "general/banded_report.h"
#include "general_tests_resources.h"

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

TEST(TemporaryReportFile, IsANewEmptyRptFileInTheTemporaryFolder) {
  const fs::path first = CreateTemporaryReportFile();
  const fs::path second = CreateTemporaryReportFile();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), fs::temp_directory_path());
  EXPECT_EQ(first.filename().string().rfind("rpt", 0), 0u);
  EXPECT_TRUE(fs::is_regular_file(first));
  EXPECT_EQ(fs::file_size(first), 0u);
  fs::remove(first);
  fs::remove(second);
}

TEST(TemporaryReportFile, NoTemporaryFolderGivesAnEmptyName) {
  const char* old = std::getenv("TMPDIR");
  const std::string saved = old ? old : "";
  ::setenv("TMPDIR", "/no/such/folder/anywhere", 1);
  const fs::path made = CreateTemporaryReportFile();
  if (old) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_TRUE(made.empty()) << made;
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
  const char* data = std::getenv("VORN_TEST_DATA");
  const fs::path golden = fs::path(data ? data : "tests/data") / "golden_report.rpt";
  const std::string expected = ReadBytes(golden);
  const std::string actual = ReadBytes(target);
  if (actual != expected) fs::copy_file(target, fs::temp_directory_path() / "golden_report.actual.rpt",
                                        fs::copy_options::overwrite_existing);
  ASSERT_FALSE(expected.empty()) << golden;
  EXPECT_EQ(actual, expected) << "written report kept as golden_report.actual.rpt in the temporary folder";
}

}  // namespace
