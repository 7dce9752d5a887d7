// Hostile values through every record class that takes one: bound, never part of a statement,
// so the tables keep every row but the one intended. Names that go into statements are checked.
#include <functional>

#include "dataobjects/annotation.h"
#include "dataobjects/curve_obj.h"
#include "engine/annot_text_rec.h"
#include "engine/config_records.h"
#include "engine/count_records.h"
#include "engine/curve_avail.h"
#include "engine/key_records.h"
#include "engine/lone_curve_rec.h"
#include "engine/periodic_table_info.h"
#include "engine/pi_xref_records.h"
#include "engine/single_value_records.h"
#include "engine/sql_names.h"
#include "engine/userdef_curve_records.h"
#include "engine/well_info_records.h"
#include "engine/well_records.h"
#include "engine_test_support.h"
#include "odbc/sql_text.h"

namespace {

CStringArray One(const CString& value) {
  CStringArray array;
  array.Add(value);
  return array;
}

class InjectionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RunOnPermanent(
        "INSERT INTO well_info VALUES ('A1', 'NORTH', 'Alder 1', NULL, 'PR', 'OIL', NULL);"
        "INSERT INTO well_location (completion_key, surf_lat) VALUES ('A1', 51);"
        "INSERT INTO monthly_production (completion_key, prod_date, OIL) VALUES ('A1', '2000-01-01 00:00:00.000', 1);"
        "INSERT INTO interval_info VALUES ('A1', 'Z1', 'NORTH');"
        "INSERT INTO annotation_text (completion_key, annot_name, annot_text) VALUES ('A1', 'Notes', 'kept')");
    RunOnDataPool(
        "INSERT INTO datapool_dbkeys VALUES ('A1', 'N/A', 'Alder 1', 0);"
        "INSERT INTO completion_userdef_snglvals VALUES ('A1', 'area', 5);"
        "INSERT INTO completion_pidata_xref (completion_key, OIL_flag) VALUES ('A1', 1)");
  }
  // Every table of both databases.
  std::vector<Rows> Picture() {
    std::vector<Rows> picture = DumpDataPool(
        {"zeb_info", "avail_curve_list", "periodic_table_info", "well_identifier_info", "connect_info", "perm_dbkeys",
         "datapool_dbkeys", "well_status", "well_type", "annotation_text", "completion_userdef_curves",
         "completion_userdef_snglvals", "completion_pidata_xref"});
    for (Rows& rows : DumpPermanent({"zeb_info", "well_info", "well_location", "interval_info", "monthly_production",
                                     "annotation_text", "completion_userdef_curves"})) {
      picture.push_back(rows);
    }
    return picture;
  }
};

using ReadCase = std::function<int(CDatabase& pool, CDatabase& permanent, const CString& value)>;

template <class Rec>
int CountRows(Rec& rec) {
  int n = 0;
  for (; !rec.IsEOF(); rec.MoveNext()) ++n;
  return n;
}

