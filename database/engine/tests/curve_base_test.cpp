// Point lists, date gaps, and one curve of an identifier read from and merged into dated rows.
#include <cfloat>

#include "dataobjects/curve_obj.h"
#include "dataobjects/date_text_obj.h"
#include "dates/date.h"
#include "engine/lone_curve_rec.h"
#include "engine_test_support.h"

namespace {

const double kJan2000 = MDYToJulian(1, 1, 2000);
const double kFeb2000 = MDYToJulian(2, 1, 2000);
const double kMar2000 = MDYToJulian(3, 1, 2000);
const double kApr2000 = MDYToJulian(4, 1, 2000);

TEST(PointLists, GrowInBlocksOf2000AndMarkNullValues) {
  CLoneCurveRec rec(nullptr, "");
  CURVEPOINT* list = nullptr;
  int count = 0;
  CURVEPOINT* firstBlock = nullptr;
  for (int i = 0; i < 2001; ++i) {
    double x = i, y = i == 5 ? AFX_RFX_DOUBLE_PSEUDO_NULL : i * 2.0;
    rec.AddPoint(&x, &y, &list, &count);
    if (i == 0) firstBlock = list;
    if (i == 1999) {
      EXPECT_EQ(list, firstBlock) << "2000 points fit the first list";
    }
  }
  EXPECT_NE(list, firstBlock) << "the 2001st point moves the list";
  EXPECT_EQ(count, 2001);
  EXPECT_EQ(list[5].y, DBL_MIN);
  EXPECT_EQ(list[1999].y, 3998);
  EXPECT_EQ(list[2000].x, 2000);
  EXPECT_EQ(list[2000].flag, 1);
  delete[] list;
}

TEST(PointLists, LeadingNullRowsAddNothingAndMonthlyGapsGetZeros) {
  CLoneCurveRec rec(nullptr, "");
  CURVEPOINT* list = nullptr;
  int count = 0;
  double previous = -1;
  double x = kJan2000, y = AFX_RFX_DOUBLE_PSEUDO_NULL;
  rec.AddPointWithFill(&list, &x, &y, &count, &previous, 'J', "MONTH");
  EXPECT_EQ(list, nullptr);
  y = 7;
  rec.AddPointWithFill(&list, &x, &y, &count, &previous, 'J', "MONTH");
  previous = x;
  x = kApr2000, y = 9;
  rec.AddPointWithFill(&list, &x, &y, &count, &previous, 'J', "MONTH");
  ASSERT_EQ(count, 4);
  EXPECT_EQ(list[1].x, kFeb2000);
  EXPECT_EQ(list[1].y, 0);
  EXPECT_EQ(list[2].x, kMar2000);
  EXPECT_EQ(list[3].y, 9);
  delete[] list;

  EXPECT_EQ(rec.NextFillDate(kApr2000, kJan2000, "WEEK"), -1) << "only months and days are filled";
  EXPECT_EQ(rec.NextFillDate(kApr2000, -1, "MONTH"), -1);
  EXPECT_EQ(rec.NextFillDate(kFeb2000, kJan2000, "MONTH"), -1) << "the next month is no gap";
  EXPECT_EQ(rec.NextFillDate(kJan2000 + 3, kJan2000, "DAY"), kJan2000 + 1);
}

class LoneCurveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RunOnPermanent(
        "INSERT INTO monthly_production (completion_key, prod_date, OIL, GAS) VALUES "
        "('W1', '2000-01-15 00:00:00.000', 100, 50);"
        "INSERT INTO monthly_production (completion_key, prod_date, OIL, GAS) VALUES "
        "('W1', '2000-04-03 00:00:00.000', 130, NULL);"
        "INSERT INTO monthly_production (completion_key, prod_date, OIL, GAS) VALUES "
        "('W2', '2000-02-01 00:00:00.000', 7, 8);"
        "INSERT INTO well_tests (completion_key, test_date, BHP, TEST_REMARK) VALUES "
        "('W1', '2000-02-10 00:00:00.000', 3000, 'first test');"
        "INSERT INTO well_tests (completion_key, test_date, BHP, TEST_REMARK) VALUES "
        "('W1', '2000-03-20 00:00:00.000', 2900, 'second test')");
  }
  std::unique_ptr<CLoneCurveRec> Open(const char* table, const char* date, const char* column, char type,
                                      const char* key, UINT options = CRecordset::readOnly) {
    auto rec = std::make_unique<CLoneCurveRec>(&Permanent(), "");
    rec->SetTableName(table);
    rec->SetXColumn(date);
    rec->SetYColumn(column);
    rec->m_cCurveType = type;
    rec->SetFieldCount(3);
    rec->SetParamCount(1);
    rec->m_strFilter = "completion_key = ?";
    rec->SetCompletionKeyParam(key);
    rec->m_strSort = date;
    rec->Open(CRecordset::snapshot, nullptr, options);
    return rec;
  }
};

