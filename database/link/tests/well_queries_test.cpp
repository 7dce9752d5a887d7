// The link's identifiers, wells and lookups on a Data Pool and two permanent databases, on SQLite
// and PostgreSQL: lookups in the identifier list, the selection dialogs' entry points (recording
// stand-ins), filters, locations, status and type lists, histories, the interval list, map
// coordinates, the connection rows and the direct statement.
#include <memory>

#include "core/profile.h"
#include "dataobjects/pi_history.h"
#include "engine/link_values.h"
#include "link/lookup_objects.h"
#include "link/selection_dialogs.h"
#include "query_fixture.h"
#include "sql_direct.h"

namespace {

using Strings = std::vector<std::string>;

Strings Texts(const CStringArray& array) {
  Strings texts;
  for (int i = 0; i < array.GetSize(); ++i) texts.push_back(array[i].str());
  return texts;
}

class WellQueryTest : public LinkQueryTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    ConnectLink();
  }
};

TEST_P(WellQueryTest, IdentifiersByTextAndByKey) {
  std::unique_ptr<CDBKeyID> found(link_.GetDBKeyIDFromIdentifier("Pine 1 Z1"));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetCompletionKey(), "P1");
  EXPECT_EQ(found->GetDatabaseNum(), 1);
  EXPECT_NE(found.get(), link_.GetDBKeyIDObj("P1", "Z1")) << "a copy";
  found.reset();
  ASSERT_NE(link_.GetDBKeyIDObj("P1", "Z1"), nullptr) << "deleting the copy leaves the list";

  std::unique_ptr<CDBKeyID> interval(link_.GetDBKeyIDFromIdentifier("New well::Z7"));
  EXPECT_EQ(interval->GetZoneCode(), "Z7");
  EXPECT_EQ(interval->GetDBKeyType(), 1);
  EXPECT_EQ(interval->GetDatabaseNum(), 0);
  EXPECT_EQ(interval->GetCompletionKey().Left(3), "XXX");
  EXPECT_EQ(interval->GetCompletionKey().GetLength(), 22);
  std::unique_ptr<CDBKeyID> completion(link_.GetDBKeyIDFromIdentifier("New well"));
  EXPECT_EQ(completion->GetZoneCode(), "N/A");
  EXPECT_EQ(completion->GetDBKeyType(), 0);
  EXPECT_EQ(link_.GetDBKeyIDObj("P1", "Z9"), nullptr);

  link_.Disconnect();
  EXPECT_EQ(link_.GetDBKeyIDFromIdentifier("Pine 1"), nullptr);
  EXPECT_EQ(link_.GetDBKeyIDObj("P1", "N/A"), nullptr);
}

TEST_P(WellQueryTest, TheSelectionDialogsAreReachedThroughTheirEntryPoints) {
  CDBKeyIDArray selection;
  EXPECT_EQ(link_.IdentifierSelectionDlg(selection), -3) << "no window part: cancelled";
  std::vector<CIdentifierSelection> asked;
  std::vector<std::string> firstParts;
  int answer = IDOK;
  const IdentifierSelectionDialog before = SetIdentifierSelectionDialog([&](CIdentifierSelection& r) {
    asked.push_back(r);
    firstParts.push_back(r.description->m_strFirstPart.str());
    r.selection->Add(new CDBKeyID(r.identifiers->GetAt(0)));
    return answer;
  });
  EXPECT_EQ(link_.IdentifierSelectionDlg(selection), 0);
  answer = IDCANCEL;
  EXPECT_EQ(link_.IdentifierSelectionDlg(selection), -3);
  SetIdentifierSelectionDialog(before);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].link, &link_);
  EXPECT_TRUE(asked[0].intervals);
  EXPECT_EQ(asked[0].identifiers, link_.GetDBKeyIDArray());
  EXPECT_EQ(firstParts[0], "Well Name") << "the stored identifier description";
  EXPECT_EQ(selection.GetSize(), 2) << "the selection as the dialog left it, cancelled too";

  int shown = 0;
  const ConnectionInfoDialog previous = SetConnectionInfoDialog([&](CDatabaseLink& link, CWnd* parent) {
    EXPECT_EQ(&link, &link_);
    EXPECT_EQ(parent, nullptr);
    ++shown;
  });
  link_.ConnectionInfoDlg(nullptr);
  SetConnectionInfoDialog(previous);
  EXPECT_EQ(shown, 1);
}

