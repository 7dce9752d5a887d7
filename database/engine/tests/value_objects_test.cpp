// The record-set base and the value objects the records exchange.
#include "dates/date.h"
#include "engine/curve_name.h"
#include "engine/date_time.h"
#include "engine/db_key_id.h"
#include "engine/key_records.h"
#include "engine_test_support.h"

namespace {

TEST(RecordSetBase, ConnectStringDefaultsAndInClauses) {
  CZoneCodeRec alone(nullptr, "");
  EXPECT_EQ(alone.GetDefaultConnect(), "ODBC;");
  CZoneCodeRec given(nullptr, "DSN=Pool;");
  EXPECT_EQ(given.GetDefaultConnect(), "DSN=Pool;");
  CStringArray none;
  EXPECT_TRUE(alone.BuildInClause("completion_key", none).IsEmpty());
  CStringArray three;
  for (const char* v : {"a", "it's", "c"}) three.Add(v);
  EXPECT_EQ(alone.BuildInClause("completion_key", three), "completion_key IN (?,?,?)");
  EXPECT_FALSE(alone.IsOpened());
}

class RecordSetBaseTest : public EngineTest {};

TEST_P(RecordSetBaseTest, TheDatabasesConnectStringAndClosingWhenDestroyed) {
  CZoneCodeRec withDatabase(&DataPool(), "");
  EXPECT_EQ(withDatabase.GetDefaultConnect(), DataPool().GetConnect());
  {
    auto* rec = new CDataPoolDBKeyRec(&DataPool(), "");
    rec->SetParamCount(0);
    rec->Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    EXPECT_TRUE(rec->IsOpened());
    rec->Close();
    EXPECT_FALSE(rec->IsOpened());
    rec->Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    delete rec;
  }
  // Nothing is left open on the connection: the schema can be changed.
  DataPool().ExecuteSQL("DROP TABLE datapool_dbkeys");
}

VORN_ON_BOTH_DATABASES(RecordSetBaseTest);

TEST(ValueObjects, IdentifierListsFindByKeyAndByDatabase) {
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID("A", "", "a", 0, 0));
  ids.Add(new CDBKeyID("B", "Z1", "b", 1, 1));
  ids.Add(new CDBKeyID("C", "", "c", 0, 1));
  ids.Add(new CDBKeyID("B", "Z1", "b2", 1, 2));
  EXPECT_EQ(ids[0]->GetZoneCode(), "N/A");
  EXPECT_EQ(ids.Find("B", "Z1"), 1);
  EXPECT_EQ(ids.Find("B", "Z1", 2), 3);
  EXPECT_EQ(ids.Find("B", "Z1", 2, 2), -1);
  EXPECT_EQ(ids.Find(1, 1), 1);
  EXPECT_EQ(ids.Find(1, 0), 2);
  EXPECT_EQ(ids.Find(5, 1), -1);
  ids.RemoveAt(0);
  EXPECT_EQ(ids[0]->GetCompletionKey(), "B");
}

TEST(ValueObjects, CurveNamesAreDistinctPerNameKindAndDatabase) {
  CCurveNameArray names;
  names.AddNewDistinctCurve("OIL", 'P', 0, "Oil", 1);
  names.AddNewDistinctCurve("OIL", 'P', 0, "Oil again", 1);
  names.AddNewDistinctCurve("OIL", 'P', 0, "Oil", 2);
  names.AddNewDistinctCurve("OIL", 'P', 1, "Zone oil", 1);
  EXPECT_EQ(names.GetSize(), 3);
  EXPECT_EQ(names.FindCurveName("OIL", 1), 2);
  EXPECT_EQ(names.FindCurveName("OIL", 2), 0);
  EXPECT_EQ(names.FindCurveNameByDBNdxType("OIL", 0, 2), 1);

  struct Case {
    char type, x, y;
    const char *xIncrement, *yIncrement;
  };
  for (const Case& c : {Case{'D', 'J', 'J', "MONTH", "N/A"}, Case{'T', 'J', 'T', "MONTH", "N/A"},
                        Case{'W', 'J', 'N', "N/A", "N/A"}, Case{'X', 'J', 'T', "N/A", "N/A"},
                        Case{'Z', 'J', 'N', "DAY", "N/A"}, Case{'P', 'J', 'N', "MONTH", "N/A"}}) {
    char x = 0, y = 0;
    CString xi, yi;
    EXPECT_TRUE(CCurveName("c", c.type, "", 0, 0).GetSystemCurveXYIncType(x, y, xi, yi));
    EXPECT_EQ(x, c.x) << c.type;
    EXPECT_EQ(y, c.y) << c.type;
    EXPECT_EQ(xi, c.xIncrement) << c.type;
    EXPECT_EQ(yi, c.yIncrement) << c.type;
  }
}

TEST(ValueObjects, DateTimesFromDayNumbersAndTheirOrder) {
  CDateTime none;
  EXPECT_TRUE(none.IsNull());
  CDateTime day(MDYToJulian(3, 15, 2001));
  short year = 0;
  USHORT month = 0, dayOfMonth = 0, hour = 9;
  day.GetDateTime(&year, &month, &dayOfMonth, &hour, nullptr, nullptr, nullptr);
  EXPECT_EQ(year, 2001);
  EXPECT_EQ(month, 3);
  EXPECT_EQ(dayOfMonth, 15);
  EXPECT_EQ(hour, 0);
  EXPECT_EQ(day.GetDayNumber(), MDYToJulian(3, 15, 2001));
  EXPECT_EQ(CDateTime(10.0).GetDayNumber(), 2415030) << "small numbers count days from 12/31/1899";
  EXPECT_TRUE(CDateTime(MDYToJulian(3, 14, 2001)) < day);
  EXPECT_TRUE(day > CDateTime(MDYToJulian(1, 1, 1990)));
  EXPECT_TRUE(day == CDateTime(MDYToJulian(3, 15, 2001)));
  day.SetNull();
  EXPECT_TRUE(day.IsNull());
  EXPECT_EQ(day.GetDayNumber(), 0);
}

}  // namespace
