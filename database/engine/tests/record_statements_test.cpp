// The statement each record class builds for given settings, checked as text and run on the
// schema's tables of both databases.
#include <functional>

#include "engine/annot_text_rec.h"
#include "engine/config_records.h"
#include "engine/count_records.h"
#include "engine/curve_avail.h"
#include "engine/key_records.h"
#include "engine/lone_curve_rec.h"
#include "engine/pi_xref_records.h"
#include "engine/single_value_records.h"
#include "engine/userdef_curve_records.h"
#include "engine/well_info_records.h"
#include "engine/well_records.h"
#include "engine_test_support.h"

namespace {

using Make = std::function<std::unique_ptr<CODBCRecordSet>(CDatabase*)>;

struct StatementCase {
  const char* name;
  DatabaseRole role;
  Make make;
  const char* golden;
};

CStringArray Values(std::initializer_list<const char*> values) {
  CStringArray array;
  for (const char* v : values) array.Add(v);
  return array;
}

// The flag column names of the periodic curves, in the order of their descriptions.
struct PeriodicConfiguration {
  CPeriodicTableInfoArray infos;
  CStringArray flags;
  explicit PeriodicConfiguration(CDatabase* db) {
    CPeriodicTableInfoRec rec(db, "");
    rec.m_strSort = "data_col_name ASC";
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    for (; !rec.IsEOF(); rec.MoveNext()) {
      infos.Add(new CPeriodicTableInfo(rec));
      flags.Add(rec.m_strDataColumn + "_flag");
    }
  }
};

template <class T>
std::unique_ptr<CODBCRecordSet> Own(T* rec) {
  return std::unique_ptr<CODBCRecordSet>(rec);
}

const StatementCase kCases[] = {
    {"configuration entry", DatabaseRole::DataPool,
     [](CDatabase* db) {
       auto* r = new CZEBInfoRec(db, "");
       r->m_strSQL = "zeb_info";
       r->m_strFilter = "info_id = ?";
       r->SetParamCount(1);
       r->m_strInfoIdParam = "installation";
       return Own(r);
     },
     "SELECT info_id,info_value FROM zeb_info WHERE info_id = ?"},
    {"installation check", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CZEBInfoRec(db, "");
       r->m_strSQL = "SELECT info_id, info_value FROM zeb_info WHERE info_id = 'installation' OR info_id = 'INSTALLATION'";
       return Own(r);
     },
     "SELECT info_id, info_value FROM zeb_info WHERE info_id = 'installation' OR info_id = 'INSTALLATION'"},
    {"available curves", DatabaseRole::DataPool, [](CDatabase* db) { return Own(new CCurveAvail(db, "")); },
     "SELECT curve_name,curve_type,dbkey_type,curve_description,dbndx_type FROM avail_curve_list"},
    {"periodic tables", DatabaseRole::DataPool,
     [](CDatabase* db) {
       auto* r = new CPeriodicTableInfoRec(db, "");
       r->m_strSort = "data_col_name ASC";
       return Own(r);
     },
     "SELECT data_col_name,db_date_key_col_name,db_periodic_table_name,dp_date_key_col_name,dp_periodic_table_name,"
     "periodic_data_type,periodic_table_key,calculation_definition,curve_description FROM periodic_table_info "
     "ORDER BY data_col_name ASC"},
    {"identifier kinds", DatabaseRole::DataPool, [](CDatabase* db) { return Own(new CWellIdentifierInfoRec(db, "")); },
     "SELECT ident_description,well_info_column_name,ident_table_name,ident_column_name,local_name_column,"
     "filter_code_flag,ident_xref_name_flag FROM well_identifier_info"},
    {"connection records", DatabaseRole::DataPool, [](CDatabase* db) { return Own(new CDPConnectInfoRec(db, "")); },
     "SELECT filter_code,filter_name,entity_count,connect_datetime FROM connect_info"},
    {"filter codes without local names or dates", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CFilterInfoRec(db, "");
       r->SetColumnOptions(0, 0);
       r->SetTableColumns("field_info", "field_code", "field_name", "local_field_name");
       return Own(r);
     },
     "SELECT field_code,field_name,well_count FROM field_info"},
    {"filter codes", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CFilterInfoRec(db, "");
       r->SetTableColumns("field_info", "field_code", "field_name", "local_field_name");
       return Own(r);
     },
     "SELECT field_code,field_name,local_field_name,well_count,init_load_date_prod,update_date_prod,"
     "init_load_date_inj,update_date_inj,init_load_date_wtest,update_date_wtest FROM field_info"},
    {"permanent identifiers of an interval", DatabaseRole::DataPool,
     [](CDatabase* db) {
       auto* r = new CDBKeyIDRec(db, "");
       r->m_nZoneFlag = 1;
       r->SetFieldCount(5);
       r->SetParamCount(2);
       r->m_strFilter = "completion_key = ? AND zone_code = ?";
       r->m_strSort = "db_identifier, completion_key";
       r->m_strCompletionKeyParam = "W1";
       r->m_strZoneCodeParam = "Z1";
       return Own(r);
     },
     "SELECT dbkey_type,completion_key,zone_code,db_identifier,database_num FROM perm_dbkeys "
     "WHERE completion_key = ? AND zone_code = ? ORDER BY db_identifier, completion_key"},
    {"Data Pool identifiers", DatabaseRole::DataPool,
     [](CDatabase* db) {
       auto* r = new CDataPoolDBKeyRec(db, "");
       r->m_strFilter = "completion_key = ?";
       r->m_strCompletionKeyParam = "W1";
       return Own(r);
     },
     "SELECT completion_key,db_identifier,dbkey_type FROM datapool_dbkeys WHERE completion_key = ?"},
    {"distinct zone codes", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CZoneCodeRec(db, "");
       r->SetTableName("interval_info");
       return Own(r);
     },
     "SELECT DISTINCT zone_code FROM interval_info"},
    {"intervals of filter codes", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CIntervalInfoRec(db, "");
       r->SetTableName("interval_info");
       r->m_strColumnName = "field_code";
       r->m_Values.Copy(Values({"NORTH", "SOUTH"}));
       r->m_strSort = "interval_info.completion_key ASC";
       return Own(r);
     },
     "SELECT completion_key, zone_code FROM interval_info WHERE field_code IN (?,?) "
     "ORDER BY interval_info.completion_key ASC"},
    {"annotation texts with the filter column", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CAnnotTextRec(db, "");
       r->SetTableName("annotation_text");
       r->SetIntervalFlag(1);
       r->SetFilterColumn("field_code", "NORTH");
       r->SetFieldCount(10);
       r->m_strFilter = "completion_key = ? AND zone_code = ?";
       r->SetParamCount(2);
       r->SetCompletionKeyParam("W1");
       r->SetZoneCodeParam("Z1");
       return Own(r);
     },
     "SELECT completion_key,zone_code,annot_name,X_anchor,Y_anchor,annot_subsection,annot_text,field_code,"
     "update_source,update_date FROM annotation_text WHERE completion_key = ? AND zone_code = ?"},
    {"count in a list", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CCountRec(db, "");
       r->SetTableName("well_info");
       r->SetCountColumn("completion_key");
       r->m_strFilter = r->BuildInClause("field_code", Values({"NORTH", "SOUTH"}));
       return Own(r);
     },
     "SELECT COUNT (completion_key) FROM well_info WHERE field_code IN (?,?)"},
    {"earliest and latest date of a filter code", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CMinMaxDateRec(db, "");
       r->SetTableName("monthly_production");
       r->SetDateColumn("prod_date");
       r->SetKeyMode(1);
       r->m_strFilter = "field_code = ?";
       r->m_strFilterCodeParam = "NORTH";
       return Own(r);
     },
     "SELECT min(prod_date),max(prod_date) FROM monthly_production WHERE field_code = ?"},
    {"history rows", DatabaseRole::Permanent,
     [](CDatabase* db) {
       CStringArray columns = Values({"OIL", "GAS", "WATER"});
       auto* r = new CPIHistoryDataRec(&columns, db, "");
       r->SetTableName("monthly_production");
       r->SetDateColumn("prod_date");
       r->SetParamCount(1);
       r->m_strFilter = "completion_key = ?";
       r->m_strSort = "prod_date";
       return Own(r);
     },
     "SELECT prod_date,OIL,GAS,WATER FROM monthly_production WHERE completion_key = ? ORDER BY prod_date"},
    {"one curve of an identifier", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CLoneCurveRec(db, "");
       r->SetTableName("well_tests");
       r->SetXColumn("test_date");
       r->SetYColumn("TEST_REMARK");
       r->m_cCurveType = 'X';
       r->SetFieldCount(3);
       r->SetParamCount(1);
       r->m_strFilter = "TEST_REMARK IS NOT NULL AND completion_key = ?";
       r->m_strSort = "test_date";
       return Own(r);
     },
     "SELECT completion_key,test_date,TEST_REMARK FROM well_tests WHERE TEST_REMARK IS NOT NULL AND "
     "completion_key = ? ORDER BY test_date"},
    {"user-defined curve of an interval", DatabaseRole::DataPool,
     [](CDatabase* db) {
       auto* r = new CUserDefCrvDataRec(db, "");
       r->SetTableName("interval_userdef_curves");
       r->SetIntervalFlag(1);
       r->SetFieldCount(13);
       r->SetParamCount(3);
       r->m_strFilter = "completion_key = ? AND zone_code = ? AND curve_name = ?";
       return Own(r);
     },
     "SELECT completion_key,zone_code,curve_name,X_type,X_increment,X_min,X_max,Y_type,Y_increment,Y_min,Y_max,"
     "num_points,curve_data FROM interval_userdef_curves WHERE completion_key = ? AND zone_code = ? AND "
     "curve_name = ?"},
    {"user-defined curve headers", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CUserDefCrvRec(db, "");
       r->SetTableName("completion_userdef_curves");
       r->m_strFilter = "completion_key = ?";
       return Own(r);
     },
     "SELECT completion_key,curve_name,X_type,X_increment,X_min,X_max,Y_type,Y_increment,Y_min,Y_max FROM "
     "completion_userdef_curves WHERE completion_key = ?"},
    {"user-defined curve names with their keys", DatabaseRole::DataPool,
     [](CDatabase* db) {
       auto* r = new CDistinctUserCurvesRec(db, "");
       r->SetTableName("completion_userdef_curves");
       r->SetWithCompletionKey(1);
       r->m_strFilter = "completion_key = ?";
       return Own(r);
     },
     "select completion_key, curve_name from completion_userdef_curves WHERE completion_key = ?"},
    {"user-defined curve names of filter codes", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CDistinctUserCurvesRec(db, "");
       r->SetTableName("completion_userdef_curves");
       r->SetWithCompletionKey(0);
       r->m_strFilter = "(" + r->BuildInClause("field_code", Values({"NORTH"})) + ") ";
       return Own(r);
     },
     "select distinct curve_name from completion_userdef_curves WHERE (field_code IN (?)) "},
    {"identifiers that own a user-defined curve", DatabaseRole::DataPool,
     [](CDatabase* db) {
       auto* r = new CDistinctDBKeysUserCurvesRec(db, "");
       r->SetTableName("interval_userdef_curves");
       r->SetIntervalFlag(1);
       r->SetFieldCount(2);
       r->m_strFilter = "curve_name = ?";
       r->m_strSort = "completion_key ASC";
       return Own(r);
     },
     "SELECT DISTINCT completion_key,zone_code FROM interval_userdef_curves WHERE curve_name = ? "
     "ORDER BY completion_key ASC"},
    {"well locations of filter codes", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CWellLocationRec(db, "");
       r->SetTables("well_info", "well_location");
       r->m_strSort = "well_info.completion_key";
       r->m_strFilter = "(well_info.completion_key = well_location.completion_key) AND " +
                        r->BuildInClause("well_info.field_code", Values({"NORTH", "SOUTH"}));
       return Own(r);
     },
     "SELECT well_info.completion_key,well_type_code,local_well_type_code,well_status_code,surf_lat,surf_long,"
     "bh_lat,bh_long,surf_X,surf_Y,bh_X,bh_Y FROM well_info,well_location WHERE (well_info.completion_key = "
     "well_location.completion_key) AND well_info.field_code IN (?,?) ORDER BY well_info.completion_key"},
    {"well status codes in use", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CWellStatusRec(db, "");
       r->SetTableName("well_info");
       r->m_strFilter = r->BuildInClause("field_code", Values({"NORTH"}));
       r->m_strSort = "well_status_code";
       return Own(r);
     },
     "SELECT DISTINCT well_status_code FROM well_info WHERE field_code IN (?) ORDER BY well_status_code"},
    {"well type names", DatabaseRole::DataPool,
     [](CDatabase* db) {
       auto* r = new CWellTypeRec(db, "");
       r->SetTableName("well_type");
       r->SetFieldCount(2);
       r->SetParamCount(1);
       r->m_strFilter = "well_type_code = ?";
       r->m_strCodeParam = "OIL";
       return Own(r);
     },
     "SELECT well_type_code,well_type_name FROM well_type WHERE well_type_code = ?"},
    {"single values of an interval", DatabaseRole::DataPool,
     [](CDatabase* db) {
       auto* r = new CSingleValueRec(db, "");
       r->SetTableName("interval_userdef_snglvals");
       r->SetFieldCount(4);
       r->SetParamCount(2);
       r->m_strFilter = "completion_key = ? AND zone_code = ?";
       return Own(r);
     },
     "SELECT zone_code,completion_key,data_value_name,data_value FROM interval_userdef_snglvals WHERE "
     "completion_key = ? AND zone_code = ?"},
    {"annotation names of filter codes", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CSQLAnnotTextRec(db, "");
       r->SetTableName("annotation_text");
       r->m_strFilterColumn = "field_code";
       r->m_strFilterClause = r->BuildInClause("field_code", Values({"NORTH", "SOUTH"}));
       r->m_strSort = "annot_name ASC";
       return Own(r);
     },
     "SELECT distinct annot_name FROM annotation_text WHERE field_code IN (?,?) ORDER BY annot_name ASC"},
    {"well information with a cross-reference name", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CWellInfoRec(db, "");
       r->m_strFrom = "well_info,field_info";
       r->SetColumnName("well_info.field_code");
       r->m_strColumns[1] = "well_info.field_code";
       r->m_strColumns[2] = "field_name";
       r->m_nUseColumn[0] = r->m_nUseColumn[1] = 1;
       r->SetFieldCount(4);
       r->SetParamCount(1);
       r->m_strFilter = "completion_key = ? AND (well_info.field_code = field_info.field_code)";
       return Own(r);
     },
     "SELECT completion_key,well_info.field_code,well_info.field_code,field_name FROM well_info,field_info WHERE "
     "completion_key = ? AND (well_info.field_code = field_info.field_code)"},
    {"completions with their identifier columns", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CCompletionKeyIdentifierRec(db, "");
       r->SetTableName("well_info");
       r->m_strExtraColumns = "well_info.well_status_code, well_info.field_code, field_info.field_name";
       r->m_strFrom = "well_info, field_info";
       r->m_strKeyColumn = "field_code";
       r->m_KeyValues.Copy(Values({"NORTH", "SOUTH"}));
       r->m_strExtraCondition = "(well_info.field_code=field_info.field_code)";
       r->PrepareColumns(1);
       r->m_strSort = "well_info.completion_key ASC";
       return Own(r);
     },
     "SELECT well_info.completion_key, well_info.well_name, well_info.local_well_name,well_info.well_status_code, "
     "well_info.field_code, field_info.field_name FROM well_info, field_info WHERE well_info.field_code IN (?,?) "
     "AND (well_info.field_code=field_info.field_code) ORDER BY well_info.completion_key ASC"},
    {"cross-reference values with local names", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CXRefInfoRec(db, "");
       r->m_strValueColumn = "field_code";
       r->m_strNameColumn = "field_name";
       r->m_strLocalNameColumn = "local_field_name";
       r->m_strTable = "field_info";
       r->m_strKeyColumn = "field_code";
       r->m_KeyValues.Copy(Values({"NORTH"}));
       r->m_nUseLocalNames = 1;
       r->m_nHasKeyList = 1;
       return Own(r);
     },
     "SELECT DISTINCT field_code,field_name FROM field_info WHERE field_code IN (?) AND local_field_name IS NULL "
     "UNION SELECT DISTINCT field_code, local_field_name FROM field_info WHERE field_code IN (?) AND "
     "local_field_name IS NOT NULL ORDER BY field_name"},
    {"cross-reference values without a name column", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CXRefInfoRec(db, "");
       r->m_strValueColumn = "well_status_code";
       r->m_strTable = "well_info";
       r->SetFieldCount(1);
       return Own(r);
     },
     "SELECT DISTINCT well_status_code FROM well_info ORDER BY well_status_code"},
    {"well selection", DatabaseRole::Permanent,
     [](CDatabase* db) {
       auto* r = new CWellSelectionCriteriaRec(db, "");
       r->SetTableName("well_info");
       r->m_strFilter = "well_type_code = ? OR field_code = ?";
       r->m_CriteriaValues.Copy(Values({"OIL", "NORTH"}));
       return Own(r);
     },
     "SELECT completion_key FROM well_info WHERE well_type_code = ? OR field_code = ?"},
};

