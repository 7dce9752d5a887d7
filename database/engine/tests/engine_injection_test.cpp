// Hostile values through every engine operation that takes one: bound, never part of a
// statement. Reads find nothing and change nothing; writes store the value as it is, or refuse
// it whole; names that would go into a statement are refused.
#include <functional>

#include "dataobjects/annotation.h"
#include "dataobjects/date_text_obj.h"
#include "dataobjects/pi_history.h"
#include "engine_fixture.h"

namespace {

class EngineInjectionTest : public EngineLinkTest {
 public:
  // For the table of operations below.
  using EngineLinkTest::link_;
  using EngineLinkTest::Perm;
  using EngineLinkTest::Pool;

 protected:
  void SetUp() override {
    EngineLinkTest::SetUp();
    RunOnDataPool(
        "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 1, 1) + "', 1, 2, 3);"
        "INSERT INTO completion_pidata_xref (completion_key, OIL_flag) VALUES ('D1', 1);"
        "INSERT INTO annotation_text (completion_key, annot_name, annot_text) VALUES ('D1', 'Notes', 'kept')");
    RunOnPermanent(
        "INSERT INTO monthly_production (completion_key, prod_date, field_code, OIL) VALUES ('P1', '" +
        Stamp(2000, 1, 1) + "', 'NORTH', 1);"
        "INSERT INTO well_location (completion_key, surf_lat) VALUES ('P1', 51)");
  }
  std::vector<Rows> Picture() {
    std::vector<Rows> picture = DumpDataPool({"avail_curve_list", "perm_dbkeys", "datapool_dbkeys", "annotation_text",
                                              "completion_userdef_curves", "interval_userdef_curves",
                                              "completion_pidata_xref", "dp_monthly_production"});
    for (Rows& rows : DumpPermanent({"zeb_info", "well_info", "well_location", "monthly_production",
                                     "annotation_text", "completion_userdef_curves"})) {
      picture.push_back(rows);
    }
    return picture;
  }
};

using Operation = std::function<void(EngineInjectionTest& t, const CString& v)>;

// Each operation with the value in every place it takes one; the results must find nothing.
const std::pair<const char*, Operation> kReads[] = {
    {"annotations",
     [](EngineInjectionTest& t, const CString& v) {
       CDBKeyID id(v, v, v, 1, 0);
       CString name(v);
       CAnnotation a;
       EXPECT_EQ(t.Pool().GetAnnotationData(id, name, a), 0);
       EXPECT_FALSE(t.Pool().IsAnnotationAvailable("D1", "N/A", v));
       CDBKeyIDArray ids;
       ids.Add(new CDBKeyID(id));
       CStringArray names;
       t.Pool().GetAnnotationNamesSelected(names, ids, 0);
       EXPECT_EQ(names.GetSize(), 0);
     }},
    {"curves",
     [](EngineInjectionTest& t, const CString& v) {
       CDBKeyID id(v, v, v, 0, 0);
       for (char type : {'*', 'P', 'C', 'X'}) {
         CCurveName name(v, type, v, 0, 0);
         CCurveObj curve;
         EXPECT_EQ(t.Pool().GetCurveData(id, name, curve), 0) << type;
       }
       CCurveName oil("OIL", 'P', "", 0, 0);
       CCurveObj curve;
       EXPECT_EQ(t.Pool().GetCurveData(id, oil, curve), 0);
       CDBKeyIDArray ids;
       ids.Add(new CDBKeyID(id));
       CCurveObjectArray curves;
       int databaseNum = 0, processed = 0, remaining = 1, start = 0;
       EXPECT_EQ(t.Pool().GetCurveData(ids, oil, curves, databaseNum, processed, remaining, start, nullptr), 0);
       CCurveNameArray names;
       names.Add(new CCurveName("OIL", 'P', "", 0, 0));
       EXPECT_EQ(t.Pool().GetCurveData(id, names, curves, nullptr), 0);
       EXPECT_FALSE(t.Pool().IsCurveAvailable("D1", "N/A", v));
       EXPECT_FALSE(t.Pool().IsUserDefinedCurveName(v));
       CDateTextObj texts;
       CCurveName remark("TEST_REMARK", 'X', "", 0, 0);
       EXPECT_EQ(t.Pool().GetDateTextData(id, remark, texts, nullptr), 0);
       EXPECT_EQ(curves.GetSize(), 0);
     }},
    {"curve names",
     [](EngineInjectionTest& t, const CString& v) {
       CDBKeyIDArray ids;
       ids.Add(new CDBKeyID(v, v, v, 1, 0));
       CCurveNameArray names;
       t.Pool().GetCurveNamesSelected(ids, names, 1, 0);
       t.Pool().GetDateTextNamesSelected(ids, names, 1, 0);
       EXPECT_EQ(names.GetSize(), 0);
       CDBKeyIDArray found;
       t.Pool().GetDBKeyIDsForGivenCurve(found, v, 2);
       EXPECT_EQ(found.GetSize(), 0);
     }},
    {"dates and histories",
     [](EngineInjectionTest& t, const CString& v) {
       CStringArray codes;
       codes.Add(v);
       double earliest = DBL_MAX, latest = 0;
       EXPECT_FALSE(t.Perm().GetMinMaxDate("OIL", 0, earliest, latest, codes));
       EXPECT_FALSE(t.Perm().GetMinMaxDate(v, 0, earliest, latest, codes));
       CDBKeyIDArray ids;
       ids.Add(new CDBKeyID(v, v, v, 1, 1));
       int keyType = 1, databaseNum = 1, processed = 0, total = 1;
       char type = 'P';
       EXPECT_FALSE(t.Perm().GetMinMaxDate(ids, keyType, type, earliest, latest, databaseNum, processed, total, nullptr));
       CDBKeyIDArray wellIds;
       wellIds.Add(new CDBKeyID(v, v, v, 1, 0));
       CPIWellArray wells;
       auto* well = new CPIHistory;
       well->Set(v, v, v, new CPIDataArray);
       wells.Add(well);
       CStringArray names;
       for (const char* name : {"OIL", "GAS", "WATER", "WATER_INJ", "GAS_INJ"}) names.Add(name);
       t.Pool().GetPIWellHistoryData(wellIds, wells, names, 0, nullptr);
       EXPECT_EQ(well->GetDataArray()->GetSize(), 0);
       CCurveNameArray available;
       t.Perm().GetAvailableCurveNames(available, codes);
       EXPECT_EQ(available.GetSize(), 0);
     }},
    {"permanent database",
     [](EngineInjectionTest& t, const CString& v) {
       CDBKeyIDArray ids;
       ids.Add(new CDBKeyID(v, v, v, 0, 1));
       CStringArray codes;
       codes.Add(v);
       CWellLocationArray locations;
       t.Perm().GetWellLocations(locations, codes, ids, nullptr);
       t.Perm().GetSelectedWellLocations(locations, ids, codes, nullptr);
       EXPECT_EQ(locations.GetAt(1)->GetWellTypeCode(), "??");
       CString text, code;
       CDBKeyID id(v, v, v, 0, 1);
       EXPECT_EQ(t.Perm().GetWellXRefInfoData(id, v, text), -1);
       EXPECT_EQ(t.Perm().GetWellXRefInfoData(id, "Field", text), 0);
       EXPECT_EQ(text, ">>> UNKNOWN <<<");
       CStringArray values, names;
       EXPECT_EQ(t.Perm().GetWellXRefInfoData(v, values, names), -1);
       t.Perm().GetFilterCodeForDBKey(id, code);
       EXPECT_EQ(code, "");
       CStringArray keys;
       t.Perm().GetWellSelectionSQL(keys, "field_code = ? OR well_name = ?", codes, nullptr);
       EXPECT_EQ(keys.GetSize(), 0);
       t.link_.SetFilterCodeList(codes);
       CStringArray statuses;
       t.Perm().GetWellStatusCodes(statuses);
       CStringArray annotationNames;
       t.Perm().GetAllAnnotationNames(annotationNames, 0);
       EXPECT_EQ(statuses.GetSize() + annotationNames.GetSize(), 0);
     }},
};

TEST_P(EngineInjectionTest, HostileValuesFindNothingAndChangeNothing) {
  link_.LoadDescriptions();
  const std::vector<Rows> before = Picture();
  for (const auto& [what, read] : kReads) {
    for (const CString& value : HostileValues()) {
      SCOPED_TRACE(std::string(what) + ": " + value.Left(40).str());
      try {
        read(*this, value);
      } catch (CDBException* e) {
        // Text the layer cannot send, or a name that cannot go into a statement, is refused.
        const CString state = e->m_strSQLState;
        e->Delete();
        EXPECT_TRUE(state == "22021" || state == "22001" || state == "42602" || state == "42000") << state.str();
        EXPECT_TRUE(!Sendable(value) || value.GetLength() > 255 || state == "42602" || state == "42000");
      }
    }
  }
  EXPECT_TRUE(before == Picture());
}

TEST_P(EngineInjectionTest, HostileValuesAreWrittenAsTheyAreOrRefusedWhole) {
  for (const CString& value : HostileValues()) {
    const std::string shown = value.Left(40).str();
    SCOPED_TRACE(shown);
    const std::vector<Rows> before = Picture();
    const CDBKeyID id(value, value, value, 1, 0);
    CAnnotation annotation;
    annotation.SetCompletionKey(value);
    annotation.SetZoneCode(value);
    annotation.SetDBKeyType(1);
    annotation.SetName(value);
    auto* text = new CText;
    text->SetText(value);
    annotation.Add(text);
    CCurveObjectArray curves;
    curves.Add(new CCurveObj(MonthlyCurve(value.GetString(), id, {{Day(2000, 1, 1), 7}})));
    curves[0]->SetName(value);
    messages_.Clear();
    const bool fits = Sendable(value) && value.GetLength() <= 255;
    int annotationResult = -1, curveResult = -1;
    try {
      annotationResult = Pool().WriteAnnotation(annotation, FALSE);
    } catch (CDBException* e) {
      EXPECT_EQ(e->m_strSQLState, Sendable(value) ? "22001" : "22021");
      e->Delete();
    }
    try {
      curveResult = Pool().WriteUserDefinedDataToDatabase(curves, nullptr);
    } catch (CDBException* e) {
      e->Delete();
    }
    if (!fits) {
      EXPECT_EQ(annotationResult, -1);
      EXPECT_NE(curveResult, 1);
      EXPECT_TRUE(before == Picture()) << "a refused value changes nothing";
      continue;
    }
    EXPECT_EQ(annotationResult, 1);
    EXPECT_EQ(curveResult, 1);
    CDBKeyID readId(id);
    CString name(value);
    CAnnotation back;
    ASSERT_EQ(Pool().GetAnnotationData(readId, name, back), 1);
    EXPECT_EQ(back.GetAt(0)->GetText(), value);
    CCurveName curveName(value, '*', "", 1, 0);
    CCurveObj curve;
    ASSERT_EQ(Pool().GetCurveData(readId, curveName, curve), 1);
    EXPECT_EQ(curve.GetName(), value);
    const std::string v = value.str();
    EXPECT_EQ(QueryDataPool("SELECT completion_key, zone_code, curve_name FROM interval_userdef_curves"),
              (Rows{{v, v, v}}));
    RunOnDataPool("DELETE FROM interval_userdef_curves; DELETE FROM annotation_text WHERE annot_name <> 'Notes'");
  }
  EXPECT_EQ(QueryDataPool("SELECT annot_text FROM annotation_text"), (Rows{{"kept"}}));
}

VORN_ON_BOTH_DATABASES(EngineInjectionTest);

}  // namespace
