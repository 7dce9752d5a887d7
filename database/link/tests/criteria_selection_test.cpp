// Well selection criteria on real databases: the criteria as the dialog hands them over select
// exactly the expected wells, typed hostile values select nothing and change nothing, and
// group files go through the link's commands.
#include <fstream>
#include <sstream>

#include "core/profile.h"
#include "link/group_file.h"
#include "link/selection_criteria.h"
#include "odbc_testing/hostile_values.h"
#include "query_fixture.h"
#include "typed_criteria.h"
#include "scratch_folder.h"

namespace {

class CriteriaSelectionTest : public LinkQueryTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    ConnectLink();
    previous_ = GetWellSelectionCriteriaDialog();
    previousFiles_ = GetGroupFileDialog();
  }
  void TearDown() override {
    SetWellSelectionCriteriaDialog(previous_);
    SetGroupFileDialog(previousFiles_);
  }
  std::string Select(std::vector<CString> rows, int option = IWellSelectionCriteria::kCompletionsOnly) {
    SetWellSelectionCriteriaDialog([=](CDatabaseLink& link, const CStringArray&, CWnd*) {
      return std::make_unique<CTypedCriteria>(link, rows, option);
    });
    CDBKeyIDArray selection;
    selection.Add(new CDBKeyID(Completion("D1", 0)));
    EXPECT_EQ(link_.WellSelectionCriteriaDlg(&selection, nullptr), 1);
    std::string keys;
    for (int i = 0; i < selection.GetSize(); ++i) {
      keys += (keys.empty() ? "" : " ") + selection[i]->GetCompletionKey().str() + "/" + selection[i]->GetZoneCode().str();
    }
    return keys;
  }

  WellSelectionCriteriaDialog previous_;
  GroupFileDialog previousFiles_;
};

TEST_P(CriteriaSelectionTest, CriteriaSelectExactlyTheirWells) {
  using C = IWellSelectionCriteria;
  const struct {
    std::vector<CString> rows;
    int option;
    const char* wells;
  } cases[] = {
      {{"Status=PR - Producing"}, C::kCompletionsOnly, "P1/N/A"},
      {{"Status=SI"}, C::kCompletionsOnly, "Q1/N/A"},
      {{"Status=PR", "Status=SI - Shut In"}, C::kCompletionsOnly, "P1/N/A Q1/N/A"},
      {{"Type=GAS"}, C::kCompletionsOnly, "Q1/N/A"},
      {{"Status=PR", "Type=GAS"}, C::kCompletionsOnly, ""},
      {{"Status=P"}, C::kCompletionsOnly, ""},
      {{"Well Name=Pine 1"}, C::kCompletionsOnly, "P1/N/A"},
      {{"Well Name=Pine"}, C::kCompletionsOnly, ""},
      {{"Well Name=Quail 1", "Well Name=Pine 1"}, C::kCompletionsOnly, "P1/N/A Q1/N/A"},
      {{"Type=GAS", "Well Name=Quail 1", "Well Name=Pine 1"}, C::kCompletionsOnly, "Q1/N/A"},
      {{"Field=SOUTH - South"}, C::kCompletionsOnly, "Q1/N/A"},
      {{"Status=PR"}, C::kIntervalsOnly, "P1/Z1"},
      {{"Status=PR"}, C::kCompletionsAndIntervals, "P1/N/A P1/Z1"},
      {{"Nobody=PR"}, C::kCompletionsOnly, "P1/N/A Q1/N/A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(c.rows.begin(), c.rows.end())));
    EXPECT_EQ(Select(c.rows, c.option), c.wells);
  }
  EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());

  // No active filter: the condition still runs and selects no well.
  link_.SetFilterCodeList(CStringArray());
  EXPECT_EQ(Select({"Status=PR"}), "");
  EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
}

TEST_P(CriteriaSelectionTest, AColumnQualifiedByTheWellTableHoldsInTheCondition) {
  DataPool().RunScript("UPDATE well_identifier_info SET well_info_column_name = 'well_info.well_type_code' "
                       "WHERE ident_description = 'Type'");
  ConnectLink();
  EXPECT_EQ(Select({"Type=GAS"}), "Q1/N/A");
  EXPECT_EQ(Select({"Type=OIL", "Status=PR"}), "P1/N/A");
  EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
}

TEST_P(CriteriaSelectionTest, AColumnOfAnotherTableIsRefusedAsTheConfigurationLoads) {
  // (A column that is no SQL name at all is refused before, as any configured name is.)
  for (const char* column : {"monthly_production.well_type_code", "well_location.well_type_code"}) {
    SCOPED_TRACE(column);
    messages_.Clear();
    DataPool().RunScript(std::string("UPDATE well_identifier_info SET well_info_column_name = '") + column +
                         "' WHERE ident_description = 'Type'");
    EXPECT_EQ(link_.Connect(nullptr), -1);
    EXPECT_FALSE(link_.IsConnected());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], std::string("The configuration of the Data Pool (table well_identifier_info) cannot be "
                                      "used:\nThe cross reference \"Type\" names the column \"") +
                              column +
                              "\", which is neither a column of the well information table nor one qualified by it "
                              "(well_info.column), so well selection criteria cannot use it.");
  }
}

