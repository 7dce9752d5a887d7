// The Data Pool's own operations on a Data Pool and two permanent databases: the identifier
// keys, the refresh from the permanent databases, the writes of curves, single values and
// annotations, and the deletes of curves with the key rows of identifiers left without one.
#include <memory>

#include "dataobjects/annotation.h"
#include "engine/link_values.h"
#include "engine/schema.h"
#include "engine_fixture.h"
#include "odbc_testing/scratch_database.h"

namespace {

using vorn::odbc::testing::CScratchDatabase;

// The link's permanent databases as the refresh takes them; the link keeps owning them.
class CPermanentView {
 public:
  explicit CPermanentView(CDatabaseLink& link) {
    for (int n = 1; n <= link.GetNumberOfPermanentDB(); ++n) dbs_.Add(link.GetPermanentDB(n));
  }
  ~CPermanentView() { dbs_.RemoveAll(); }
  CPermDbArray* Get() { return &dbs_; }

 private:
  CPermDbArray dbs_;
};

class DatapoolTest : public EngineLinkTest {
 protected:
  void SetUp() override {
    EngineLinkTest::SetUp();
    RunOnPermanent(
        "INSERT INTO well_info VALUES ('P3', 'EAST', 'Pine 3', NULL, 'PR', 'OIL', NULL);"
        "INSERT INTO interval_info VALUES ('P1', 'Z1', 'NORTH');"
        "INSERT INTO interval_info VALUES ('X9', 'Z2', 'SOUTH');"
        "INSERT INTO interval_info VALUES ('P3', 'Z1', 'EAST');"
        "INSERT INTO completion_pidata_xref (completion_key, field_code, OIL_flag) VALUES ('P1', 'NORTH', 1);"
        "INSERT INTO completion_pidata_xref (completion_key, field_code, GAS_flag) VALUES ('P3', 'EAST', 1)");
    second_ = std::make_unique<CScratchDatabase>(GetParam());
    CreateSchema(second_->Db(), DatabaseRole::Permanent);
    second_->RunScript(
        "INSERT INTO well_info VALUES ('Q1', 'NORTH', 'Quail 1', 'Q-uno', 'PR', 'GAS', NULL);"
        "INSERT INTO interval_info VALUES ('Q1', 'Z1', 'NORTH')");
    auto* second = new CPermanentDb;
    second_->OpenAnother(*second);
    link_.AddPermanentDB(second);
    codes_.Add("NORTH");
    codes_.Add("SOUTH");
  }
  void TearDown() override { link_.DeleteDatabases(); }

  int Refresh(IStatusBox* status = nullptr) {
    CPermanentView view(link_);
    CString column = "field_code";
    return Pool().RefreshDBKeyID(view.Get(), &column, codes_, status);
  }
  static CCurveObj UserCurve(const char* name, const CDBKeyID& id) {
    CCurveObj curve = MonthlyCurve(name, id, {{Day(2000, 1, 1), 1}, {Day(2000, 2, 1), 2}});
    curve.SetIdentifier(id.GetIdentifier());
    return curve;
  }
  int Write(std::initializer_list<CCurveObj> curves) {
    CCurveObjectArray array;
    for (const CCurveObj& c : curves) array.Add(new CCurveObj(c));
    return Pool().WriteCurveDataToDP(array, nullptr);
  }
  Rows Keys() { return DumpDataPool("datapool_dbkeys"); }
  bool LinkListHas(const char* key) {
    CDBKeyIDArray* ids = link_.GetDBKeyIDArray();
    return ids && ids->Find(key, "N/A") >= 0;
  }

