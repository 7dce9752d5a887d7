// The project file as a whole: the committed projects load and save byte for byte, multi-line
// texts always write a count that matches their lines, a damaged file leaves the open project
// as it was, and a failed save leaves the old file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "model/case/case_analysis.h"
#include "model/case/vorn_case.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

using ProjectFileTest = ProjectTest;

// Writes the committed projects from their builders. Run by hand after a change of the file
// format or of the numbers: vorn_model_tests --gtest_also_run_disabled_tests
//   --gtest_filter=ProjectFileTest.DISABLED_RegenerateProjectFiles
TEST_F(ProjectFileTest, DISABLED_RegenerateProjectFiles) {
  const struct {
    std::string path;
    std::unique_ptr<CVornDoc> (*build)();
  } projects[] = {
      {ExampleFile(kDryGasExampleFile), BuildDryGasExample},
      {ExampleFile(kAquiferGasExampleFile), BuildAquiferGasExample},
      {ExampleFile(kGasCapOilExampleFile), BuildGasCapOilExample},
      {ExampleFile(kWetGasExampleFile), BuildWetGasExample},
      {ExampleFile(kRetrogradeGasExampleFile), BuildRetrogradeGasExample},
      {ExampleFile(kAquiferOilExampleFile), BuildAquiferOilExample},
      {DataFile(kTwoCaseFixtureFile), BuildTwoCaseFixture},
  };
  for (const auto& project : projects) {
    const std::unique_ptr<CVornDoc> doc = project.build();
    ASSERT_TRUE(doc->OnSaveDocument(project.path.c_str())) << project.path;
  }
  const std::string current = FileBytes(DataFile(kTwoCaseFixtureFile));
  for (const char* version : {"1.0", "2.00", "2.01", "2.04", "2.05", "2.12", "2.13", "2.14"}) {
    const std::string path = DataFile((std::string("two_cases_") + version + ".vrn").c_str());
    ASSERT_TRUE(WriteFileAtomically(path.c_str(), AsOlderVersion(current, version))) << path;
  }
}

class CommittedProjects : public ProjectTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CommittedProjects, LoadAndSaveByteForByte) {
  const std::string path = GetParam() == std::string(kTwoCaseFixtureFile) ? DataFile(GetParam()) : ExampleFile(GetParam());
  const std::string original = FileBytes(path);
  ASSERT_TRUE(doc_.OnOpenDocument(path.c_str())) << sink_.LastText().GetString();
  EXPECT_GE(doc_.GetCaseCount(), 1);
  EXPECT_EQ(Saved(doc_), original);
  EXPECT_TRUE(sink_.Messages().empty()) << sink_.LastText().GetString();
}

INSTANTIATE_TEST_SUITE_P(Files, CommittedProjects,
                         ::testing::Values(kDryGasExampleFile, kAquiferGasExampleFile, kGasCapOilExampleFile,
                                           kWetGasExampleFile, kRetrogradeGasExampleFile, kAquiferOilExampleFile,
                                           kTwoCaseFixtureFile),
                         [](const auto& info) { return vorn::archive::testing::CaseName(info.index, info.param); });

TEST_F(ProjectFileTest, TheFixtureKeepsWhatItHolds) {
  ASSERT_TRUE(doc_.OnOpenDocument(DataFile(kTwoCaseFixtureFile).c_str()));
  EXPECT_EQ(doc_.GetLog(), "Project created.\r\n\r\nZ table from the 2009 PVT report.\r\nMarch 2011 survey deselected.\r\n");
  EXPECT_EQ(doc_.GetReservoirName(), "Eastern Ridge");
  EXPECT_EQ(doc_.GetStartDate()->JulianValue(), CDate(2010, 3, 15).JulianValue());
  EXPECT_EQ(doc_.GetReservoirType(), CVornDoc::kWetGas);
  EXPECT_EQ(doc_.GetVolumeType(), 1);
  ASSERT_EQ(doc_.GetCaseCount(), 2);
  const CVornCase& upper = *doc_.GetCase(0);
  EXPECT_STREQ(upper.GetName(), "Upper Sand");
  EXPECT_EQ(upper.GetDescription(), "Upper sand lobe.\r\nWet gas, condensate of 52 API.\r\n");
  EXPECT_EQ(upper.GetHistorySource(), 1);
  EXPECT_EQ(upper.GetSelectionMethod(), 1);
  EXPECT_EQ(upper.GetStoredOGIPEstimate(), 88000.0);
  EXPECT_EQ(upper.GetPVTData().GetZFacCor(), ZFAC_TABLE);
  ASSERT_NE(upper.GetPVTData().GetGasCalcTable(), nullptr);
  EXPECT_EQ(upper.GetPVTData().GetGasCalcTable()->GetRowCount(), 5);
  EXPECT_EQ(upper.GetPressureArray().GetAt(3)->IsPointSelected(30), 0);
  EXPECT_NE(upper.GetAnalysis(7), nullptr);
  EXPECT_NE(upper.GetAnalysis(9), nullptr);
  EXPECT_EQ(upper.GetAnalysis(9), upper.GetAnalysis(25));
  EXPECT_EQ(upper.GetAnalysis(8), nullptr);
  EXPECT_TRUE(upper.GetBranchArray().GetAt(10)->IsExpanded());
  EXPECT_TRUE(doc_.GetBranchArray().GetAt(2)->IsExpanded());
  EXPECT_STREQ(doc_.GetCase(1)->GetName(), "Lower Sand");
  EXPECT_EQ(doc_.GetCase(1)->GetDescription(), "");
}

