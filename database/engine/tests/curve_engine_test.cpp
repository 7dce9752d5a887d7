// Curves through the engine: read from the periodic and user-defined tables, merged back into
// dated rows, flagged in the cross-reference tables and listed in the available-curve list.
#include "engine/write_transaction.h"
#include "engine_fixture.h"

namespace {

class CurveEngineTest : public EngineLinkTest {
 protected:
  void SetUp() override {
    EngineLinkTest::SetUp();
    RunOnPermanent(
        "INSERT INTO monthly_production (completion_key, prod_date, OIL, GAS) VALUES ('P1', '" + Stamp(2000, 1, 1) +
        "', 100, 5);"
        "INSERT INTO monthly_production (completion_key, prod_date, OIL, GAS) VALUES ('P1', '" + Stamp(2000, 4, 1) +
        "', 130, 6);"
        "INSERT INTO interval_production (completion_key, zone_code, prod_date, ZONE_OIL) VALUES ('P1', 'Z1', '" +
        Stamp(2000, 1, 1) + "', 11);"
        "INSERT INTO interval_production (completion_key, zone_code, prod_date, ZONE_OIL) VALUES ('P1', 'Z2', '" +
        Stamp(2000, 1, 1) + "', 22)");
  }
  int Read(CZebDb& db, const CDBKeyID& id, const char* name, char type, int keyType, CCurveObj& curve) {
    CDBKeyID copy(id);
    CCurveName curveName(name, type, "", keyType, db.GetDatabaseNum());
    return db.GetCurveData(copy, curveName, curve);
  }
  Rows Production(const char* key) {
    return QueryDataPool("SELECT prod_date, OIL, GAS FROM dp_monthly_production WHERE completion_key = '" +
                         std::string(key) + "' ORDER BY prod_date");
  }
};

TEST_P(CurveEngineTest, PeriodicCurvesReadMonthByMonthAndIntervalsByTheirZone) {
  CCurveObj oil;
  ASSERT_EQ(Read(Perm(), Completion("P1", 1), "OIL", 'P', 0, oil), 1);
  EXPECT_EQ(Points(oil),
            (Rows{{"01/01/2000", "100"}, {"02/01/2000", "0"}, {"03/01/2000", "0"}, {"04/01/2000", "130"}}));
  EXPECT_EQ(oil.GetXIncrementText(), "MONTH");
  EXPECT_EQ(oil.GetIdentifier(), "P1");

  CCurveObj zone;
  ASSERT_EQ(Read(Perm(), Interval("P1", "Z2", 1), "ZONE_OIL", 'P', 1, zone), 1);
  EXPECT_EQ(Points(zone), (Rows{{"01/01/2000", "22"}}));

  CCurveObj none;
  EXPECT_EQ(Read(Perm(), Completion("P9", 1), "OIL", 'P', 0, none), 0);
  EXPECT_EQ(Read(Pool(), Completion("P1", 0), "NOT_CONFIGURED", '?', 0, none), 0);
  EXPECT_EQ(Read(Perm(), Completion("P1", 1), "TEST_REMARK", 'X', 0, none), 0) << "texts are not curves";
  EXPECT_EQ(none.GetNumPoints(), 0);
}

TEST_P(CurveEngineTest, JAndQCurvesReadInDateOrderWhateverOrderTheRowsWereWritten) {
  // A table without a key, so the database gives the rows back as they were written.
  RunOnDataPool("CREATE TABLE dp_cum_tests (completion_key VARCHAR(255), test_date TIMESTAMP, CUM_J DOUBLE PRECISION, "
                "CUM_Q DOUBLE PRECISION)");
  std::string rows;
  for (const auto& [month, value] : {std::pair{4, 40}, {1, 10}, {3, 30}}) {
    rows += "INSERT INTO dp_cum_tests VALUES ('D1', '" + Stamp(2000, month, 1) + "', " + std::to_string(value) + ", " +
            std::to_string(value + 1) + ");";
  }
  for (const char* type : {"J", "Q"}) {
    rows += std::string("INSERT INTO periodic_table_info VALUES ('CUM_") + type +
            "', 'test_date', 'cum_tests', 'test_date', 'dp_cum_tests', '" + type + "', 'completion_key', NULL, 'c');";
  }
  RunOnDataPool(rows);
  link_.LoadDescriptions();
  // Dated rising, February's gap filled; the Q column holds each value plus one.
  const struct {
    const char* name;
    Rows points;
  } cases[] = {
      {"CUM_J", {{"01/01/2000", "10"}, {"02/01/2000", "0"}, {"03/01/2000", "30"}, {"04/01/2000", "40"}}},
      {"CUM_Q", {{"01/01/2000", "11"}, {"02/01/2000", "0"}, {"03/01/2000", "31"}, {"04/01/2000", "41"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CCurveObj curve;
    ASSERT_EQ(Read(Pool(), Completion("D1", 0), c.name, c.name[4], 0, curve), 1);
    EXPECT_EQ(Points(curve), c.points);
  }
}

TEST_P(CurveEngineTest, UserCurvesAreWrittenOnceAndReadBack) {
  CDBKeyID d1 = Completion("D1", 0);
  CCurveObjectArray curves;
  curves.Add(new CCurveObj(MonthlyCurve("PRESSURE", d1, {{Day(2000, 1, 1), 3000}, {Day(2000, 3, 1), 2900}})));
  EXPECT_EQ(Pool().WriteUserDefinedDataToDatabase(curves, nullptr), 1);
  EXPECT_EQ(Pool().WriteUserDefinedDataToDatabase(curves, nullptr), 1);
  EXPECT_EQ(QueryDataPool("SELECT completion_key, curve_name, num_points FROM completion_userdef_curves"),
            (Rows{{"D1", "PRESSURE", "2"}}));
  CCurveObj back;
  ASSERT_EQ(Read(Pool(), d1, "PRESSURE", '*', 0, back), 1);
  EXPECT_EQ(Points(back), (Rows{{"01/01/2000", "3000"}, {"02/01/2000", "0"}, {"03/01/2000", "2900"}}))
      << "a monthly user curve fills its gaps as it is read";
  EXPECT_TRUE(Pool().IsCurveAvailable("D1", "N/A", "PRESSURE"));
  EXPECT_FALSE(Pool().IsCurveAvailable("D2", "N/A", "PRESSURE"));
  EXPECT_FALSE(Pool().IsCurveAvailable("NOT_LISTED", "N/A", "PRESSURE")) << "an identifier the link does not know";
  EXPECT_TRUE(Pool().IsUserDefinedCurveName("PRESSURE"));
  EXPECT_FALSE(Pool().IsUserDefinedCurveName("OIL"));
}

TEST_P(CurveEngineTest, MergeWriteSkipsARepeatedDateAndClearsTheOldTail) {
  RunOnDataPool(
      "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 1, 1) + "', 1, 10, 0);"
      "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 2, 1) + "', 2, 20, 0);"
      "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 5, 1) + "', 5, 50, 0);"
      "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 6, 1) + "', 6, 60, 0)");
  CDBKeyID d1 = Completion("D1", 0);
  CCurveObjectArray curves;
  curves.Add(new CCurveObj(MonthlyCurve(
      "OIL", d1,
      {{Day(2000, 1, 1), 11}, {Day(2000, 3, 1), 33}, {Day(2000, 3, 1), 34}, {Day(2000, 4, 1), 44}})));
  CRecordingStatusBox box;
  ASSERT_EQ(Pool().WriteUserDefinedDataToDatabase(curves, &box), 1);
  EXPECT_EQ(Production("D1"), (Rows{{"2000-01-01 00:00:00", "11", "10"},
                                    {"2000-02-01 00:00:00", "<null>", "20"},
                                    {"2000-03-01 00:00:00", "33", "<null>"},
                                    {"2000-04-01 00:00:00", "44", "<null>"},
                                    {"2000-05-01 00:00:00", "<null>", "50"},
                                    {"2000-06-01 00:00:00", "<null>", "60"}}))
      << "the repeated March point is skipped, the rows after April lose their oil";
  bool shown = false;
  for (const auto& [line, text] : box.lines) shown |= text == "Skipped point 3 of OIL: its date does not follow the one before";
  EXPECT_TRUE(shown);
  CCurveObj back;
  ASSERT_EQ(Read(Pool(), d1, "OIL", 'P', 0, back), 1);
  EXPECT_EQ(Points(back), (Rows{{"01/01/2000", "11"}, {"02/01/2000", "0"}, {"03/01/2000", "33"}, {"04/01/2000", "44"}}));
}

TEST_P(CurveEngineTest, WritingTwiceFlagsTheCurvesAndListsEachCurveOnce) {
  CDBKeyID d1 = Completion("D1", 0), d2 = Completion("D2", 0), z1 = Interval("D1", "Z1", 0);
  CCurveObjectArray curves;
  // The same identifier twice, apart: its row is updated twice and keeps both flags.
  curves.Add(new CCurveObj(MonthlyCurve("OIL", d1, {{Day(2000, 1, 1), 1}})));
  curves.Add(new CCurveObj(MonthlyCurve("OIL", d2, {{Day(2000, 1, 1), 2}})));
  curves.Add(new CCurveObj(MonthlyCurve("GAS", d1, {{Day(2000, 1, 1), 3}})));
  curves.Add(new CCurveObj(MonthlyCurve("ZONE_GAS", z1, {{Day(2000, 1, 1), 4}})));
  curves.Add(new CCurveObj(MonthlyCurve("PRESSURE", d1, {{Day(2000, 1, 1), 5}})));
  curves.Add(new CCurveObj(MonthlyCurve("GOR", d1, {{Day(2000, 1, 1), 6}})));
  for (int round = 0; round < 2; ++round) EXPECT_EQ(Pool().WriteUserDefinedDataToDatabase(curves, nullptr), 1);

  EXPECT_EQ(QueryDataPool("SELECT completion_key, OIL_flag, GAS_flag, WATER_flag FROM completion_pidata_xref "
                          "ORDER BY completion_key"),
            (Rows{{"D1", "1", "1", "0"}, {"D2", "1", "0", "0"}}));
  EXPECT_EQ(QueryDataPool("SELECT completion_key, zone_code, ZONE_OIL_flag, ZONE_GAS_flag FROM interval_pidata_xref"),
            (Rows{{"D1", "Z1", "0", "1"}}));
  EXPECT_EQ(QueryDataPool("SELECT curve_name, dbkey_type, dbndx_type FROM avail_curve_list GROUP BY curve_name, "
                          "dbkey_type, dbndx_type HAVING count(*) > 1"),
            Rows{});
  EXPECT_EQ(QueryDataPool("SELECT curve_name, curve_type, dbkey_type, curve_description FROM avail_curve_list "
                          "ORDER BY curve_name"),
            (Rows{{"CUM_OIL", "C", "0", "Cumulative Oil (bbl)"},
                  {"GAS", "P", "0", "User-Defined"},
                  {"GOR", "C", "0", "Producing Gas-Oil Ratio (scf/bbl)"},
                  {"OIL", "P", "0", "User-Defined"},
                  {"OIL_RATE", "C", "0", "Oil Rate (bbl/d)"},
                  {"PRESSURE", "*", "0", "User-Defined"},
                  {"ZONE_GAS", "P", "1", "User-Defined"}}))
      << "a calculated curve is not stored, and listed once when its operands are listed (WOR lacks WATER)";
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM dp_monthly_production"), (Rows{{"2"}}));
}

TEST_P(CurveEngineTest, ACurveThatCannotBeWrittenKeepsEveryCurveOfTheCall) {
  RunOnDataPool("INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 1, 1) + "', 1, 10, 0)");
  const std::vector<Rows> before = DumpDataPool(
      {"dp_monthly_production", "completion_userdef_curves", "completion_pidata_xref", "avail_curve_list"});
  CDBKeyID d1 = Completion("D1", 0);
  CCurveObjectArray curves;
  curves.Add(new CCurveObj(MonthlyCurve("OIL", d1, {{Day(2000, 1, 1), 99}, {Day(2000, 2, 1), 98}})));
  // A name longer than its column is refused when it is sent.
  curves.Add(new CCurveObj(MonthlyCurve(CString('N', 300).GetString(), d1, {{Day(2000, 1, 1), 5}})));
  EXPECT_EQ(Pool().WriteUserDefinedDataToDatabase(curves, nullptr), 0);
  EXPECT_EQ(messages_.Messages().size(), 1u) << "the refusal is shown";
  EXPECT_TRUE(before == DumpDataPool({"dp_monthly_production", "completion_userdef_curves", "completion_pidata_xref",
                                      "avail_curve_list"}));
  // A curve of a table the database does not keep is not written either.
  CCurveObj zone = MonthlyCurve("ZONE_OIL", Interval("D1", "Z1", 0), {{Day(2000, 1, 1), 1}});
  link_.GetConfig().intervalTables = FALSE;
  RunOnDataPool("UPDATE periodic_table_info SET dp_periodic_table_name = NULL WHERE data_col_name = 'ZONE_OIL'");
  link_.LoadDescriptions();
  EXPECT_EQ(Pool().WriteCurveToDatabase(zone, 0), 0);
}

TEST_P(CurveEngineTest, ListReadsStopAtCancelAndLeaveTheUnreadIdentifiers) {
  RunOnPermanent("INSERT INTO monthly_production (completion_key, prod_date, OIL) VALUES ('P2', '" + Stamp(2001, 1, 1) +
                 "', 7)");
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID(Completion("D1", 0)));
  ids.Add(new CDBKeyID(Completion("P1", 1)));
  ids.Add(new CDBKeyID(Completion("P2", 1)));
  CCurveName oil("OIL", 'P', "", 0, 1);
  CCurveObjectArray curves;
  int databaseNum = 1, processed = 0, remaining = 3, start = 1;
  EXPECT_EQ(Perm().GetCurveData(ids, oil, curves, databaseNum, processed, remaining, start, nullptr), 1);
  ASSERT_EQ(curves.GetSize(), 2);
  EXPECT_EQ(curves[1]->GetCompletionKey(), "P2");
  EXPECT_EQ(ids.GetSize(), 1) << "the identifiers read leave the list";

  ids.Add(new CDBKeyID(Completion("P1", 1)));
  ids.Add(new CDBKeyID(Completion("P2", 1)));
  CRecordingStatusBox cancelling;
  cancelling.cancelAfterAsks = 0;
  CCurveObjectArray stopped;
  processed = 0;
  EXPECT_EQ(Perm().GetCurveData(ids, oil, stopped, databaseNum, processed, remaining, start, &cancelling), -3);
  EXPECT_EQ(stopped.GetSize(), 1);
  ASSERT_EQ(ids.GetSize(), 2);
  EXPECT_EQ(ids[1]->GetCompletionKey(), "P2") << "the identifier not read stays";

  // User curves of the Data Pool, for identifiers of any database.
  CCurveObjectArray written;
  written.Add(new CCurveObj(MonthlyCurve("PRESSURE", Completion("P2", 1), {{Day(2000, 1, 1), 1}})));
  ASSERT_EQ(Pool().WriteUserDefinedDataToDatabase(written, nullptr), 1);
  CCurveName pressure("PRESSURE", '*', "", 0, 0);
  CCurveObjectArray users;
  databaseNum = 0, start = 0;
  EXPECT_EQ(Pool().GetCurveData(ids, pressure, users, databaseNum, processed, remaining, start, nullptr), 1);
  ASSERT_EQ(users.GetSize(), 1);
  EXPECT_EQ(users[0]->GetCompletionKey(), "P2");
}

TEST_P(CurveEngineTest, CurvesSortByCompletionKeyOrByTypeFirst) {
  CCurveObjectArray source, byKey, byType;
  const char* curves[][2] = {{"OIL", "C"}, {"PRESSURE", "A"}, {"GAS", "B"}, {"WATER_INJ", "A"}, {"GOR", "A"}};
  for (const auto& [name, key] : curves) source.Add(new CCurveObj(MonthlyCurve(name, Completion(key, 0), {})));
  Pool().SortCurvesByKey(source, byKey, 0, 'C');
  Pool().SortCurvesByKey(source, byType, 3, '?');
  auto names = [](CCurveObjectArray& sorted) {
    std::string text;
    for (int i = 0; i < sorted.GetSize(); ++i) text += sorted[i]->GetName().str() + " ";
    sorted.RemoveAll();
    return text;
  };
  EXPECT_EQ(names(byKey), "WATER_INJ PRESSURE GAS OIL ") << "the calculated GOR is left out";
  EXPECT_EQ(names(byType), "PRESSURE GOR WATER_INJ GAS OIL ") << "'*' before 'C' before 'I' before 'P'";
}

VORN_ON_BOTH_DATABASES(CurveEngineTest);

}  // namespace