  std::unique_ptr<CScratchDatabase> second_;
  CStringArray codes_;
};

TEST_P(DatapoolTest, ARefreshCopiesThePermanentIdentifiersAndCurvesOfTheFilterCodes) {
  CRecordingStatusBox box;
  ASSERT_EQ(Refresh(&box), 0);
  EXPECT_EQ(DumpDataPool("perm_dbkeys"),
            (Rows{{"1", "P1", "N/A", "Pine 1|Producing|Oil Well", "0"},
                  {"1", "P1", "Z1", "Pine 1|Producing|Oil Well :: Z1", "1"},
                  {"1", "P2", "N/A", "Pine 2|Shut In|Gas Well", "0"},
                  {"1", "X9", "Z2", ">> UNKNOW COMPLETION_KEY << :: Z2", "1"},
                  {"2", "Q1", "N/A", "Q-uno|Producing|Gas Well", "0"},
                  {"2", "Q1", "Z1", "Q-uno|Producing|Gas Well :: Z1", "1"}}));
  EXPECT_EQ(DumpDataPool("avail_curve_list"),
            (Rows{{"CUM_OIL", "C", "0", "Cumulative Oil (bbl)", "0"},
                  {"GOR", "C", "0", "Producing Gas-Oil Ratio (scf/bbl)", "0"},
                  {"OIL", "P", "0", "Oil Production (bbl)", "1"},
                  {"OIL_RATE", "C", "0", "Oil Rate (bbl/d)", "0"},
                  {"WOR", "C", "0", "Water-Oil Ratio", "0"}}));
  auto shown = [&](const char* text) {
    for (const auto& [line, t] : box.lines) {
      if (t == text) return true;
    }
    return false;
  };
  EXPECT_TRUE(shown("Adding Completion Records to the Data Pool..."));
  EXPECT_TRUE(shown("Adding Interval Records to the Data Pool..."));
  EXPECT_TRUE(shown("Loading Available Curves..."));
  EXPECT_TRUE(shown("Processed 0 records out of 2..."));
  // A second refresh gives the same copy.
  const auto before = DumpDataPool(std::vector<std::string>{"perm_dbkeys", "avail_curve_list"});
  ASSERT_EQ(Refresh(), 0);
  EXPECT_EQ(DumpDataPool(std::vector<std::string>{"perm_dbkeys", "avail_curve_list"}), before);
}

TEST_P(DatapoolTest, ARefreshWhoseSecondDatabaseLosesATableKeepsTheLastCopy) {
  ASSERT_EQ(Refresh(), 0);
  const std::vector<std::string> tables{"perm_dbkeys", "avail_curve_list"};
  const auto before = DumpDataPool(tables);
  // What a whole refresh would change.
  RunOnPermanent("INSERT INTO well_info VALUES ('P4', 'NORTH', 'Pine 4', NULL, 'PR', 'OIL', NULL)");
  // Shown when the first database's completions are counted, before the second is read.
  CTriggerStatusBox box("Processed 0 records out of 3...", [this] { second_->RunScript("DROP TABLE interval_info"); });
  EXPECT_EQ(Refresh(&box), CZebDb::kCaughtException);
  EXPECT_TRUE(box.fired);
  EXPECT_EQ(DumpDataPool(tables), before);
  EXPECT_FALSE(messages_.Messages().empty());
}

TEST_P(DatapoolTest, ARefreshWithoutFilterCodesChangesNothing) {
  const auto before = DumpDataPool(std::vector<std::string>{"perm_dbkeys", "avail_curve_list"});
  codes_.RemoveAll();
  EXPECT_EQ(Refresh(), -21);
  EXPECT_EQ(messages_.LastText(), "Filter List is Empty-RefreshDBKeyID()");
  EXPECT_EQ(DumpDataPool(std::vector<std::string>{"perm_dbkeys", "avail_curve_list"}), before);
}

TEST_P(DatapoolTest, ARefreshWithoutIntervalTablesStoresCompletionsOnly) {
  link_.GetConfig().intervalTables = FALSE;
  ASSERT_EQ(Refresh(), 0);
  EXPECT_EQ(QueryDataPool("SELECT database_num, completion_key, zone_code, dbkey_type FROM perm_dbkeys "
                          "ORDER BY database_num, completion_key"),
            (Rows{{"1", "P1", "N/A", "0"}, {"1", "P2", "N/A", "0"}, {"2", "Q1", "N/A", "0"}}));
}

TEST_P(DatapoolTest, ARefreshSkipsAPermanentDatabaseThatIsNotOpen) {
  link_.GetPermanentDB(2)->Close();
  ASSERT_EQ(Refresh(), 0);
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM perm_dbkeys WHERE database_num = 2"), (Rows{{"0"}}));
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM perm_dbkeys WHERE database_num = 1"), (Rows{{"4"}}));
}

TEST_P(DatapoolTest, TheIdentifierConstructionNamesItsTablesOnce) {
  RunOnDataPool("UPDATE zeb_info SET info_value = 'Field|Well Name|Field;0' WHERE info_id = 'identifier_construction'");
  link_.LoadDescriptions();
  CString select, from, joins;
  CWordArray kinds, locals;
  int useLocal = -1;
  ASSERT_EQ(Pool().LoadIdentifierConstructionInfo(select, from, joins, kinds, locals, &useLocal), 0);
  EXPECT_EQ(select,
            "well_info.field_code, field_info.field_name, field_info.local_field_name, well_info.field_code, "
            "field_info.field_name, field_info.local_field_name");
  EXPECT_EQ(from, "well_info, field_info");
  EXPECT_EQ(joins,
            "(well_info.field_code=field_info.field_code) AND (well_info.field_code=field_info.field_code) AND "
            "(well_info.field_code=field_info.field_code) AND (well_info.field_code=field_info.field_code)");
  ASSERT_EQ(kinds.GetSize(), 3);
  EXPECT_EQ(kinds[0], 1);
  EXPECT_EQ(kinds[1], 2);
  EXPECT_EQ(useLocal, 0);

  RunOnDataPool("UPDATE zeb_info SET info_value = 'Well Name;0' WHERE info_id = 'identifier_construction'");
  ASSERT_EQ(Pool().LoadIdentifierConstructionInfo(select, from, joins, kinds, locals, &useLocal), 0);
  EXPECT_EQ(select, "");
  EXPECT_EQ(from, "well_info");
  EXPECT_EQ(joins, "");
  ASSERT_EQ(Refresh(), 0);
  EXPECT_EQ(QueryDataPool("SELECT db_identifier FROM perm_dbkeys WHERE completion_key = 'Q1' AND dbkey_type = 0"),
            (Rows{{"Quail 1"}}));
}

TEST_P(DatapoolTest, APlainColumnWithALocalNameColumnIsReadAlone) {
  RunOnDataPool(
      "INSERT INTO well_identifier_info VALUES ('Status Code', 'well_status_code', NULL, NULL, 'local_well_type_code', "
      "0, 0);"
      "UPDATE zeb_info SET info_value = 'Status Code|Completion Key;1' WHERE info_id = 'identifier_construction'");
  link_.LoadDescriptions();
  ASSERT_EQ(Refresh(), 0);
  EXPECT_EQ(QueryDataPool("SELECT completion_key, db_identifier FROM perm_dbkeys WHERE dbkey_type = 0 ORDER BY 1"),
            (Rows{{"P1", "PR|P1"}, {"P2", "SI|P2"}, {"Q1", "PR|Q1"}}));
}

TEST_P(DatapoolTest, IdentifiersComePermanentFirstThenTheDataPoolsOwn) {
  CDBKeyIDArray ids;
  ASSERT_EQ(Pool().GetAllDBKeyIDs(ids), 0);
  Rows got;
  for (int i = 0; i < ids.GetSize(); ++i) {
    const CDBKeyID& id = *ids[i];
    got.push_back({id.GetCompletionKey().str(), id.GetZoneCode().str(), id.GetIdentifier().str(),
                   std::to_string(id.GetDBKeyType()), std::to_string(id.GetDatabaseNum())});
  }
  EXPECT_EQ(got, (Rows{{"P1", "N/A", "Pine 1", "0", "1"},
                       {"P1", "Z1", "Pine 1 Z1", "1", "1"},
                       {"P2", "N/A", "Pine 2", "0", "1"},
                       {"D1", "N/A", "Dune 1", "0", "0"},
                       {"D1", "Z1", "Dune 1 Z1", "1", "0"},
                       {"D2", "N/A", "Dune 2", "0", "0"}}));
  // Without interval tables no zone is read: every one is "N/A".
  link_.GetConfig().intervalTables = FALSE;
  ids.Clean();
  ASSERT_EQ(Pool().GetAllDBKeyIDs(ids), 0);
  for (int i = 0; i < ids.GetSize(); ++i) EXPECT_EQ(ids[i]->GetZoneCode(), "N/A");
}

TEST_P(DatapoolTest, AClosedDataPoolListsNoIdentifiers) {
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID("K", "N/A", "K", 0, 0));
  Pool().Close();
  EXPECT_EQ(Pool().GetAllDBKeyIDs(ids), -1);
  EXPECT_EQ(ids.GetSize(), 1);
  EXPECT_EQ(messages_.LastText().Left(32), "The Data Pool can not be opened.");
}