TEST_P(LoneCurveTest, MonthlyCurvesStartEachMonthAndFillTheirGaps) {
  auto rec = Open("monthly_production", "prod_date", "OIL", 'P', "W1");
  CCurveName oil("OIL", 'P', "Oil", 0, 1);
  CCurveObj curve;
  CDBKeyID id("W1", "N/A", "Well 1", 0, 1);
  rec->ReadCurve(&id, &oil, &curve, 'J', 'N', "MONTH", "N/A");
  ASSERT_EQ(curve.GetNumPoints(), 4);
  const double expected[][2] = {{kJan2000, 100}, {kFeb2000, 0}, {kMar2000, 0}, {kApr2000, 130}};
  for (int i = 0; i < 4; ++i) {
    double x = 0, y = 0;
    curve.GetCurveData(i, &x, &y);
    EXPECT_EQ(x, expected[i][0]) << i;
    EXPECT_EQ(y, expected[i][1]) << i;
  }
  EXPECT_EQ(curve.GetXType(), 'J');
  EXPECT_EQ(curve.GetXIncrementText(), "MONTH");
  EXPECT_EQ(curve.GetIdentifier(), "Well 1");

  // A null value in the middle is a point without a value.
  auto gas = Open("monthly_production", "prod_date", "GAS", 'P', "W1");
  CCurveName gasName("GAS", 'P', "Gas", 0, 1);
  CCurveObj gasCurve;
  gas->ReadCurve(&id, &gasName, &gasCurve, 'J', 'N', "WEEK", "N/A");
  ASSERT_EQ(gasCurve.GetNumPoints(), 2);
  double x = 0, y = 0;
  gasCurve.GetCurveData(1, &x, &y);
  EXPECT_EQ(y, DBL_MIN);
}

TEST_P(LoneCurveTest, TextCurvesAndCurvesOfSeveralIdentifiers) {
  auto rec = Open("well_tests", "test_date", "TEST_REMARK", 'X', "W1");
  CCurveName remark("TEST_REMARK", 'X', "Remark", 0, 1);
  CDateTextObj texts;
  CDBKeyID id("W1", "N/A", "Well 1", 0, 1);
  EXPECT_TRUE(rec->ReadDateTextCurve(&id, &remark, &texts, 'J', "N/A"));
  ASSERT_EQ(texts.GetCount(), 2);
  EXPECT_EQ(texts.GetText(1), "second test");
  EXPECT_EQ(texts.GetDate(0), MDYToJulian(2, 10, 2000));

  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID("W1", "N/A", "Well 1", 0, 1));
  ids.Add(new CDBKeyID("W2", "N/A", "Well 2", 0, 1));
  ids.Add(new CDBKeyID("W3", "N/A", "Well 3", 0, 2));
  auto oil = Open("monthly_production", "prod_date", "OIL", 'P', "W1");
  CCurveName name("OIL", 'P', "Oil", 0, 1);
  CCurveObjectArray curves;
  int database = 1, processed = 0, index = 0;
  CRecordingStatusBox box;
  EXPECT_TRUE(oil->ReadCurves(ids, &name, &curves, &database, &processed, &index, 0, &box));
  ASSERT_EQ(curves.GetSize(), 2);
  EXPECT_EQ(curves[1]->GetCompletionKey(), "W2");
  EXPECT_EQ(processed, 2);
  ASSERT_EQ(ids.GetSize(), 1) << "the identifiers read leave the list";
  EXPECT_EQ(ids[0]->GetCompletionKey(), "W3");
  ASSERT_FALSE(box.lines.empty());
  EXPECT_EQ(box.lines.back().second, "Processed 2 records out of 3.");
}

