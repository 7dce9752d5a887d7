// The injection corpus through every query of the link that takes a name, key, zone or filter
// code: each finds nothing and changes nothing, values that cannot be sent are refused and
// reported, and the link answers as before afterwards.
#include <functional>
#include <memory>

#include "dataobjects/annotation.h"
#include "dataobjects/date_text_obj.h"
#include "dataobjects/pi_history.h"
#include "link/lookup_objects.h"
#include "odbc_testing/hostile_values.h"
#include "query_fixture.h"

namespace {

using vorn::odbc::testing::HostileValues;

class LinkInjectionTest : public LinkQueryTest {
 public:
  using LinkQueryTest::link_;

 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    ConnectLink();
  }
};

using Query = std::function<void(LinkInjectionTest& t, const CString& v)>;

// Each query with the value in every place it takes one; none may find anything.
const std::pair<const char*, Query> kQueries[] = {
    {"curve data",
     [](LinkInjectionTest& t, const CString& v) {
       CDBKeyID id(v, v, v, 0, 0), permanent(v, v, v, 1, 1);
       CCurveObj curve;
       EXPECT_NE(t.link_.GetCurveData(id, v, curve), 0);
       EXPECT_NE(t.link_.GetCurveData(permanent, "OIL", curve), 0);
       CDBKeyIDArray ids;
       ids.Add(new CDBKeyID(id));
       ids.Add(new CDBKeyID(permanent));
       CCurveObjectArray curves;
       EXPECT_NE(t.link_.GetCurveData(ids, v, curves, nullptr), 0);
       EXPECT_NE(t.link_.GetCurveData(ids, "OIL", curves, nullptr), 0);
       CStringArray names;
       names.Add(v);
       EXPECT_NE(t.link_.GetCurveData(id, names, curves, nullptr), 0);
     }},
    {"curve names and availability",
     [](LinkInjectionTest& t, const CString& v) {
       char x = 0, y = 0, type = 0;
       CString xIncrement, yIncrement;
       EXPECT_NE(t.link_.GetCurveInfo(v, 2, x, y, xIncrement, yIncrement), 0);
       EXPECT_FALSE(t.link_.IsCurveAvailable(v, 2, type));
       EXPECT_FALSE(t.link_.IsCurveAvailable(v, v, "OIL"));
       EXPECT_FALSE(t.link_.IsCurveAvailable("D1", "N/A", v));
       CDBKeyID id(v, v, v, 1, 0);
       CCurveNameArray names;
       t.link_.GetCurveNamesSelected(names, id, 2, 2);
       t.link_.GetDateTextNamesSelected(names, id, 2, 2);
       EXPECT_EQ(names.FindCurveName("OIL", 2), -1);
       CDBKeyIDArray ids;
       t.link_.GetDBKeyIDsForGivenCurve(ids, v, 2, 2);
       EXPECT_EQ(ids.GetSize(), 0);
       CDBKeyIDArray in, out;
       in.Add(new CDBKeyID(id));
       in.Add(new CDBKeyID(CDBKeyID("D1", "N/A", "D1", 0, 0)));
       t.link_.GetDBKeyIDsForGivenCurveAndDBKeyIDs(v, in, out);
       EXPECT_EQ(out.GetSize(), 0);
       EXPECT_EQ(t.link_.GetCurveType(v, 2), '*');
     }},
    {"annotations and date texts",
     [](LinkInjectionTest& t, const CString& v) {
       CDBKeyID id(v, v, v, 1, 0);
       CAnnotation annotation;
       EXPECT_NE(t.link_.GetAnnotationData(id, v, annotation), 0);
       EXPECT_FALSE(t.link_.IsAnnotationAvailable(v, v, v));
       CDBKeyIDArray ids;
       ids.Add(new CDBKeyID(id));
       CStringArray names;
       t.link_.GetAnnotationNamesSelected(names, ids, 2);
       EXPECT_EQ(names.GetSize(), 0);
       CDateTextObj text;
       EXPECT_NE(t.link_.GetDateTextData(id, v.GetString(), text, nullptr), 0);
       CDBKeyID d1("D1", "N/A", "D1", 0, 0);
       EXPECT_NE(t.link_.GetDateTextData(d1, v.GetString(), text, nullptr), 0);
     }},
    {"dates",
     [](LinkInjectionTest& t, const CString& v) {
       double first = 0, last = 0;
       EXPECT_NE(t.link_.GetMinMaxDate(v, first, last, 2), 0);
       CDBKeyIDArray ids;
       ids.Add(new CDBKeyID(CDBKeyID(v, v, v, 0, 1)));
       char letter = 'P';
       int kind = 0;
       EXPECT_NE(t.link_.GetMinMaxDate(ids, letter, first, last, kind, nullptr), 1);
     }},
    {"identifiers",
     [](LinkInjectionTest& t, const CString& v) {
       std::unique_ptr<CDBKeyID> made(t.link_.GetDBKeyIDFromIdentifier(v));
       if (made) {
         EXPECT_EQ(made->GetCompletionKey().Left(3), "XXX");
       }
       EXPECT_EQ(t.link_.GetDBKeyIDObj(v, v), nullptr);
       CString code = "unchanged";
       CDBKeyID id(v, v, v, 0, 1);
       t.link_.GetFilterCodeForDBKey(id, code);
       EXPECT_TRUE(code == "unchanged" || code.IsEmpty()) << code.GetString();
     }},
    {"wells",
     [](LinkInjectionTest& t, const CString& v) {
       CDBKeyID id(v, v, v, 0, 1);
       CString text;
       EXPECT_NE(t.link_.GetWellXRefInfoData(id, v, text), 0);
       CStringArray values, names, keys;
       EXPECT_NE(t.link_.GetWellXRefInfoData(v, values, names), 0);
       values.RemoveAll();
       values.Add(v);
       t.link_.GetWellSelectionSQL(keys, "well_status_code = ?", values, nullptr);
       EXPECT_EQ(keys.GetSize(), 0);
       t.link_.GetWellSelectionSQL(keys, v, CStringArray(), nullptr);
       EXPECT_EQ(keys.GetSize(), 0);
       CDBKeyIDArray ids;
       ids.Add(new CDBKeyID(id));
       CWellLocationArray locations;
       t.link_.GetSelectedWellLocations(ids, locations, nullptr);
       for (int i = 0; i < locations.GetSize(); ++i) EXPECT_NE(locations.GetAt(i)->GetSurfLat(), 51.5);
       CPIWellArray wells;
       CStringArray columns;
       for (const char* c : {"OIL", "GAS", "WATER", "WATER_INJ", "GAS_INJ"}) columns.Add(c);
       t.link_.GetPIWellHistoryData(ids, wells, columns, 0, nullptr);
     }},
    {"filter codes",
     [](LinkInjectionTest& t, const CString& v) {
       CStringArray codes;
       codes.Add(v);
       t.link_.SetFilterCodeList(codes);
       CStringArray found;
       t.link_.GetWellStatusCodes(found);
       t.link_.GetWellTypeCodes(found);
       EXPECT_EQ(found.GetSize(), 0);
       CWellStatusArray statuses;
       t.link_.GetWellStatusList(statuses);
       EXPECT_EQ(statuses.GetSize(), 0);
       CDBKeyIDArray ids;
       ids.Add(new CDBKeyID(CDBKeyID("P1", "N/A", "P1", 0, 1)));
       CWellLocationArray locations;
       t.link_.GetWellLocations(locations, ids, nullptr);
       for (int i = 0; i < locations.GetSize(); ++i) EXPECT_NE(locations.GetAt(i)->GetSurfLat(), 51.5);
       // The Data Pool's own curve, nothing of the permanent databases; a code that cannot be
       // sent is refused.
       double first = 0, last = 0;
       const int dates = t.link_.GetMinMaxDate("OIL", first, last, 0);
       if (vorn::odbc::testing::Sendable(v)) {
         EXPECT_EQ(dates, 0);
         EXPECT_EQ(last, MDYToJulian(3, 1, 2000));
       } else {
         EXPECT_EQ(dates, -10);
       }
     }},
};

TEST_P(LinkInjectionTest, EveryQueryFindsNothingAndChangesNothing) {
  const std::vector<Rows> before = Picture();
  CStringArray filters;
  link_.GetFilterCodeList(filters);
  for (const CString& value : HostileValues()) {
    for (const auto& [name, query] : kQueries) {
      SCOPED_TRACE(std::string(name) + ": " + value.Left(40).str());
      query(*this, value);
      link_.SetFilterCodeList(filters);
    }
  }
  EXPECT_EQ(Picture(), before);
  // Still connected and answering.
  ASSERT_TRUE(link_.IsConnected());
  CCurveObj curve;
  CDBKeyID p1 = Completion("P1", 1);
  EXPECT_EQ(link_.GetCurveData(p1, "OIL", curve), 0);
  EXPECT_EQ(Points(curve), (Rows{{"02/01/2000", "7"}}));
}

VORN_ON_BOTH_DATABASES(LinkInjectionTest);

}  // namespace