TEST_P(DatapoolTest, AnIdentifierIsAddedOnceAndAPermanentOneNever) {
  struct Case {
    const char* key;
    const char* zone;
    int type;
    int databaseNum;
    int added;
  };
  for (const Case& c : {Case{"P1", "N/A", 0, 1, 0}, Case{"P2", "Z9", 0, 1, 0}, Case{"P1", "Z1", 1, 1, 0},
                        Case{"D1", "N/A", 0, 0, 0}, Case{"N1", "N/A", 0, 0, 1}, Case{"N1", "N/A", 0, 0, 0},
                        Case{"D1", "Z7", 1, 0, 1}, Case{"P2", "Z1", 1, 0, 1}}) {
    int added = -1;
    std::unique_ptr<CDBKeyID> id(Pool().AddDBKeyID(c.key, c.zone, "Text", c.type, &added));
    EXPECT_EQ(id->GetDatabaseNum(), c.databaseNum) << c.key << " " << c.zone;
    EXPECT_EQ(added, c.added) << c.key << " " << c.zone;
    EXPECT_EQ(id->GetIdentifier(), "Text");
  }
  EXPECT_EQ(Keys(), (Rows{{"D1", "N/A", "Dune 1", "0"},
                          {"D1", "Z1", "Dune 1 Z1", "1"},
                          {"D1", "Z7", "Text", "1"},
                          {"D2", "N/A", "Dune 2", "0"},
                          {"N1", "N/A", "Text", "0"},
                          {"P2", "Z1", "Text", "1"}}));
}