TEST_F(ProjectFileTest, ACaseReadFromAFileHasItsWholeOutlineAndIsRecalculated) {
  ASSERT_TRUE(doc_.OnOpenDocument(DataFile(kTwoCaseFixtureFile).c_str()));
  for (int i = 0; i < doc_.GetCaseCount(); ++i) {
    const CVornCase& c = *doc_.GetCase(i);
    EXPECT_EQ(c.GetRecalculationFlag(), 1);
    ASSERT_EQ(c.GetBranchArray().GetSize(), 166);
    EXPECT_EQ(c.GetBranchArray().GetAt(0)->GetItemData(), c.GetCaseId());
    EXPECT_EQ(c.GetBranchArray().GetAt(1)->GetParent(), c.GetBranchArray().GetAt(0));
    EXPECT_EQ(c.GetPVTData().GetCase(), &c);
  }
  const CBranchArray& project = doc_.GetBranchArray();
  ASSERT_EQ(project.GetSize(), 3);
  EXPECT_EQ(project.GetAt(0)->GetText(), "Project");
  EXPECT_EQ(project.GetAt(0)->GetItemData(), CVornDoc::kProjectItemId);
  EXPECT_EQ(project.GetAt(2)->GetText(), "Log");
  EXPECT_EQ(project.GetAt(2)->GetItemData(), CVornDoc::kLogItemId);
  EXPECT_EQ(project.GetAt(2)->GetParent(), project.GetAt(0));
}

// ---- Multi-line texts: every break is written as CR LF, so the count matches the lines.

struct LineBreakCase {
  const char* name;
  const char* text;
  const char* saved;  // the lines as the file holds them
  const char* loaded;
};

const LineBreakCase kLineBreakCases[] = {
    {"CrLf", "one\r\ntwo\r\nthree", "=3\r\nX=one\r\nX=two\r\nX=three\r\n", "one\r\ntwo\r\nthree"},
    {"LoneLf", "one\ntwo\nthree", "=3\r\nX=one\r\nX=two\r\nX=three\r\n", "one\r\ntwo\r\nthree"},
    {"LoneCr", "one\rtwo", "=2\r\nX=one\r\nX=two\r\n", "one\r\ntwo"},
    {"Mixed", "a\r\n\nb\rc", "=4\r\nX=a\r\nX=\r\nX=b\r\nX=c\r\n", "a\r\n\r\nb\r\nc"},
    {"TrailingBreak", "a\n", "=2\r\nX=a\r\nX=\r\n", "a\r\n"},
    {"Empty", "", "=1\r\nX=\r\n", ""},
};

class DescriptionLines : public ProjectTest, public ::testing::WithParamInterface<LineBreakCase> {};

TEST_P(DescriptionLines, CountMatchesTheLinesAndTheProjectOpensAgain) {
  const LineBreakCase& c = GetParam();
  doc_.OnNewDocument();
  doc_.GetCase(0)->SetDescription(c.text);
  std::string expected = std::string("Name=Base Case\r\nSize") + c.saved;
  for (std::size_t at = 0; (at = expected.find("X=", at)) != std::string::npos;) expected.replace(at, 1, "Description");
  const std::string bytes = Saved(doc_);
  EXPECT_NE(bytes.find(expected), std::string::npos) << bytes.substr(bytes.find("[Case]"), 120);
  CVornDoc reopened;
  ASSERT_TRUE(Open(reopened, bytes)) << sink_.LastText().GetString();
  EXPECT_EQ(reopened.GetCase(0)->GetDescription(), c.loaded);
  EXPECT_EQ(reopened.GetCase(0)->GetAbandonmentPressure(), 500.0) << "the keys after the description are in place";
}