TEST_P(CriteriaSelectionTest, HostileValuesSelectNothingAndChangeNothing) {
  const std::vector<Rows> before = Picture();
  for (const CString& v : vorn::odbc::testing::HostileValues()) {
    SCOPED_TRACE(v.str().substr(0, 60));
    for (const char* name : {"Status=", "Well Name=", "Field=", "Type="}) {
      EXPECT_EQ(Select({CString(name) + v}), "");
      // Beside a true alternative the value adds nothing; beside another group it holds nowhere.
      // A value the database layer cannot send fails the whole statement: nothing is selected.
      const bool alternative = CString(name) == "Status=" && vorn::odbc::testing::Sendable(v);
      EXPECT_EQ(Select({"Status=PR", CString(name) + v}), alternative ? "P1/N/A" : "");
    }
  }
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(Select({"Status=PR"}), "P1/N/A") << "the link answers as before";
}

TEST_P(CriteriaSelectionTest, GroupFilesThroughTheLink) {
  const std::filesystem::path folder = FreshScratchFolder("group_files");
  std::vector<CGroupFileRequest> asked;
  int answer = IDOK;
  CGroupFileRequest reply;
  SetGroupFileDialog([&](CGroupFileRequest& request) {
    asked.push_back(request);
    request.path = reply.path;
    request.description = reply.description;
    return answer;
  });
  WritePrivateProfileString("Paths", "Torvane Group File Path", folder.string().c_str(), GetFamilyIniPath());

  CDBKeyIDArray ids, read;
  ids.Add(new CDBKeyID(Completion("P1", 1)));
  ids.Add(new CDBKeyID(Interval("P1", "Z1", 1)));
  ids.Add(new CDBKeyID(Completion("GONE", 1)));
  reply.path = (folder / "north").string().c_str();
  reply.description = "North wells";
  link_.SaveGroupFile(ids);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].open);
  EXPECT_EQ(asked[0].path, "file.grp") << "the link's name after Connect";
  EXPECT_EQ(asked[0].description, "Group File Description");
  EXPECT_EQ(asked[0].folder, folder.string().c_str());
  EXPECT_EQ(link_.GetGroupFileName(), reply.path + ".grp");
  EXPECT_TRUE(std::filesystem::exists(folder / "north.grp"));

  reply.path = (folder / "north.grp").string().c_str();
  reply.description = "shown by the dialog";
  read.Add(new CDBKeyID(Completion("Q1", 2)));
  EXPECT_EQ(link_.ReadGroupFile(read), 1);
  ASSERT_EQ(read.GetSize(), 2) << "GONE is not known";
  EXPECT_EQ(read[0]->GetIdentifier(), "Pine 1");
  EXPECT_EQ(read[1]->GetZoneCode(), "Z1");
  EXPECT_TRUE(asked.back().open);
  EXPECT_EQ(link_.GetGroupFileDescription(), "shown by the dialog");

  // Cancel changes nothing; a file that is not a group file is refused with its message.
  answer = IDCANCEL;
  EXPECT_EQ(link_.ReadGroupFile(read), 0);
  EXPECT_EQ(read.GetSize(), 2);
  link_.SaveGroupFile(ids);
  EXPECT_EQ(link_.GetGroupFileDescription(), "shown by the dialog");
  answer = IDOK;
  std::ofstream((folder / "other.txt").string()) << "groupfile 5.0\r\nx\r\n1\r\nP1,N/A\r\n";
  reply.path = (folder / "other.txt").string().c_str();
  EXPECT_EQ(link_.ReadGroupFile(read), 0);
  EXPECT_EQ(read.GetSize(), 0);
  EXPECT_EQ(link_.GetGroupFileName(), reply.path);
  ASSERT_FALSE(Shown().empty());
  EXPECT_NE(Shown().back().find("Invalid Group File!"), std::string::npos);

  // An identifier the format cannot hold: said so, nothing written.
  ids.Add(new CDBKeyID("A,B", "N/A", "A,B", 0, 1));
  reply.path = (folder / "comma.grp").string().c_str();
  link_.SaveGroupFile(ids);
  EXPECT_FALSE(std::filesystem::exists(folder / "comma.grp"));
  EXPECT_NE(Shown().back().find("comma"), std::string::npos);

  SetGroupFileDialog(nullptr);
  EXPECT_EQ(link_.ReadGroupFile(read), 0) << "no dialog without the window part";
}

VORN_ON_BOTH_DATABASES(CriteriaSelectionTest);

}  // namespace