TEST_P(DatapoolTest, CurvesOfANewIdentifierRegisterIt) {
  ASSERT_EQ(Refresh(), 0);
  const CDBKeyID n1("N1", "N/A", "New 1", 0, 0);
  const CDBKeyID n2("N2", "Z1", "New 2 Z1", 1, 0);
  ASSERT_EQ(Write({UserCurve("MYCURVE", n1), UserCurve("OTHER", n1), UserCurve("ZONECURVE", n2)}), 0);
  EXPECT_EQ(QueryDataPool("SELECT completion_key, zone_code, db_identifier, dbkey_type FROM datapool_dbkeys "
                          "WHERE completion_key LIKE 'N%' ORDER BY completion_key"),
            (Rows{{"N1", "N/A", "New 1", "0"}, {"N2", "Z1", "New 2 Z1", "1"}}));
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM completion_userdef_curves"), (Rows{{"2"}}));
  // The refreshed permanent entries of the curve list stay beside the new curves.
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM avail_curve_list WHERE curve_name = 'OIL' AND dbndx_type = 1"),
            (Rows{{"1"}}));
  EXPECT_EQ(Write({}), 0);
}

TEST_P(DatapoolTest, ASystemCurveOfAPermanentIdentifierIsRefusedAndRegistersNothing) {
  ASSERT_EQ(Refresh(), 0);
  const auto before = DumpDataPool(
      std::vector<std::string>{"datapool_dbkeys", "completion_userdef_curves", "dp_monthly_production"});
  const CDBKeyID p1("P1", "N/A", "Pine 1", 0, 1);
  const CDBKeyID fresh("N3", "N/A", "New 3", 0, 0);
  EXPECT_EQ(Write({UserCurve("MYCURVE", fresh), UserCurve("OIL", p1)}), -100);
  EXPECT_EQ(DumpDataPool(
                std::vector<std::string>{"datapool_dbkeys", "completion_userdef_curves", "dp_monthly_production"}),
            before);
  // A user curve of a permanent identifier goes to the Data Pool without a key row.
  EXPECT_EQ(Write({UserCurve("MYCURVE", p1)}), 0);
  EXPECT_EQ(QueryDataPool("SELECT completion_key, curve_name FROM completion_userdef_curves"),
            (Rows{{"P1", "MYCURVE"}}));
  EXPECT_EQ(Keys(), before[0]);
}