TEST_P(WellQueryTest, FiltersOfAPermanentDatabaseByItsNumber) {
  CFilterInfoObjArray filters;
  ASSERT_EQ(link_.GetFilterInfoArray(filters, 1), 0);
  ASSERT_EQ(filters.GetSize(), 1);
  EXPECT_EQ(filters.GetAt(0)->GetFilterCode(), "NORTH");
  EXPECT_EQ(filters.GetAt(0)->GetFilterName(), "North");
  EXPECT_EQ(filters.GetAt(0)->GetWellCount(), 2);
  ASSERT_EQ(link_.GetFilterInfoArray(filters, 2), 0);
  EXPECT_EQ(filters.GetAt(1)->GetFilterName(), "Sud") << "the local name where there is one";
  for (int wrong : {0, 3, -1}) {
    messages_.Clear();
    EXPECT_EQ(link_.GetFilterInfoArray(filters, wrong), -2);
    EXPECT_EQ(messages_.LastText(), ("This is not a valid permanent database number in the ZEB32.INI file: " +
                                     std::to_string(wrong)).c_str());
  }
  EXPECT_EQ(filters.GetSize(), 2);
}

TEST_P(WellQueryTest, LookupsOfTheConfiguration) {
  CStringArray names;
  link_.GetListXRefNameDesc(names);
  EXPECT_EQ(Texts(names), Strings{"Field"});
  EXPECT_EQ(link_.GetFilterXRefDesc(), "N/A");
  EXPECT_EQ(link_.GetZoneXRefDesc(), "N/A");
  CStringArray codes;
  link_.GetFilterCodeList(codes);
  EXPECT_EQ(Texts(codes), (Strings{"NORTH", "SOUTH"}));

  // Both identifier tables hold Z1 (and N/A, which is no interval).
  CIntervalList intervals;
  intervals.AddZoneCode("OLD", "old");
  EXPECT_EQ(link_.GetIntervalList(intervals), 0);
  ASSERT_EQ(intervals.GetSize(), 1);
  EXPECT_EQ(intervals.GetZoneCode(0), "Z1");
  EXPECT_EQ(intervals.GetDescription(0), "Z1");

  // The map coordinate types: the count, then five pieces each.
  CMapCoordinateTypeArray types;
  link_.LoadMapCoordinateInfo(types);
  EXPECT_EQ(types.GetSize(), 0);
  EXPECT_EQ(messages_.LastText(), "No Map Coordinate Information Available..Call Morlin!:");
  DataPool().RunScript(
      "INSERT INTO zeb_info VALUES ('map_coordinate_types', '2;2,3,Lambert Conformal,Easting,Northing,0,1,UTM,X,Y')");
  link_.LoadMapCoordinateInfo(types);
  ASSERT_EQ(types.GetSize(), 2);
  EXPECT_EQ(types.GetAt(0)->GetXOriginReference(), 2);
  EXPECT_EQ(types.GetAt(0)->GetYOriginReference(), 3);
  EXPECT_EQ(types.GetAt(0)->GetDescription(), "Lambert Conformal");
  EXPECT_EQ(types.GetAt(0)->GetXDescription(), "Easting");
  EXPECT_EQ(types.GetAt(0)->GetYDescription(), "Northing");
  EXPECT_EQ(types.GetAt(1)->GetDescription(), "UTM");
  EXPECT_EQ(types.GetAt(1)->GetYDescription(), "Y");
}

