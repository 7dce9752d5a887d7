// What a permanent database answers: locations, identifying texts, selections, filter codes and
// the well status and type codes in use with their names.
#include "engine_fixture.h"

namespace {

class PermanentDbTest : public EngineLinkTest {
 protected:
  void SetUp() override {
    EngineLinkTest::SetUp();
    RunOnPermanent(
        "INSERT INTO well_info VALUES ('P3', 'NORTH', 'Pine 3', 'Pin 3', 'XX', 'OIL', NULL);"
        "INSERT INTO well_location VALUES ('P1', 51.5, -114.1, 51.6, -114.2, 1000, 2000, 1100, 2100);"
        "INSERT INTO field_info (field_code, field_name, local_field_name) VALUES ('NORTH', 'North Field', NULL);"
        "INSERT INTO field_info (field_code, field_name, local_field_name) VALUES ('SOUTH', '  ', 'Champ Sud')");
  }
  std::string Text(const CDBKeyID& id, const char* item) {
    CDBKeyID copy(id);
    CString text;
    const int result = Perm().GetWellXRefInfoData(copy, item, text);
    return result == 0 ? text.str() : "result " + std::to_string(result);
  }
};

TEST_P(PermanentDbTest, LocationsComeOnePerIdentifier) {
  CDBKeyIDArray ids;
  for (const char* key : {"P1", "P2", "P9"}) ids.Add(new CDBKeyID(Completion(key, 1)));
  CWellLocationArray locations;
  CStringArray codes = link_.GetFilterCodeList();
  CRecordingStatusBox box;
  Perm().GetWellLocations(locations, codes, ids, &box);
  ASSERT_EQ(locations.GetSize(), 3);
  EXPECT_EQ(locations.GetAt(0)->GetPosition(CWellLocation::SurfY), 2000);
  EXPECT_EQ(locations.GetAt(1)->GetWellTypeCode(), "??") << "P2 has no location row";
  EXPECT_EQ(box.lines.at(0).second, "Opening Database for Well Locations...");

  CWellLocationArray selected;
  Perm().GetSelectedWellLocations(selected, ids, codes, nullptr);
  ASSERT_EQ(selected.GetSize(), 3);
  EXPECT_EQ(selected.GetAt(0)->GetWellStatusCode(), "PR");
  CWellLocationArray none;
  CStringArray noCodes;
  Perm().GetWellLocations(none, noCodes, ids, nullptr);
  ASSERT_EQ(none.GetSize(), 3) << "without filter codes no well has a location";
  EXPECT_EQ(none.GetAt(0)->GetWellTypeCode(), "??");
}

TEST_P(PermanentDbTest, IdentifyingTextsOfACompletion) {
  link_.LoadDescriptions();
  EXPECT_EQ(Text(Completion("P1", 1), "Field"), "North Field");
  EXPECT_EQ(Text(Completion("P2", 1), "Field"), "Champ Sud") << "the local name first";
  EXPECT_EQ(Text(Completion("P3", 1), "Well Name"), "Pin 3");
  EXPECT_EQ(Text(Completion("P1", 1), "Well Name"), "Pine 1");
  EXPECT_EQ(Text(Completion("P1", 1), "Completion Key"), "P1");
  EXPECT_EQ(Text(Completion("P1", 1), "Status"), "Producing");
  EXPECT_EQ(Text(Completion("P3", 1), "Status"), "UNKNOWN") << "in use, without a name in the Data Pool";
  EXPECT_EQ(Text(Completion("P2", 1), "Type"), "Gas Well");
  EXPECT_EQ(Text(Completion("P9", 1), "Field"), ">>> UNKNOWN <<<");
  EXPECT_EQ(Text(Completion("P1", 1), "No Such Item"), "result -1");

  CStringArray values, names;
  EXPECT_EQ(Perm().GetWellXRefInfoData("Field", values, names), 0);
  ASSERT_EQ(values.GetSize(), 2);
  EXPECT_EQ(values[0] + "=" + names[0], "SOUTH=Champ Sud") << "ordered by name, the local name first";
  EXPECT_EQ(values[1] + "=" + names[1], "NORTH=North Field");
  CStringArray statuses, statusNames;
  EXPECT_EQ(Perm().GetWellXRefInfoData("Status", statuses, statusNames), 0);
  ASSERT_EQ(statuses.GetSize(), 3);
  EXPECT_EQ(statusNames[2], "UNKNOWN") << "XX is in use but not in the Data Pool's codes";
  CDBKeyID id = Completion("P1", 1);
  CStringArray a, b;
  EXPECT_EQ(Perm().GetWellXRefInfoData(id, a, b, 0), 0);
  EXPECT_TRUE(a.IsEmpty() && b.IsEmpty());
}

TEST_P(PermanentDbTest, SelectionsBindTheirValuesAndRefuseAnyOtherText) {
  link_.LoadDescriptions();
  CStringArray keys;
  CStringArray values;
  for (const char* value : {"NORTH", "Pine 1", "Pin 3"}) values.Add(value);
  Perm().GetWellSelectionSQL(keys, "field_code = ? AND (well_info.well_name IN (?) OR local_well_name = ?)", values,
                             nullptr);
  ASSERT_EQ(keys.GetSize(), 2);
  EXPECT_EQ(keys[0] + keys[1], "P1P3");
  const char* refused[] = {"field_code = 'NORTH'", "field_code = ? OR 1 = 1", "field_code = ?; DROP TABLE well_info",
                           "field_code = ? -- x", "completion_key IN (SELECT info_value FROM zeb_info)",
                           "no_such_column = ?", "field_code = ? AND field_code = ?"};
  for (const char* condition : refused) {
    SCOPED_TRACE(condition);
    CStringArray none;
    ExpectDBError("42000", [&] {
      CStringArray one;
      one.Add("NORTH");
      Perm().GetWellSelectionSQL(none, condition, one, nullptr);
    });
    EXPECT_TRUE(none.IsEmpty());
  }
  CString code;
  Perm().GetFilterCodeForDBKey(Completion("P2", 1), code);
  EXPECT_EQ(code, "SOUTH");
  Perm().GetFilterCodeForDBKey(Completion("P9", 1), code);
  EXPECT_EQ(code, "");
  EXPECT_EQ(link_.GetFilterCodeForDBKey(Completion("P1", 0), code), -1) << "the Data Pool has no filter codes";
}

TEST_P(PermanentDbTest, StatusAndTypeCodesInUseWithTheirNames) {
  CStringArray codes, names, types, typeNames;
  Perm().GetWellStatusCodes(codes);
  Perm().GetWellStatusNames(names);
  Perm().GetWellTypeCodes(types);
  Perm().GetWellTypeNames(typeNames);
  EXPECT_EQ(codes.GetSize(), 3);
  EXPECT_EQ(codes[0], "PR");
  ASSERT_EQ(names.GetSize(), 2) << "XX has no name";
  EXPECT_EQ(names[0], "Producing");
  EXPECT_EQ(types.GetSize(), 2);
  EXPECT_EQ(typeNames.GetSize(), 2);
  CWellStatusArray list;
  EXPECT_EQ(link_.GetWellStatusList(list), 0);
  ASSERT_EQ(list.GetSize(), 3);
  EXPECT_EQ(list.GetStatusName("XX"), "UNKNOWN");
  EXPECT_EQ(list.GetStatusName("SI"), "Shut In");

  // Wells of no active filter use no code: every name of the Data Pool's table, and no list.
  link_.SetFilterCodeList(CStringArray());
  CStringArray all;
  Perm().GetWellStatusNames(all);
  EXPECT_EQ(all.GetSize(), 4);
  CWellTypeArray noTypes;
  Perm().GetWellTypeList(noTypes);
  EXPECT_EQ(noTypes.GetSize(), 0);
}

TEST_P(PermanentDbTest, TheLinkNumbersItsDatabasesAndOwnsThem) {
  EXPECT_EQ(Pool().GetDatabaseNum(), 0);
  EXPECT_EQ(Perm().GetDatabaseNum(), 1);
  EXPECT_EQ(link_.GetPermanentDB(2), nullptr);
  EXPECT_EQ(link_.GetNumberOfPermanentDB(), 1);
  CPermanentDb never;
  EXPECT_EQ(never.GetDatabaseNum(), -1);
  EXPECT_FALSE(never.IsOpen());
  CPermDbArray array;
  bool refused = false;
  try {
    array.GetAt(0);
  } catch (CInvalidArgException* e) {
    e->Delete();
    refused = true;
  }
  EXPECT_TRUE(refused) << "an index outside the array";
  link_.DeleteDatabases();
  EXPECT_FALSE(link_.IsConnected());
  EXPECT_EQ(link_.GetDBKeyIDArray(), nullptr);
  CDBKeyIDArray ids;
  EXPECT_EQ(link_.GetDBKeyIDsFull(&ids), -40);
}

VORN_ON_BOTH_DATABASES(PermanentDbTest);

}  // namespace