TEST_P(DatapoolTest, ACurveWriteThatFailsRegistersNoIdentifier) {
  RunOnDataPool("DROP TABLE interval_userdef_curves");
  const CDBKeyID n6("N6", "N/A", "New 6", 0, 0);
  const CDBKeyID n7("N7", "Z1", "New 7 Z1", 1, 0);
  bool thrown = false;
  try {
    Write({UserCurve("MYCURVE", n6), UserCurve("ZONECURVE", n7)});
  } catch (CDBException* e) {
    e->Delete();
    thrown = true;
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM datapool_dbkeys WHERE completion_key IN ('N6', 'N7')"),
            (Rows{{"0"}}));
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM completion_userdef_curves"), (Rows{{"0"}}));
}

TEST_P(DatapoolTest, ADeleteThatFailsHalfWayDeletesNothing) {
  const CDBKeyID d2 = Completion("D2", 0);
  ASSERT_EQ(Write({MonthlyCurve("OIL", d2, {{Day(2000, 1, 1), 30}})}), 0);
  const auto before = DumpDataPool(std::vector<std::string>{"dp_monthly_production", "avail_curve_list", "datapool_dbkeys"});
  // The values go first; clearing the flag then fails.
  RunOnDataPool("DROP TABLE completion_pidata_xref");
  CDBKeyID id(d2);
  CString name = "OIL";
  EXPECT_EQ(Pool().DeleteCurveDataInDP(id, name, nullptr), -1);
  EXPECT_EQ(messages_.LastText().Left(41), "Error DELETING Curves from the Data Pool.");
  EXPECT_EQ(DumpDataPool(std::vector<std::string>{"dp_monthly_production", "avail_curve_list", "datapool_dbkeys"}),
            before);
  EXPECT_EQ(Pool().DeleteAllCurvesInDP(name, 0, nullptr), -1);
  EXPECT_EQ(DumpDataPool(std::vector<std::string>{"dp_monthly_production", "avail_curve_list", "datapool_dbkeys"}),
            before);
}

TEST_P(DatapoolTest, ASingleValueWrittenTwiceIsOneRow) {
  for (const char* name : {"Area", "O'Brien's \"area\""}) {
    CSingleValue first("D1", "N/A", name, 40, 0);
    CSingleValue second("D1", "N/A", name, 80.5, 0);
    EXPECT_EQ(Pool().WriteSingleValueToDP(first), 1);
    EXPECT_EQ(Pool().WriteSingleValueToDP(second), 1);
    double value = 0;
    EXPECT_EQ(Pool().GetSingleValueData("D1", "N/A", name, value, 0), 1);
    EXPECT_EQ(value, 80.5);
  }
  CSingleValue zone("D1", "Z1", "Area", 7, 1);
  EXPECT_EQ(Pool().WriteSingleValueToDP(zone), 1);
  EXPECT_EQ(Uniform(DumpDataPool("completion_userdef_snglvals")),
            (Rows{{"D1", "Area", "80.5"}, {"D1", "O'Brien's \"area\"", "80.5"}}));
  EXPECT_EQ(Uniform(DumpDataPool("interval_userdef_snglvals")), (Rows{{"D1", "Z1", "Area", "7"}}));
  double value = -1;
  EXPECT_EQ(Pool().GetSingleValueData("D1", "Z2", "Area", value, 1), 0);
  EXPECT_EQ(Pool().GetSingleValueData("D1", "N/A", "Missing", value, 0), 0);
  EXPECT_EQ(value, -1);
  CSingleValue odd("D1", "N/A", "Area", 1, 5);
  EXPECT_EQ(Pool().WriteSingleValueToDP(odd), 0);

  CStringArray names;
  Pool().GetAllSingleValueNames(names, 0);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], "Area");
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID("D1", "Z1", "Dune 1 Z1", 1, 0));
  CStringArray selected;
  Pool().GetSingleValueNamesSelected(ids, selected, 1);
  ASSERT_EQ(selected.GetSize(), 1);
  EXPECT_EQ(selected[0], "Area");
}