TEST_P(WellQueryTest, WellsOfTheActiveFiltersInEveryPermanentDatabase) {
  CStringArray codes, names;
  EXPECT_EQ(link_.GetWellStatusCodes(codes), 0);
  EXPECT_EQ(Texts(codes), (Strings{"PR", "SI"}));
  EXPECT_EQ(link_.GetWellTypeNames(names), 0);
  EXPECT_EQ(Texts(names), (Strings{"Gas Well", "Oil Well", "Gas Well"}));
  CWellStatusArray statuses;
  EXPECT_EQ(link_.GetWellStatusList(statuses), 0);
  ASSERT_EQ(statuses.GetSize(), 2);
  EXPECT_EQ(statuses.GetAt(1)->GetName(), "Shut In");

  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID(Completion("P1", 1)));
  CWellLocationArray locations;
  EXPECT_EQ(link_.GetSelectedWellLocations(ids, locations, nullptr), 0);
  ASSERT_GE(locations.GetSize(), 1);
  EXPECT_EQ(locations.GetAt(0)->GetCompletionKey(), "P1");
  EXPECT_EQ(locations.GetAt(0)->GetSurfLat(), 51.5);

  // No filter connected: nothing is asked, and the user is told why.
  CStringArray none;
  link_.SetFilterCodeList(none);
  messages_.Clear();
  CStringArray left;
  left.Add("kept");
  EXPECT_EQ(link_.GetWellTypeCodes(left), -1);
  EXPECT_EQ(Texts(left), Strings{"kept"});
  EXPECT_EQ(link_.GetWellLocations(locations, ids, nullptr), -1);
  EXPECT_EQ(messages_.Messages().size(), 2u);
  EXPECT_EQ(messages_.LastText(), "No filters are connected to the Data Pool: no wells can be selected.");

  link_.Disconnect();
  EXPECT_EQ(link_.GetWellStatusNames(names), -40);
  EXPECT_EQ(link_.GetWellLocations(locations, ids, nullptr), -40);
}

TEST_P(WellQueryTest, CrossReferenceTextsAskTheIdentifiersDatabase) {
  CDBKeyID p1 = Completion("P1", 1), d1 = Completion("D1", 0), beyond = Completion("P1", 3);
  CString text;
  EXPECT_EQ(link_.GetWellXRefInfoData(p1, "Well Name", text), 0);
  EXPECT_EQ(text, "Pine 1");
  EXPECT_EQ(link_.GetWellXRefInfoData(d1, "Well Name", text), -1) << "the Data Pool has no well information";
  EXPECT_EQ(link_.GetWellXRefInfoData(beyond, "Well Name", text), -1);
  CStringArray values, names;
  EXPECT_EQ(link_.GetWellXRefInfoData("Field", values, names), 0);
  EXPECT_EQ(Texts(values), (Strings{"NORTH", "SOUTH"}));
  EXPECT_EQ(link_.GetWellXRefInfoData("Not described", values, names), -1);
  link_.Disconnect();
  EXPECT_EQ(link_.GetWellXRefInfoData(beyond, "Well Name", text), -1) << "the number is tested first";
  EXPECT_EQ(link_.GetWellXRefInfoData(p1, "Well Name", text), -40);
}

TEST_P(WellQueryTest, HistoriesOfIdentifiers) {
  CStringArray columns;
  for (const char* c : {"OIL", "GAS", "WATER", "WATER_INJ", "GAS_INJ"}) columns.Add(c);
  CPIWellArray wells;
  CDBKeyIDArray none;
  EXPECT_EQ(link_.GetPIWellHistoryData(none, wells, columns, 0, nullptr), -1);

  CDBKeyIDArray ids;
  for (int i = 0; i < 24; ++i) ids.Add(new CDBKeyID(Completion(("W" + std::to_string(i)).c_str(), 0)));
  ids.Add(new CDBKeyID(Completion("D1", 0)));
  CCancellingBox box;
  ASSERT_EQ(link_.GetPIWellHistoryData(ids, wells, columns, 0, &box), 0);
  ASSERT_EQ(wells.GetSize(), 25);
  EXPECT_EQ(wells.GetAt(24)->GetCompletionKey(), "D1");
  ASSERT_FALSE(box.steps.empty());
  EXPECT_EQ(box.steps[0], 2) << "a tenth of 25";
  EXPECT_EQ(box.lines[0], (std::pair<int, std::string>{1, "Creating Well History Records..."}));

  CCancellingBox cancel("Extracting");
  EXPECT_EQ(link_.GetPIWellHistoryData(ids, wells, columns, 0, &cancel), -3);
  EXPECT_EQ(wells.GetSize(), 0) << "emptied";
  EXPECT_EQ(messages_.LastText(), "User has Canceled the Data Extraction!");
}