class LogLines : public ProjectTest, public ::testing::WithParamInterface<LineBreakCase> {};

TEST_P(LogLines, CountMatchesTheLinesAndTheProjectOpensAgain) {
  const LineBreakCase& c = GetParam();
  doc_.OnNewDocument();
  doc_.SetLog(c.text);
  doc_.SetReservoirName("After the log");
  std::string expected = std::string("[Project]\r\nLog") + c.saved;
  for (std::size_t at = 0; (at = expected.find("X=", at)) != std::string::npos;) expected.erase(at, 2);
  const std::string bytes = Saved(doc_);
  EXPECT_NE(bytes.find(expected + "Reservoir=After the log\r\n"), std::string::npos) << bytes.substr(0, 200);
  CVornDoc reopened;
  ASSERT_TRUE(Open(reopened, bytes)) << sink_.LastText().GetString();
  EXPECT_EQ(reopened.GetLog(), c.loaded);
  EXPECT_EQ(reopened.GetReservoirName(), "After the log");
}

auto LineCaseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Breaks, DescriptionLines, ::testing::ValuesIn(kLineBreakCases), LineCaseName);
INSTANTIATE_TEST_SUITE_P(Breaks, LogLines, ::testing::ValuesIn(kLineBreakCases), LineCaseName);

TEST_F(ProjectFileTest, ANewCaseWritesTableAndMapAsOneAndItsChoicesSurvive) {
  doc_.OnNewDocument();
  std::string bytes = Saved(doc_);
  EXPECT_NE(bytes.find("[Production History Options]\r\nTable=1\r\nMap=1\r\n"), std::string::npos);
  doc_.GetCase(0)->SetHistorySource(1);
  bytes = Saved(doc_);
  EXPECT_NE(bytes.find("[Production History Options]\r\nTable=0\r\nMap=1\r\n"), std::string::npos);
  CVornDoc reopened;
  ASSERT_TRUE(Open(reopened, bytes));
  EXPECT_EQ(reopened.GetCase(0)->GetHistorySource(), 1);
  EXPECT_EQ(reopened.GetCase(0)->GetSelectionMethod(), 0);
}

TEST_F(ProjectFileTest, AStartDateNeverSetIsSavedAndOpensAgain) {
  doc_.OnNewDocument();
  const std::string bytes = Saved(doc_);
  CVornDoc reopened;
  ASSERT_TRUE(Open(reopened, bytes)) << sink_.LastText().GetString();
  EXPECT_EQ(reopened.GetStartDate()->JulianValue(), CDate(1).JulianValue());
  EXPECT_EQ(Saved(reopened), bytes);
}

// ---- Damaged files.

struct Damage {
  const char* name;
  std::string (*damage)(const std::string& file);
};

std::string Without(const std::string& file, const std::string& line) { return Replaced(file, "\r\n" + line, "\r\n"); }