TEST_P(DatapoolTest, AnAnnotationRegistersItsIdentifierOnlyWhenWritten) {
  CAnnotation annotation;
  annotation.SetName("Workover");
  annotation.SetCompletionKey("N5");
  annotation.SetIdentifier("New 5");
  annotation.Add(new CText);
  annotation.GetAt(0)->SetText("Pump changed");
  ASSERT_EQ(Pool().WriteAnnotationToDP(annotation), 0);
  EXPECT_EQ(QueryDataPool("SELECT db_identifier FROM datapool_dbkeys WHERE completion_key = 'N5'"),
            (Rows{{"New 5"}}));
  // The user declines to overwrite: -101, the stored texts and the key row as they were.
  const auto before = DumpDataPool(std::vector<std::string>{"datapool_dbkeys", "annotation_text"});
  messages_.PushAnswer(IDNO);
  annotation.GetAt(0)->SetText("Pump changed again");
  EXPECT_EQ(Pool().WriteAnnotationToDP(annotation), -101);
  EXPECT_EQ(DumpDataPool(std::vector<std::string>{"datapool_dbkeys", "annotation_text"}), before);
  Pool().Close();
  EXPECT_EQ(Pool().WriteAnnotationToDP(annotation), -1);
}

TEST_P(DatapoolTest, DeletingTheLastCurveOfAnIdentifierRemovesItsKey) {
  ASSERT_EQ(Refresh(), 0);
  const CDBKeyID n1("N1", "N/A", "New 1", 0, 0);
  ASSERT_EQ(Write({UserCurve("MYCURVE", n1), UserCurve("OTHER", n1)}), 0);
  link_.RefreshDBKeyIDList();
  ASSERT_TRUE(LinkListHas("N1"));
  CDBKeyID id(n1);
  CString name = "MYCURVE";
  CRecordingStatusBox box;
  EXPECT_EQ(Pool().DeleteCurveDataInDP(id, name, &box), 0);
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM datapool_dbkeys WHERE completion_key = 'N1'"), (Rows{{"1"}}));
  EXPECT_EQ(QueryDataPool("SELECT curve_name FROM avail_curve_list WHERE dbndx_type = 0 AND curve_type = '*'"),
            (Rows{{"OTHER"}}));
  name = "OTHER";
  EXPECT_EQ(Pool().DeleteCurveDataInDP(id, name, &box), 0);
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM datapool_dbkeys WHERE completion_key = 'N1'"), (Rows{{"0"}}));
  EXPECT_FALSE(LinkListHas("N1"));
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM completion_userdef_curves"), (Rows{{"0"}}));
  // The permanent entries and the calculated curves stay in the list.
  EXPECT_EQ(QueryDataPool("SELECT curve_name, dbndx_type FROM avail_curve_list WHERE curve_type <> 'C'"),
            (Rows{{"OIL", "1"}}));
  // A curve the list does not have changes nothing.
  name = "NOSUCH";
  EXPECT_EQ(Pool().DeleteCurveDataInDP(id, name, nullptr), 0);
}

