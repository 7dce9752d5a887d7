// Configuration, catalogue, identifier, count and single-value records on both databases.
#include "engine/config_records.h"
#include "engine/count_records.h"
#include "engine/curve_avail.h"
#include "engine/key_records.h"
#include "engine/periodic_table_info.h"
#include "engine/single_value_records.h"
#include "engine_test_support.h"

namespace {

class CatalogueTest : public EngineTest {};

CStringArray Values(std::initializer_list<const char*> values) {
  CStringArray array;
  for (const char* v : values) array.Add(v);
  return array;
}

TEST_P(CatalogueTest, AvailableCurvesAreWrittenListedByKindAndDeletedOneAtATime) {
  CCurveNameArray names;
  names.Add(new CCurveName("OIL", 'P', "Oil", 0, 1));
  names.Add(new CCurveName("REMARK", 'X', "Remark", 0, 1));
  names.Add(new CCurveName("ZONE_GAS", 'P', "Zone gas", 1, 1));
  names.Add(new CCurveName("MINE", '*', "User-Defined", 0, 0));
  CCurveAvail writer(&DataPool(), "");
  writer.Open(CRecordset::snapshot);
  EXPECT_EQ(writer.WriteCurveNames(names), 0);
  CCurveNameArray none;
  EXPECT_EQ(writer.WriteCurveNames(none), 0);
  writer.Close();
  RunOnDataPool("INSERT INTO avail_curve_list VALUES ('NOTES', 'TX', 0, 'Notes', 1)");

  struct Listing {
    int keyType;
    int (CCurveAvail::*list)(CCurveNameArray&, int);
    const char* names;
  };
  const Listing listings[] = {
      {2, &CCurveAvail::GetNumericCurveNames, "MINE,OIL,ZONE_GAS"},
      {0, &CCurveAvail::GetNumericCurveNames, "MINE,OIL"},
      {2, &CCurveAvail::GetTextCurveNames, "NOTES,REMARK"},
  };
  for (const Listing& l : listings) {
    CCurveAvail rec(&DataPool(), "");
    rec.m_strSort = "curve_name";
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    CCurveNameArray found;
    EXPECT_EQ((rec.*l.list)(found, l.keyType), 0);
    std::string text;
    for (int i = 0; i < found.GetSize(); ++i) text += (i ? "," : "") + found[i]->GetName().str();
    EXPECT_EQ(text, l.names);
  }
  CCurveAvail byIndex(&DataPool(), "");
  byIndex.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CCurveNameArray dataPool;
  byIndex.GetCurveNamesByIndexType(dataPool, 2, 0);
  ASSERT_EQ(dataPool.GetSize(), 1);
  EXPECT_EQ(dataPool[0]->GetType(), '*');

  CCurveAvail remover(&DataPool(), "");
  EXPECT_EQ(remover.DeleteCurveName("NOTES", 0, 1, 'T'), -2) << "TX is not the one letter T";
  EXPECT_EQ(remover.DeleteCurveName("OIL", 0, 1, 'P'), 0);
  EXPECT_EQ(remover.DeleteCurveName("OIL", 0, 1, 'P'), -2);
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM avail_curve_list"), (Rows{{"4"}}));

  // A row that is there already: the write is refused and reported.
  CCurveAvail again(&DataPool(), "");
  again.Open(CRecordset::snapshot);
  CCurveNameArray twice;
  twice.Add(new CCurveName("MINE", '*', "User-Defined", 0, 0));
  EXPECT_EQ(again.WriteCurveNames(twice), -2);
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_NE(messages_.LastText().Find("Exception was caught at line number 271 in file CCRVAVL."), -1)
      << messages_.LastText().GetString();
}

TEST_P(CatalogueTest, IdentifierRecordsReadTheirZoneOnlyWhenAsked) {
  RunOnDataPool(
      "INSERT INTO perm_dbkeys VALUES (1, 'W1', 'N/A', 'Well 1', 0);"
      "INSERT INTO perm_dbkeys VALUES (1, 'W1', 'Z1', 'Well 1 :: Z1', 1);"
      "INSERT INTO datapool_dbkeys VALUES ('D1', 'Z7', 'Pool 1', 1)");
  CDBKeyIDRec keys(&DataPool(), "");
  EXPECT_EQ(keys.GetDatabaseNum(), -1);
  keys.m_strFilter = "completion_key = ?";
  keys.m_strCompletionKeyParam = "W1";
  keys.m_strSort = "db_identifier";
  keys.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  ASSERT_FALSE(keys.IsEOF());
  EXPECT_EQ(keys.GetZoneCode(), "N/A");
  keys.MoveNext();
  std::unique_ptr<CDBKeyID> id(keys.MakeDBKeyID());
  EXPECT_EQ(id->GetZoneCode(), "N/A") << "the zone is not read without the zone flag";
  EXPECT_EQ(id->GetDBKeyType(), 1);
  EXPECT_EQ(id->GetDatabaseNum(), 1);
  keys.Close();
  keys.m_nZoneFlag = 1;
  keys.SetFieldCount(5);
  keys.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  keys.MoveNext();
  EXPECT_EQ(keys.GetZoneCode(), "Z1");

  CDataPoolDBKeyRec pool(&DataPool(), "");
  pool.SetParamCount(0);
  pool.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  EXPECT_EQ(pool.GetZoneCode(), "N/A");
  EXPECT_EQ(pool.m_strIdentifier, "Pool 1");
  pool.Close();
  pool.m_nZoneFlag = 1;
  pool.SetFieldCount(4);
  pool.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  EXPECT_EQ(pool.GetZoneCode(), "Z7");

  // A new Data Pool identifier of a completion stores the zone "N/A".
  CDataPoolDBKeyRec adder(&DataPool(), "");
  adder.m_strFilter = "completion_key = ?";
  adder.m_strCompletionKeyParam = "D2";
  adder.Open(CRecordset::snapshot);
  ASSERT_TRUE(adder.IsEOF());
  adder.AddNew();
  adder.m_strCompletionKey = "D2";
  adder.m_strIdentifier = "Pool 2";
  adder.m_nKeyType = 0;
  EXPECT_TRUE(adder.Update());
  EXPECT_EQ(QueryDataPool("SELECT completion_key, zone_code, dbkey_type FROM datapool_dbkeys ORDER BY completion_key"),
            (Rows{{"D1", "Z7", "1"}, {"D2", "N/A", "0"}}));
}

TEST_P(CatalogueTest, ZoneCodesAndIntervalsOfFilterCodes) {
  RunOnPermanent(
      "INSERT INTO interval_info VALUES ('W1', 'Z1', 'NORTH');"
      "INSERT INTO interval_info VALUES ('W2', 'Z1', 'SOUTH');"
      "INSERT INTO interval_info VALUES ('W2', 'Z2', 'EAST')");
  CZoneCodeRec zones(&Permanent(), "");
  zones.SetTableName("interval_info");
  zones.m_strSort = "zone_code";
  zones.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  std::string seen;
  for (; !zones.IsEOF(); zones.MoveNext()) seen += zones.m_strZoneCode.str();
  EXPECT_EQ(seen, "Z1Z2");

  CIntervalInfoRec intervals(&Permanent(), "");
  intervals.SetTableName("interval_info");
  intervals.m_strColumnName = "field_code";
  intervals.m_Values.Copy(Values({"SOUTH", "EAST"}));
  intervals.m_strSort = "interval_info.completion_key ASC, zone_code";
  intervals.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  seen.clear();
  for (; !intervals.IsEOF(); intervals.MoveNext()) seen += (intervals.m_strIntervalKey + intervals.m_strIntervalZone).str();
  EXPECT_EQ(seen, "W2Z1W2Z2");
  intervals.Close();
  intervals.m_Values.RemoveAll();
  intervals.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  EXPECT_TRUE(intervals.IsEOF()) << "no value selects no row";
}

TEST_P(CatalogueTest, CountsDatesAndHistoryRows) {
  RunOnPermanent(
      "INSERT INTO well_info (completion_key, field_code) VALUES ('W1', 'NORTH');"
      "INSERT INTO well_info (completion_key, field_code) VALUES ('W2', 'NORTH');"
      "INSERT INTO well_info (completion_key, field_code) VALUES ('W3', 'SOUTH');"
      "INSERT INTO monthly_production (completion_key, prod_date, OIL, WATER) VALUES "
      "('W1', '1999-12-01 00:00:00.000', 5, 1);"
      "INSERT INTO monthly_production (completion_key, prod_date, OIL, WATER) VALUES "
      "('W1', '2001-02-01 00:00:00.000', 6, NULL)");
  CCountRec count(&Permanent(), "");
  const CString table = "well_info", column = "completion_key";
  EXPECT_EQ(count.CountInList(&table, &column, "field_code", Values({})), -1);
  EXPECT_EQ(count.CountInList(&table, &column, "field_code", Values({"WEST"})), 0);
  EXPECT_EQ(count.CountInList(nullptr, nullptr, "field_code", Values({"NORTH", "SOUTH"})), 3);

  CMinMaxDateRec range(&Permanent(), "");
  range.SetTableName("monthly_production");
  range.SetDateColumn("prod_date");
  range.m_strFilter = "completion_key = ?";
  range.SetCompletionKeyParam("W1");
  range.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  short year = 0;
  range.GetMinDate().GetDateTime(&year, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(year, 1999);
  range.GetMaxDate().GetDateTime(&year, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(year, 2001);
  range.SetCompletionKeyParam("W9");
  range.Requery();
  EXPECT_TRUE(range.GetMinDate().IsNull());
  EXPECT_TRUE(range.GetMaxDate().IsNull());

  CStringArray columns = Values({"OIL", "WATER"});
  CPIHistoryDataRec history(&columns, &Permanent(), "");
  history.SetTableName("monthly_production");
  history.SetDateColumn("prod_date");
  history.SetParamCount(1);
  history.m_strFilter = "completion_key = ?";
  history.SetCompletionKeyParam("W1");
  history.m_strSort = "prod_date";
  history.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  history.MoveNext();
  EXPECT_EQ(history.m_dValues[0], 6);
  EXPECT_EQ(history.m_dValues[1], AFX_RFX_DOUBLE_PSEUDO_NULL);

  CPIHistoryDataRec datesOnly(nullptr, &Permanent(), "");
  datesOnly.SetTableName("monthly_production");
  datesOnly.SetDateColumn("prod_date");
  datesOnly.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  EXPECT_EQ(datesOnly.GetSQL(), "SELECT prod_date FROM monthly_production");
}

TEST_P(CatalogueTest, SingleValueNamesOfTheTableAndOfIdentifiers) {
  CSingleValueRec empty(&DataPool(), "");
  empty.SetTableName("completion_userdef_snglvals");
  CStringArray names;
  empty.GetAllValueNames(names);
  EXPECT_TRUE(names.IsEmpty());

  RunOnDataPool(
      "INSERT INTO completion_userdef_snglvals VALUES ('A', 'area', 1);"
      "INSERT INTO completion_userdef_snglvals VALUES ('A', 'depth', 2);"
      "INSERT INTO completion_userdef_snglvals VALUES ('B', 'area', 3);"
      "INSERT INTO completion_userdef_snglvals VALUES ('M', 'thickness', 4)");
  CSingleValueRec all(&DataPool(), "");
  all.SetTableName("completion_userdef_snglvals");
  all.GetAllValueNames(names);
  ASSERT_EQ(names.GetSize(), 3);
  EXPECT_EQ(names[2], "thickness");
  EXPECT_FALSE(all.IsOpen());

  struct Case {
    std::vector<std::pair<const char*, int>> ids;
    const char* names;
  };
  const Case cases[] = {
      {{{"A", 0}, {"B", 0}}, "area,depth"},
      // The rows are scanned again for database 1: names already there are not repeated.
      {{{"B", 0}, {"A", 1}, {"M", 1}}, "area,depth,thickness"},
      // No identifier of database 1: the scan stops after database 0.
      {{{"M", 0}, {"A", 2}}, "thickness"},
  };
  for (const Case& c : cases) {
    CDBKeyIDArray ids;
    for (const auto& [key, db] : c.ids) ids.Add(new CDBKeyID(key, "N/A", key, 0, db));
    CSingleValueRec rec(&DataPool(), "");
    rec.SetTableName("completion_userdef_snglvals");
    rec.SetParamCount(0);
    rec.m_strSort = "completion_key ASC, data_value_name ASC";
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    CStringArray found;
    rec.MergeValueNames(ids, found);
    std::string text;
    for (int i = 0; i < found.GetSize(); ++i) text += (i ? "," : "") + found[i].str();
    EXPECT_EQ(text, c.names);
  }
}

TEST_P(CatalogueTest, ConfigurationRowsOfTheNewDataPool) {
  CZEBInfoRec info(&DataPool(), "");
  info.m_strSQL = "zeb_info";
  info.m_strFilter = "info_id = ?";
  info.SetParamCount(1);
  info.m_strInfoIdParam = "installation_type";
  info.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  EXPECT_EQ(info.m_strInfoValue, "INTERVAL TABLES");

  CPeriodicTableInfoRec periodic(&DataPool(), "");
  periodic.m_strFilter = "periodic_data_type = 'C'";
  periodic.m_strSort = "data_col_name";
  periodic.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CPeriodicTableInfo calculated(periodic);
  EXPECT_EQ(calculated.GetDataColumnName(), "CUM_OIL");
  EXPECT_EQ(calculated.GetCalculationDefinition(), "CUM,OIL");
  EXPECT_EQ(calculated.GetPeriodicTableKey(), 0);

  CWellIdentifierInfoRec kinds(&DataPool(), "");
  kinds.m_strFilter = "filter_code_flag = 1";
  kinds.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  EXPECT_EQ(kinds.m_strDescription, "Field");
  EXPECT_EQ(kinds.m_nXRefNameFlag, 1);

  CDPConnectInfoRec connect(&DataPool(), "");
  connect.Open(CRecordset::snapshot);
  connect.AddNew();
  connect.m_strFilterCode = "NORTH";
  connect.m_nEntityCount = 12;
  connect.Update();
  EXPECT_EQ(QueryDataPool("SELECT filter_code, filter_name, entity_count FROM connect_info"),
            (Rows{{"NORTH", "<null>", "12"}}));
}

VORN_ON_BOTH_DATABASES(CatalogueTest);

}  // namespace