const Damage kDamages[] = {
    {"KeyMissing", [](const std::string& f) { return Without(f, "Reservoir Type=1\r\n"); }},
    {"CaseKeyMissing", [](const std::string& f) { return Without(f, "Sgt=0.3\r\n"); }},
    {"MoreCasesThanTheFileHolds", [](const std::string& f) { return Replaced(f, "[CVornCase Array]\r\nSize=2", "[CVornCase Array]\r\nSize=3"); }},
    {"CaseCountTooLarge", [](const std::string& f) { return Replaced(f, "[CVornCase Array]\r\nSize=2", "[CVornCase Array]\r\nSize=2000000000"); }},
    {"DescriptionCountTooLarge", [](const std::string& f) { return Replaced(f, "Name=Upper Sand\r\nSize=3", "Name=Upper Sand\r\nSize=4"); }},
    {"LogCountTooLarge", [](const std::string& f) { return Replaced(f, "Log=5", "Log=900000"); }},
    {"NegativeCount", [](const std::string& f) { return Replaced(f, "[CPressure Array]\r\nSize=6", "[CPressure Array]\r\nSize=-6"); }},
    {"TruncatedInTheSecondCase", [](const std::string& f) { return f.substr(0, f.rfind("[CPressure Array]")); }},
    {"TruncatedInTheHeader", [](const std::string& f) { return f.substr(0, 40); }},
    {"BadNumber", [](const std::string& f) { return Replaced(f, "Abandonment P=650.", "Abandonment P=six fifty"); }},
    {"BadDate", [](const std::string& f) { return Replaced(f, "Start Date=03/15/2010", "Start Date=13/45/2010"); }},
    {"NotAVornFile", [](const std::string& f) { return Replaced(f, "Application Name=Vorn", "Application Name=Other"); }},
    {"Binary",
     [](const std::string&) {
       std::string bytes;
       for (int i = 0; i < 400; ++i) bytes += static_cast<char>((i * 37 + 11) % 256);
       return bytes;
     }},
    {"Empty", [](const std::string&) { return std::string(); }},
    // A NUL byte is no text: the file is refused at that line.
    {"NulInTheLog", [](const std::string& f) { return Replaced(f, "Project created.", std::string("Project\0created.", 16)); }},
    {"NulInADescription", [](const std::string& f) { return Replaced(f, "Upper sand lobe.", std::string("Upper\0sand", 10)); }},
    {"NulInAName", [](const std::string& f) { return Replaced(f, "Reservoir=Eastern Ridge", std::string("Reservoir=East\0", 15)); }},
    {"Utf16", [](const std::string& f) {
       std::string wide = "\xFF\xFE";
       for (const char ch : f) wide += std::string{ch, '\0'};
       return wide;
     }},
    // A count that a short file cannot hold costs one message, not one per item.
    {"BranchCountBeyondAShortFile", [](const std::string& f) { return f.substr(0, f.find("[CBranch Array]")) + "[CBranch Array]\r\nSize=4000"; }},
    {"TruncatedInTheProjectOutline", [](const std::string& f) {
       return f.substr(0, f.find("[CBranch Array]")) + "[CBranch Array]\r\nSize=20\r\nState=32\r\nState=0\r\nState=32\r\n";
     }},
    {"NulInAStateLine", [](const std::string& f) { return Replaced(f, "Size=3\r\nState=32", std::string("Size=3\r\nState=\0", 16)); }},
};