TEST_P(DatapoolTest, DeletingAPeriodicCurveNullsItsValuesAndClearsItsFlag) {
  const CDBKeyID d1 = Completion("D1", 0);
  const CDBKeyID d2 = Completion("D2", 0);
  CCurveObj oil = MonthlyCurve("OIL", d1, {{Day(2000, 1, 1), 10}, {Day(2000, 2, 1), 20}});
  CCurveObj gas = MonthlyCurve("GAS", d1, {{Day(2000, 1, 1), 5}});
  CCurveObj other = MonthlyCurve("OIL", d2, {{Day(2000, 1, 1), 30}});
  ASSERT_EQ(Write({oil, gas, other}), 0);
  CDBKeyID id(d1);
  CString name = "OIL";
  EXPECT_EQ(Pool().DeleteCurveDataInDP(id, name, nullptr), 0);
  EXPECT_EQ(QueryDataPool("SELECT completion_key, OIL, GAS FROM dp_monthly_production ORDER BY completion_key, "
                          "prod_date"),
            (Rows{{"D1", "<null>", "5"}, {"D1", "<null>", "<null>"}, {"D2", "30", "<null>"}}));
  EXPECT_EQ(QueryDataPool("SELECT completion_key, OIL_flag, GAS_flag FROM completion_pidata_xref ORDER BY 1"),
            (Rows{{"D1", "0", "1"}, {"D2", "1", "0"}}));
  // D1 still has GAS: its key stays.
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM datapool_dbkeys WHERE completion_key = 'D1' AND zone_code = 'N/A'"),
            (Rows{{"1"}}));

  // Every identifier's OIL: D2 is left without a curve and loses its key.
  EXPECT_EQ(Pool().DeleteAllCurvesInDP(name, 0, nullptr), 0);
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM dp_monthly_production WHERE OIL IS NOT NULL"), (Rows{{"0"}}));
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM completion_pidata_xref WHERE OIL_flag <> 0"), (Rows{{"0"}}));
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM avail_curve_list WHERE curve_name = 'OIL' AND dbndx_type = 0"),
            (Rows{{"0"}}));
  EXPECT_EQ(QueryDataPool("SELECT completion_key, zone_code FROM datapool_dbkeys ORDER BY 1, 2"),
            (Rows{{"D1", "N/A"}, {"D1", "Z1"}}));
  EXPECT_FALSE(LinkListHas("D2"));
}

TEST_P(DatapoolTest, AllOfAUserCurveGoesForEveryIdentifier) {
  const CDBKeyID d1 = Completion("D1", 0);
  const CDBKeyID p1 = Completion("P1", 1);
  ASSERT_EQ(Write({UserCurve("O'Curve", d1), UserCurve("O'Curve", p1), UserCurve("KEEP", d1)}), 0);
  CString name = "O'Curve";
  EXPECT_EQ(Pool().DeleteAllCurvesInDP(name, 0, nullptr), 0);
  EXPECT_EQ(QueryDataPool("SELECT completion_key, curve_name FROM completion_userdef_curves"), (Rows{{"D1", "KEEP"}}));
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM avail_curve_list WHERE curve_name = 'O''Curve'"), (Rows{{"0"}}));
  // D2 had no curve at all: its key goes as well.
  EXPECT_EQ(QueryDataPool("SELECT completion_key, zone_code FROM datapool_dbkeys ORDER BY 1, 2"),
            (Rows{{"D1", "N/A"}, {"D1", "Z1"}}));
}

TEST_P(DatapoolTest, TheDataPoolsCurveNamesByKeyKind) {
  const CDBKeyID d1 = Completion("D1", 0);
  const CDBKeyID z1 = Interval("D1", "Z1", 0);
  ASSERT_EQ(Write({UserCurve("MYCURVE", d1), MonthlyCurve("OIL", d1, {{Day(2000, 1, 1), 1}}),
                   UserCurve("ZONECURVE", z1)}),
            0);
  auto names = [&](int kind) {
    CCurveNameArray list;
    Pool().GetAllDataPoolCurveNames(list, kind);
    list.SortByName();
    std::vector<std::string> got;
    for (int i = 0; i < list.GetSize(); ++i) got.push_back(list[i]->GetName().str() + std::string(1, list[i]->GetType()));
    return got;
  };
  EXPECT_EQ(names(0), (std::vector<std::string>{"MYCURVE*", "OILP"}));
  EXPECT_EQ(names(1), (std::vector<std::string>{"ZONECURVE*"}));
  EXPECT_EQ(names(2), (std::vector<std::string>{"MYCURVE*", "OILP", "ZONECURVE*"}));
  link_.GetConfig().intervalTables = FALSE;
  EXPECT_EQ(names(2), (std::vector<std::string>{"MYCURVE*", "OILP"}));
}

VORN_ON_BOTH_DATABASES(DatapoolTest);

}  // namespace