class RecordStatementsTest : public EngineTest {};

TEST_P(RecordStatementsTest, EachClassBuildsItsStatementAndTheStatementRuns) {
  for (const StatementCase& c : kCases) {
    CDatabase& db = c.role == DatabaseRole::DataPool ? DataPool() : Permanent();
    std::unique_ptr<CODBCRecordSet> rec;
    try {
      rec = c.make(&db);
      rec->Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
      EXPECT_EQ(rec->GetSQL(), c.golden) << c.name;
      EXPECT_TRUE(rec->IsOpened()) << c.name;
    } catch (CException* e) {
      ADD_FAILURE() << c.name << ": " << e->GetErrorMessage().GetString() << "\n"
                    << (rec ? rec->GetSQL().GetString() : "");
      e->Delete();
    }
  }
}

TEST_P(RecordStatementsTest, CrossReferenceStatementsFollowThePeriodicConfiguration) {
  PeriodicConfiguration config(&DataPool());
  ASSERT_EQ(config.infos.GetSize(), 13);
  struct Case {
    int interval;
    const char* golden;
  };
  const Case flags[] = {
      {0, "SELECT completion_key,BHP_flag,GAS_flag,GAS_INJ_flag,OIL_flag,TEST_REMARK_flag,WATER_flag,WATER_INJ_flag "
          "FROM completion_pidata_xref WHERE completion_key = ?"},
      {1, "SELECT completion_key,zone_code,ZONE_GAS_flag,ZONE_OIL_flag FROM interval_pidata_xref WHERE "
          "completion_key = ? AND zone_code = ?"},
  };
  for (const Case& c : flags) {
    CPIDataXRefRec rec(&config.flags, &config.infos, c.interval, &DataPool(), "");
    rec.SetTableName(c.interval ? "interval_pidata_xref" : "completion_pidata_xref");
    rec.m_strFilter = c.interval ? "completion_key = ? AND zone_code = ?" : "completion_key = ?";
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    EXPECT_EQ(rec.GetSQL(), c.golden);
  }
  CSumXRefRec sum(&config.flags, &config.infos, 1, &DataPool(), "");
  sum.SetTableName("interval_pidata_xref");
  sum.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  EXPECT_EQ(sum.GetSQL(), "SELECT MAX( ZONE_GAS_flag),MAX( ZONE_OIL_flag) FROM interval_pidata_xref");

  CPIXRefDBKeyRec keys(&Permanent(), "");
  keys.SetTableName("interval_pidata_xref");
  keys.SetIntervalFlag(1);
  keys.SetFieldCount(2);
  keys.SetFlagColumn("ZONE_GAS_flag");
  keys.m_strExtraCondition = keys.BuildInClause("field_code", Values({"NORTH"}));
  keys.m_strSort = "completion_key ASC";
  keys.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  EXPECT_EQ(keys.GetSQL(), "SELECT DISTINCT completion_key, zone_code FROM interval_pidata_xref WHERE ZONE_GAS_flag = 1 "
                           " AND field_code IN (?) ORDER BY completion_key ASC");

  CPIDataXRefOneCurveRec one("GAS", &DataPool(), "");
  one.SetTableName("completion_pidata_xref");
  one.m_strFilter = "completion_key = ?";
  one.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  EXPECT_EQ(one.GetSQL(), "SELECT completion_key,GAS_flag FROM completion_pidata_xref WHERE completion_key = ?");
}

VORN_ON_BOTH_DATABASES(RecordStatementsTest);

}  // namespace