class DamagedFiles : public ProjectTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, FailWithFileErrorAndLeaveTheOpenProjectAsItWas) {
  const std::string example = FileBytes(ExampleFile(kDryGasExampleFile));
  ASSERT_TRUE(Open(doc_, example));
  const std::string damaged = GetParam().damage(FileBytes(DataFile(kTwoCaseFixtureFile)));
  sink_.Clear();
  EXPECT_FALSE(Open(doc_, damaged));
  ASSERT_EQ(sink_.Messages().size(), 1u) << sink_.LastText().GetString();
  EXPECT_EQ(sink_.Messages()[0].caption, "File Error");
  EXPECT_NE(sink_.LastText().str().find("An error occurred while reading from line"), std::string::npos);
  // Nothing of the damaged file got in: the project saves exactly as it was opened.
  sink_.Clear();
  EXPECT_EQ(Saved(doc_), example);
  EXPECT_EQ(doc_.GetCaseCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFiles, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Whole numbers of a fixed set of codes: any other value is damage, named by its key.
struct OutsideTheSet {
  const char* line;
  const char* damaged;
  const char* key;
};

const OutsideTheSet kOutsideTheSet[] = {
    {"Reservoir Type=1", "Reservoir Type=99", "Reservoir Type"},
    {"Reservoir Type=1", "Reservoir Type=-1", "Reservoir Type"},
    {"Volume Type=1", "Volume Type=2", "Volume Type"},
    {"Time Type=0", "Time Type=-1", "Time Type"},
    {"Gas Cap=0", "Gas Cap=7", "Gas Cap"},
    {"Show Abandonment P Line=0", "Show Abandonment P Line=2", "Show Abandonment P Line"},
    {"Use OGIPest=0", "Use OGIPest=-1", "Use OGIPest"},
    {"Show Uncorrected PZ Values=0", "Show Uncorrected PZ Values=3", "Show Uncorrected PZ Values"},
    {"Pi Option=1", "Pi Option=0", "Pi Option"},
    {"Geometry=0", "Geometry=3", "Geometry"},
    {"Flow Model=4", "Flow Model=5", "Flow Model"},
    {"Boundary Condition=1", "Boundary Condition=2", "Boundary Condition"},
    {"Active=1\r\nCalculate Consts=", "Active=-1\r\nCalculate Consts=", "Active"},
    {"Calculate Z=0", "Calculate Z=2", "Calculate Z"},
    {"Calc Bo=0", "Calc Bo=99", "Calc Bo"},
    {"PI Source=0", "PI Source=1", "PI Source"},
    {"Viscosity Option=0", "Viscosity Option=-1", "Viscosity Option"},
    {"Analysis=1\r\nActive=1", "Analysis=2\r\nActive=1", "Analysis"},
    {"Analysis=1\r\nActive=1", "Analysis=1\r\nActive=9", "Active"},
    {"Table=0", "Table=5", "Table"},
    {"Map=0", "Map=-1", "Map"},
    {"History=1", "History=2", "History"},
    {"X Axis=0", "X Axis=4", "X Axis"},
    {"Water Influx=1", "Water Influx=-1", "Water Influx"},
};

class OptionCodes : public ProjectTest, public ::testing::WithParamInterface<OutsideTheSet> {};

TEST_P(OptionCodes, OutsideTheirSetAreAFileErrorNamingTheKey) {
  const OutsideTheSet& c = GetParam();
  ASSERT_TRUE(Open(doc_, FileBytes(ExampleFile(kDryGasExampleFile))));
  sink_.Clear();
  EXPECT_FALSE(Open(doc_, Replaced(FileBytes(DataFile(kTwoCaseFixtureFile)), c.line, c.damaged)));
  ASSERT_EQ(sink_.Messages().size(), 1u) << sink_.LastText().GetString();
  EXPECT_EQ(sink_.Messages()[0].caption, "File Error");
  const std::string text = sink_.LastText().str();
  EXPECT_EQ(text.substr(text.rfind('\n') + 1), std::string("Section/Entry: ") + c.key);
  EXPECT_EQ(doc_.GetReservoirType(), CVornDoc::kDryGas);
}

INSTANTIATE_TEST_SUITE_P(Keys, OptionCodes, ::testing::ValuesIn(kOutsideTheSet), [](const auto& info) {
  return vorn::archive::testing::CaseName(info.index, info.param.damaged);
});

TEST_F(ProjectFileTest, AFileThatCannotBeOpenedSaysWhyAndChangesNothing) {
  doc_.OnNewDocument();
  doc_.SetReservoirName("Kept");
  EXPECT_FALSE(doc_.OnOpenDocument(PathOf("missing.vrn").c_str()));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_NE(sink_.LastText().str().find("missing.vrn was not found."), std::string::npos) << sink_.LastText().GetString();
  EXPECT_EQ(doc_.GetReservoirName(), "Kept");
  EXPECT_EQ(doc_.GetCaseCount(), 1);
}

// ---- Saving.

// An analysis whose settings cannot be written: the save fails half way.
class CUnwritableAnalysis final : public ICaseAnalysis {
 public:
  void SerializeSensitivity(CArchiveEx&) override { AfxThrowArchiveException(CArchiveException::genericException); }
};

TEST_F(ProjectFileTest, AFailedSaveLeavesTheOldFileWholeAndSaysSo) {
  const std::string path = PathOf("north.vrn");
  const std::string old = FileBytes(ExampleFile(kDryGasExampleFile));
  Put(path, old);
  ASSERT_TRUE(doc_.OnOpenDocument(path.c_str()));
  doc_.SetLog(CString(std::string(20000, 'x')));  // more than the archive's buffer reaches the new file first
  doc_.GetCase(0)->SetAnalysis(7, std::make_unique<CUnwritableAnalysis>());
  sink_.Clear();
  EXPECT_FALSE(doc_.OnSaveDocument(path.c_str()));
  EXPECT_EQ(FileBytes(path), old);
  ASSERT_FALSE(sink_.Messages().empty());
  EXPECT_NE(sink_.LastText().str().find("Failed to save document."), std::string::npos);
  EXPECT_NE(sink_.LastText().str().find("The file on disk has not been changed."), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST_F(ProjectFileTest, ASaveToAFolderThatDoesNotExistSaysWhy) {
  doc_.OnNewDocument();
  const std::string path = PathOf("no-such-folder/north.vrn");
  EXPECT_FALSE(doc_.OnSaveDocument(path.c_str()));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_NE(sink_.LastText().str().find("Failed to save document."), std::string::npos);
  EXPECT_NE(sink_.LastText().str().find("no-such-folder"), std::string::npos) << sink_.LastText().GetString();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ProjectFileTest, ASuccessfulSaveReplacesTheFileAndNamesTheDocument) {
  const std::string path = PathOf("north.vrn");
  Put(path, "old");
  doc_.OnNewDocument();
  doc_.SetModifiedFlag();
  ASSERT_TRUE(doc_.OnSaveDocument(path.c_str()));
  EXPECT_EQ(FileBytes(path).substr(0, 16), "[Archive Header]");
  EXPECT_EQ(doc_.GetPathName(), path);
  EXPECT_FALSE(doc_.IsModified());
}

}  // namespace
}  // namespace vorn::model::testing