TEST_P(LoneCurveTest, WritingMergesPointsIntoTheDatedRows) {
  auto rec = Open("monthly_production", "prod_date", "OIL", 'P', "W1", CRecordset::none);
  CCurveObj curve;
  auto* points = new CURVEPOINT[4]{{1, kJan2000 + 14, 111}, {1, kMar2000, 333}, {1, kApr2000 + 2, DBL_MIN},
                                   {1, MDYToJulian(5, 1, 2000), 555}};
  curve.SetCurvePtr(4, points);
  curve.SetName("OIL");
  curve.SetCompletionKey("W1");
  CRecordingStatusBox box;
  rec->WriteCurve(&curve, &box);
  EXPECT_EQ(QueryPermanent("SELECT prod_date, OIL, GAS FROM monthly_production WHERE completion_key = 'W1' "
                           "ORDER BY prod_date"),
            (Rows{{"2000-01-15 00:00:00", "111", "50"},
                  {"2000-03-01 00:00:00", "333", "<null>"},
                  {"2000-04-03 00:00:00", "<null>", "<null>"},
                  {"2000-05-01 00:00:00", "555", "<null>"}}))
      << "the first row keeps its date, the April row loses its value, March and May are new";
  ASSERT_EQ(box.lines.size(), 1u);
  EXPECT_EQ(box.lines[0].second, "Updated 1 Points for OIL");

  // A point that repeats a date is skipped, and shown; the points after it are written.
  auto again = Open("monthly_production", "prod_date", "OIL", 'P', "W2", CRecordset::none);
  CCurveObj repeated;
  repeated.SetCurvePtr(3, new CURVEPOINT[3]{{1, kFeb2000, 1}, {1, kFeb2000, 2}, {1, kMar2000, 3}});
  repeated.SetName("OIL");
  repeated.SetCompletionKey("W2");
  CRecordingStatusBox skipped;
  EXPECT_TRUE(again->WriteCurve(&repeated, &skipped));
  EXPECT_EQ(again->m_nSkippedPoints, 1);
  EXPECT_EQ(QueryPermanent("SELECT OIL FROM monthly_production WHERE completion_key = 'W2' ORDER BY prod_date"),
            (Rows{{"1"}, {"3"}}));
  ASSERT_EQ(skipped.lines.size(), 2u);
  EXPECT_EQ(skipped.lines[1].second, "Skipped point 2 of OIL: its date does not follow the one before");

  // Deleting keeps the rows and takes their values.
  auto remove = Open("monthly_production", "prod_date", "OIL", 'P', "W1", CRecordset::none);
  remove->DeleteCurves(nullptr);
  EXPECT_EQ(QueryPermanent("SELECT count(*), count(OIL) FROM monthly_production WHERE completion_key = 'W1'"),
            (Rows{{"4", "0"}}));
}

TEST_P(LoneCurveTest, NumberAxesAndOnePointIntoARowWithoutDate) {
  RunOnPermanent(
      "CREATE TABLE xy_curve (completion_key VARCHAR(255) NOT NULL, X_value DOUBLE PRECISION, Y DOUBLE PRECISION, "
      "d TIMESTAMP);"
      "INSERT INTO xy_curve VALUES ('W1', 0.5, 10, NULL);"
      "INSERT INTO xy_curve VALUES ('W1', 1.5, 20, NULL)");
  auto rec = Open("xy_curve", "X_value", "Y", '*', "W1");
  CCurveName name("XY", '*', "User", 0, 1);
  CCurveObj curve;
  rec->ReadCurve(nullptr, &name, &curve, 'N', 'N', "N/A", "N/A");
  ASSERT_EQ(curve.GetNumPoints(), 2);
  double x = 0, y = 0;
  curve.GetCurveData(1, &x, &y);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(y, 20);

  RunOnPermanent("DELETE FROM xy_curve; INSERT INTO xy_curve VALUES ('W1', 7, 1, NULL)");
  CLoneCurveRec dated(&Permanent(), "");
  dated.SetTableName("xy_curve");
  dated.SetXColumn("d");
  dated.SetYColumn("Y");
  dated.SetFieldCount(3);
  dated.SetParamCount(1);
  dated.m_strFilter = "completion_key = ?";
  dated.SetCompletionKeyParam("W1");
  dated.Open(CRecordset::snapshot);
  // The row's key is its date: without one the row is found by its other values.
  CCurveObj one;
  one.SetCurvePtr(1, new CURVEPOINT[1]{{1, kJan2000, 42}});
  one.SetCompletionKey("W1");
  dated.WriteCurve(&one, nullptr);
  EXPECT_EQ(QueryPermanent("SELECT d, Y FROM xy_curve"), (Rows{{"2000-01-01 00:00:00", "42"}}));
}

VORN_ON_BOTH_DATABASES(LoneCurveTest);

}  // namespace