TEST_P(WellQueryTest, ConnectionRowsAndTheIdentifierDescriptionRoundTrip) {
  CConnectionInfoArray rows;
  EXPECT_EQ(link_.GetConnectionInfo(rows), 0);
  ASSERT_EQ(rows.GetSize(), 2);
  rows.GetAt(1)->m_strFilterName = "Southern Field";
  EXPECT_EQ(link_.SetConnectionInfo(rows), 0);
  EXPECT_EQ(DataPool().Query("SELECT filter_name FROM connect_info ORDER BY filter_code"),
            (Rows{{"North Field"}, {"Southern Field"}}));
  CIdentifierDescription description;
  EXPECT_EQ(link_.GetIdentifierDescription(description), 0);
  description.m_strSecondPart = "Type";
  description.m_strThirdPart = "Status";
  EXPECT_EQ(link_.SetIdentifierDescription(description), 0);
  EXPECT_EQ(DataPool().Query("SELECT info_value FROM zeb_info WHERE info_id = 'identifier_construction'"),
            (Rows{{"Well Name|Type|Status;1"}}));
  // A write the database refuses is reported, gives a failure and keeps the rows as they were.
  const Rows before = DataPool().Query("SELECT * FROM connect_info ORDER BY filter_code");
  rows.GetAt(0)->m_strFilterCode = "NEW";
  rows.GetAt(1)->m_strFilterName = "\xFF not UTF-8";
  EXPECT_EQ(link_.SetConnectionInfo(rows), -10);
  EXPECT_EQ(DataPool().Query("SELECT * FROM connect_info ORDER BY filter_code"), before);
  description.m_strThirdPart = "\xFF not UTF-8";
  EXPECT_EQ(link_.SetIdentifierDescription(description), -10);
  EXPECT_EQ(DataPool().Query("SELECT info_value FROM zeb_info WHERE info_id = 'identifier_construction'"),
            (Rows{{"Well Name|Type|Status;1"}}));
  EXPECT_FALSE(Shown().empty()) << "reported";

  link_.Disconnect();
  EXPECT_EQ(link_.SetConnectionInfo(rows), -40);
  EXPECT_EQ(link_.GetIdentifierDescription(description), -40);
}

TEST_P(WellQueryTest, DirectStatementsGiveTheDriversLastMessage) {
  CDBKeyID d1 = Completion("D1", 0), p1 = Completion("P1", 1), beyond = Completion("P1", 9);
  CString messages = "before";
  CCancellingBox box;
  EXPECT_EQ(ExecuteSQLDirect(link_, "UPDATE well_info SET well_name = 'Pine One' WHERE completion_key = 'P1'",
                             messages, &p1, &box),
            0);
  EXPECT_EQ(messages, "before");
  EXPECT_EQ(Permanent(1).Query("SELECT well_name FROM well_info WHERE completion_key = 'P1'"), (Rows{{"Pine One"}}));
  EXPECT_EQ(box.lines[0], (std::pair<int, std::string>{1, "Executing Stored Procedure..."}));

  EXPECT_EQ(ExecuteSQLDirect(link_, "SELECT no_such_column FROM no_such_table", messages, &d1, nullptr), 0);
  ASSERT_GT(messages.GetLength(), 9);
  EXPECT_EQ(messages.Left(9), "before   ");
  EXPECT_EQ(messages.Find('\n'), -1) << "the last message only: " << messages.GetString();

  const CString kept = messages;
  EXPECT_EQ(ExecuteSQLDirect(link_, "SELECT 1", messages, nullptr, nullptr), 0);
  EXPECT_EQ(ExecuteSQLDirect(link_, "SELECT 1", messages, &beyond, nullptr), -10);
  EXPECT_EQ(messages, kept);
}

VORN_ON_BOTH_DATABASES(WellQueryTest);

// The interval list of an installation without interval tables is empty.
class NoIntervalTablesTest : public LinkQueryTest {};

TEST_P(NoIntervalTablesTest, GiveAnEmptyIntervalList) {
  DataPool().RunScript("UPDATE zeb_info SET info_value = 'COMPLETIONS' WHERE info_id = 'installation_type'");
  ConnectLink();
  ASSERT_FALSE(link_.AreIntervalTablesPresent());
  CIntervalList intervals;
  EXPECT_EQ(link_.GetIntervalList(intervals), 0);
  EXPECT_EQ(intervals.GetSize(), 0);
}

VORN_ON_BOTH_DATABASES(NoIntervalTablesTest);

}  // namespace