const std::pair<const char*, ReadCase> kReads[] = {
    {"configuration entry",
     [](CDatabase& pool, CDatabase&, const CString& v) {
       CZEBInfoRec r(&pool, "");
       r.m_strSQL = "zeb_info";
       r.m_strFilter = "info_id = ?";
       r.SetParamCount(1);
       r.m_strInfoIdParam = v;
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"permanent identifiers",
     [](CDatabase& pool, CDatabase&, const CString& v) {
       CDBKeyIDRec r(&pool, "");
       r.m_strFilter = "completion_key = ?";
       r.m_strCompletionKeyParam = v;
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"Data Pool identifiers of an interval",
     [](CDatabase& pool, CDatabase&, const CString& v) {
       CDataPoolDBKeyRec r(&pool, "");
       r.m_strFilter = "completion_key = ? AND zone_code = ?";
       r.SetParamCount(2);
       r.m_strCompletionKeyParam = "A1";
       r.m_strZoneCodeParam = v;
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"user-defined curve",
     [](CDatabase& pool, CDatabase&, const CString& v) {
       CUserDefCrvDataRec r(&pool, "");
       r.SetTableName("completion_userdef_curves");
       r.m_strFilter = "completion_key = ? AND curve_name = ?";
       r.SetParamCount(2);
       r.SetCompletionKeyParam("A1");
       r.SetCurveNameParam(v);
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"annotation texts",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CAnnotTextRec r(&permanent, "");
       r.OpenForKey(v, v, v, "annotation_text", 1);
       return CountRows(r);
     }},
    {"earliest and latest dates",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CMinMaxDateRec r(&permanent, "");
       r.SetTableName("monthly_production");
       r.SetDateColumn("prod_date");
       r.m_strFilter = "completion_key = ?";
       r.SetCompletionKeyParam(v);
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return r.GetMinDate().IsNull() ? 0 : 1;
     }},
    {"one curve",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CLoneCurveRec r(&permanent, "");
       r.SetTableName("monthly_production");
       r.SetXColumn("prod_date");
       r.SetYColumn("OIL");
       r.SetFieldCount(3);
       r.SetParamCount(1);
       r.m_strFilter = "completion_key = ?";
       r.SetCompletionKeyParam(v);
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"cross-reference flags",
     [](CDatabase& pool, CDatabase&, const CString& v) {
       CPIDataXRefOneCurveRec r("OIL", &pool, "");
       r.SetTableName("completion_pidata_xref");
       r.m_strFilter = "completion_key = ?";
       r.SetCompletionKeyParam(v);
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"identifiers owning a curve",
     [](CDatabase& pool, CDatabase&, const CString& v) {
       CDistinctDBKeysUserCurvesRec r(&pool, "");
       r.SetTableName("completion_userdef_curves");
       r.m_strFilter = "curve_name = ?";
       r.m_strCurveNameParam = v;
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"well location of a key",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CWellLocationRec r(&permanent, "");
       r.SetTables("well_info", "well_location");
       r.m_strFilter = "(well_info.completion_key = well_location.completion_key) AND well_info.completion_key = ?";
       r.SetParamCount(1);
       r.SetCompletionKeyParam(v);
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"well locations of filter codes",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CWellLocationRec r(&permanent, "");
       r.SetTables("well_info", "well_location");
       r.m_strFilter = "(well_info.completion_key = well_location.completion_key) AND " +
                       r.BuildInClause("well_info.field_code", One(v));
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"status name",
     [](CDatabase& pool, CDatabase&, const CString& v) {
       CWellStatusRec r(&pool, "");
       r.SetTableName("well_status");
       r.SetFieldCount(2);
       r.SetParamCount(1);
       r.m_strFilter = "well_status_code = ?";
       r.m_strCodeParam = v;
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"single values",
     [](CDatabase& pool, CDatabase&, const CString& v) {
       CSingleValueRec r(&pool, "");
       r.SetTableName("completion_userdef_snglvals");
       r.m_strFilter = "completion_key = ?";
       r.m_strKeyParam = v;
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"annotation names of filter codes",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CSQLAnnotTextRec r(&permanent, "");
       r.SetTableName("annotation_text");
       r.m_strFilterColumn = "field_code";
       r.m_strFilterClause = r.BuildInClause("field_code", One(v));
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"count in a list",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CCountRec r(&permanent, "");
       const CString table = "well_info", column = "completion_key";
       return static_cast<int>(r.CountInList(&table, &column, "field_code", One(v)));
     }},
    {"intervals of filter codes",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CIntervalInfoRec r(&permanent, "");
       r.SetTableName("interval_info");
       r.m_strColumnName = "field_code";
       r.m_Values.Copy(One(v));
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"completion identifiers",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CCompletionKeyIdentifierRec r(&permanent, "");
       r.SetTableName("well_info");
       r.m_strFrom = "well_info";
       r.m_strKeyColumn = "field_code";
       r.m_KeyValues.Copy(One(v));
       r.PrepareColumns(0);
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"cross-reference values",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CXRefInfoRec r(&permanent, "");
       r.m_strValueColumn = "well_name";
       r.m_strNameColumn = "local_well_name";
       r.m_strTable = "well_info";
       r.m_strKeyColumn = "field_code";
       r.m_KeyValues.Copy(One(v));
       r.m_nHasKeyList = 1;
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"well information",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CWellInfoRec r(&permanent, "");
       r.m_strFrom = "well_info";
       r.SetColumnName("field_code");
       r.SetParamCount(1);
       r.m_strFilter = "completion_key = ?";
       r.SetCompletionKeyParam(v);
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
    {"well selection",
     [](CDatabase&, CDatabase& permanent, const CString& v) {
       CWellSelectionCriteriaRec r(&permanent, "");
       r.SetTableName("well_info");
       r.m_strFilter = "well_name = ? OR well_type_code = ?";
       r.m_CriteriaValues.Copy(One(v));
       r.m_CriteriaValues.Add(v);
       r.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
       return CountRows(r);
     }},
};

TEST_P(InjectionTest, HostileValuesFindNothingAndChangeNothing) {
  const std::vector<Rows> before = Picture();
  for (const auto& [name, read] : kReads) {
    for (const CString& value : HostileValues()) {
      const std::string shown = value.Left(40).str();
      if (Sendable(value)) {
        try {
          EXPECT_EQ(read(DataPool(), Permanent(), value), 0) << name << ": " << shown;
        } catch (CException* e) {
          ADD_FAILURE() << name << ": " << shown << ": " << e->GetErrorMessage().GetString();
          e->Delete();
        }
      } else {
        ExpectDBError("22021", [&] { read(DataPool(), Permanent(), value); });
      }
    }
  }
  EXPECT_TRUE(before == Picture());
}

TEST_P(InjectionTest, HostileValuesAreStoredAsTheyAreOrRefusedWhole) {
  for (const CString& value : HostileValues()) {
    const std::string shown = value.Left(40).str();
    const bool fits = Sendable(value) && value.GetLength() <= 255;
    const std::vector<Rows> before = Picture();
    messages_.Clear();

    CAnnotation annotation;
    annotation.SetCompletionKey(value);
    annotation.SetZoneCode("N/A");
    annotation.SetName(value);
    auto* text = new CText;
    text->SetText(value);
    text->SetSubsection(value);
    annotation.Add(text);
    CAnnotTextRec annotations(&DataPool(), "");
    annotations.SetTableName("annotation_text");
    annotations.Open(CRecordset::snapshot, nullptr, CRecordset::appendOnly);

    CCurveNameArray names;
    names.Add(new CCurveName(value, '*', value, 0, 0));
    CCurveAvail catalogue(&DataPool(), "");
    catalogue.Open(CRecordset::snapshot);

    CCurveObj curve;
    curve.SetName(value);
    curve.SetCompletionKey(value);
    CUserDefCrvDataRec curves(&DataPool(), "");
    curves.SetTableName("completion_userdef_curves");
    curves.m_strFilter = "completion_key = ? AND curve_name = ?";
    curves.SetParamCount(2);
    curves.SetCompletionKeyParam("none");
    curves.SetCurveNameParam("none");
    curves.Open(CRecordset::snapshot);

    if (fits) {
      EXPECT_TRUE(annotations.WriteAnnotation(&annotation)) << shown;
      EXPECT_EQ(catalogue.WriteCurveNames(names), 0) << shown;
      curves.WriteCurve(&curve, nullptr);
      EXPECT_TRUE(messages_.Messages().empty()) << shown << ": " << messages_.LastText().GetString();
      const std::string v = value.str();
      EXPECT_EQ(QueryDataPool("SELECT annot_text, annot_subsection, annot_name FROM annotation_text"),
                (Rows{{v, v, v}}));
      EXPECT_EQ(QueryDataPool("SELECT curve_name, curve_description FROM avail_curve_list"), (Rows{{v, v}}));
      EXPECT_EQ(QueryDataPool("SELECT completion_key, curve_name FROM completion_userdef_curves"), (Rows{{v, v}}));
      RunOnDataPool("DELETE FROM annotation_text; DELETE FROM avail_curve_list; DELETE FROM completion_userdef_curves");
    } else {
      ExpectDBError(Sendable(value) ? "22001" : "22021", [&] { annotations.WriteAnnotation(&annotation); });
      EXPECT_EQ(catalogue.WriteCurveNames(names), -2) << shown;
      curves.WriteCurve(&curve, nullptr);
      EXPECT_EQ(messages_.Messages().size(), 2u) << shown << ": both refusals are reported";
    }
    EXPECT_TRUE(before == Picture()) << shown;
  }
}

TEST_P(InjectionTest, NamesThatAreNotPlainSqlNamesAreRefused) {
  const std::pair<const char*, std::function<void()>> refusals[] = {
      {"table", [&] { CZoneCodeRec(&DataPool(), "").SetTableName("well_info; DROP TABLE zeb_info"); }},
      {"table with a space", [&] { CZoneCodeRec(&DataPool(), "").SetTableName("well info"); }},
      {"date column", [&] { CLoneCurveRec(&DataPool(), "").SetXColumn("prod_date'"); }},
      {"value column", [&] { CLoneCurveRec(&DataPool(), "").SetYColumn("OIL OR 1=1"); }},
      {"curve of a flag", [&] { CPIDataXRefOneCurveRec("O'Brien", &DataPool(), ""); }},
      {"filter column", [&] { CAnnotTextRec(&DataPool(), "").SetFilterColumn("field code", "x"); }},
      {"count column", [&] { CCountRec(&DataPool(), "").SetCountColumn("count(*)"); }},
      {"IN list column", [&] { CCountRec(&DataPool(), "").BuildInClause("a b", One("x")); }},
      {"location tables", [&] { CWellLocationRec(&DataPool(), "").SetTables("well_info", "x;y"); }},
      {"three-part name", [&] { CUserDefCrvDataRec(&DataPool(), "").SetFilterColumn("a.b.c", "x"); }},
      {"history column",
       [&] {
         CStringArray columns = One("OIL;");
         CPIHistoryDataRec(&columns, &DataPool(), "");
       }},
      {"filter table column",
       [&] { CFilterInfoRec(&DataPool(), "").SetTableColumns("field_info", "field_code", "name'", "local"); }},
      {"periodic table of the configuration",
       [&] {
         RunOnDataPool(
             "INSERT INTO periodic_table_info VALUES ('BAD', 'prod_date', 'monthly production', 'prod_date', "
             "'dp_monthly_production', 'P', 'completion_key', NULL, 'x')");
         CPeriodicTableInfoRec rec(&DataPool(), "");
         rec.m_strFilter = "data_col_name = 'BAD'";
         rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
         CPeriodicTableInfo info(rec);
       }},
  };
  for (const auto& [what, refuse] : refusals) {
    SCOPED_TRACE(what);
    ExpectDBError("42602", refuse);
  }
  EXPECT_TRUE(IsSQLName("well_info.completion_key"));
  EXPECT_TRUE(IsConfiguredTableName("datapool:well_status"));
  EXPECT_FALSE(IsConfiguredTableName("datapool:well status"));
  EXPECT_FALSE(IsSQLName("1st_table"));
  EXPECT_FALSE(IsSQLName(""));
}

VORN_ON_BOTH_DATABASES(InjectionTest);

}  // namespace
