// The link's curve queries on a Data Pool and two permanent databases, on SQLite and
// PostgreSQL: which databases answer, in which order, and what a cancel or an unknown name
// gives.
#include <gmock/gmock.h>

#include <cfloat>

#include "engine/datapool.h"
#include "query_fixture.h"

namespace {

class CurveQueryTest : public LinkQueryTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    ConnectLink();
    // OIL of an interval is a user curve, kept in the Data Pool.
    CCurveObjectArray user;
    user.Add(new CCurveObj(MonthlyCurve("OIL", Interval("P1", "Z1", 1), {{MDYToJulian(4, 1, 2000), 4}})));
    ASSERT_EQ(link_.GetDatapool()->WriteUserDefinedDataToDatabase(user, nullptr), 1);
  }

  // The identifiers of the array read, mixed in order and kind.
  void AddIdentifiers(CDBKeyIDArray& ids) {
    ids.Add(new CDBKeyID(Completion("Q1", 2)));
    ids.Add(new CDBKeyID(Interval("P1", "Z1", 1)));
    ids.Add(new CDBKeyID(Completion("P1", 1)));
    ids.Add(new CDBKeyID(Completion("D1", 0)));
    // Without data; its key sorts before the Data Pool's.
    ids.Add(new CDBKeyID(Completion("A9", 1)));
  }
  static std::string Keys(const CCurveObjectArray& curves) {
    std::string keys;
    for (int i = 0; i < curves.GetSize(); ++i) {
      keys += curves[i]->GetCompletionKey().str() + "/" + curves[i]->GetZoneCode().str() + " ";
    }
    return keys;
  }
};

TEST_P(CurveQueryTest, ManyIdentifiersGiveCompletionsFirstDatabaseByDatabase) {
  CDBKeyIDArray ids;
  AddIdentifiers(ids);
  CCurveObjectArray curves;
  CCancellingBox box;
  ASSERT_EQ(link_.GetCurveData(ids, "OIL", curves, &box), 0);
  EXPECT_EQ(Keys(curves), "D1/N/A P1/N/A Q1/N/A P1/Z1 ");
  EXPECT_EQ(Points(*curves[1]), (Rows{{"02/01/2000", "7"}}));
  EXPECT_EQ(ids.GetSize(), 5) << "the caller's identifiers stay";
  ASSERT_FALSE(box.lines.empty());
  EXPECT_THAT(box.lines.back().second, ::testing::MatchesRegex("Processed [0-9]+ records out of 5\\."));

  // Cancelled after the Data Pool: what it read stays, nothing more is asked.
  CCancellingBox cancel("records out of");
  ASSERT_EQ(link_.GetCurveData(ids, "OIL", curves, &cancel), 0);
  EXPECT_EQ(Keys(curves), "D1/N/A ");

  // No identifiers: the output is left alone. No data anywhere: -1.
  CDBKeyIDArray none;
  EXPECT_EQ(link_.GetCurveData(none, "OIL", curves, nullptr), -1);
  EXPECT_EQ(curves.GetSize(), 1);
  EXPECT_EQ(link_.GetCurveData(ids, "NOT_LISTED", curves, nullptr), -1);
  EXPECT_EQ(curves.GetSize(), 0);
  // A curve listed for completions only gives no interval curves.
  EXPECT_EQ(link_.GetCurveData(ids, "GAS", curves, nullptr), 0);
  EXPECT_EQ(Keys(curves), "D1/N/A P1/N/A Q1/N/A ");
}

TEST_P(CurveQueryTest, OneIdentifierIsReadWhereItsCurveIsKept) {
  CCurveObj curve;
  CDBKeyID d1 = Completion("D1", 0), p1 = Completion("P1", 1), z1 = Interval("P1", "Z1", 1);
  EXPECT_EQ(link_.GetCurveData(d1, "OIL", curve), 0);
  EXPECT_EQ(Points(curve), (Rows{{"01/01/2000", "100"}, {"02/01/2000", "58"}, {"03/01/2000", "62"}}));
  EXPECT_EQ(link_.GetCurveData(p1, "OIL", curve), 0);
  EXPECT_EQ(Points(curve), (Rows{{"02/01/2000", "7"}}));
  EXPECT_EQ(link_.GetCurveData(z1, "OIL", curve), 0) << "a permanent interval's user curve, from the Data Pool";
  EXPECT_EQ(Points(curve), (Rows{{"04/01/2000", "4"}}));
  EXPECT_EQ(link_.GetCurveData(p1, "PRESSURE", curve), -1);
  CDBKeyID beyond = Completion("P1", 7);
  EXPECT_EQ(link_.GetCurveData(beyond, "OIL", curve), -10) << "a number past the databases is reported";
  messages_.Clear();

  // Several names of one identifier: what the databases read, -1 when they read nothing.
  CStringArray names;
  names.Add("OIL");
  names.Add("GAS");
  CCurveObjectArray curves;
  const int read = link_.GetCurveData(d1, names, curves, nullptr);
  EXPECT_EQ(read == 0, !curves.IsEmpty());
  CStringArray unknown;
  unknown.Add("NO_SUCH");
  EXPECT_EQ(link_.GetCurveData(d1, unknown, curves, nullptr), -1) << "nothing read";
  EXPECT_EQ(curves.GetSize(), 0);
}

TEST_P(CurveQueryTest, CurveInfoByTypeLetter) {
  DataPool().RunScript(
      "INSERT INTO avail_curve_list VALUES ('RATE', 'Z', 1, 'Daily rate', 0);"
      "INSERT INTO avail_curve_list VALUES ('MYSTERY', 'Q', 0, 'Other', 0)");
  const struct {
    const char* name;
    int keyKind;
    int result;
    char x, y;
    const char* xIncrement;
    const char* yIncrement;
  } cases[] = {
      {"OIL", 0, 0, 'J', 'N', "MONTH", "N/A"},      {"GOR", 2, 0, 'J', 'N', "MONTH", "N/A"},
      {"BHP", 0, 0, 'J', 'N', "N/A", "N/A"},        {"TEST_REMARK", 2, 0, 'J', 'T', "DAY", "N/A"},
      {"RATE", 1, 0, 'J', 'N', "DAY", "N/A"},       {"MYSTERY", 0, 0, 'J', 'N', "MONTH", "N/A"},
      {"RATE", 0, -10, '-', '-', "unset", "unset"}, {"NOT_LISTED", 2, -10, '-', '-', "unset", "unset"},
      // A user curve: the axes stored with it.
      {"OIL", 1, 0, 'J', 'N', "MONTH", "N/A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.keyKind));
    char x = '-', y = '-';
    CString xIncrement = "unset", yIncrement = "unset";
    EXPECT_EQ(link_.GetCurveInfo(c.name, c.keyKind, x, y, xIncrement, yIncrement), c.result);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(xIncrement, c.xIncrement);
    EXPECT_EQ(yIncrement, c.yIncrement);
  }
  char type = 0;
  EXPECT_TRUE(link_.IsCurveAvailable("TEST_REMARK", 0, type));
  EXPECT_EQ(type, 'X');
  EXPECT_FALSE(link_.IsCurveAvailable("TEST_REMARK", 1, type));
  EXPECT_EQ(type, '?');
  EXPECT_EQ(link_.GetCurveType("NOT_CONFIGURED", 0), '*');
}

TEST_P(CurveQueryTest, NamesAvailabilityAndDates) {
  EXPECT_TRUE(link_.IsCurveAvailable("P1", "N/A", "OIL")) << "permanent database 1 has it";
  EXPECT_FALSE(link_.IsCurveAvailable("P1", "N/A", "WATER"));
  // A calculated curve is available when the curves it is made of are.
  EXPECT_TRUE(link_.IsCurveAvailable("D1", "N/A", "CUM_OIL"));
  EXPECT_FALSE(link_.IsCurveAvailable("NOT_LISTED", "N/A", "CUM_OIL"));

  CDBKeyIDArray ids;
  CCurveNameArray names;
  EXPECT_EQ(link_.GetCurveNamesSelected(names, ids, 0), -30);
  CDBKeyID d1 = Completion("D1", 0);
  EXPECT_EQ(link_.GetCurveNamesSelected(names, d1, 0, 0), 0);
  EXPECT_GE(names.FindCurveName("OIL", 0), 0);
  EXPECT_GE(names.FindCurveName("GOR", 0), 0) << "GAS and OIL make GOR";

  CDBKeyIDArray withOil;
  EXPECT_EQ(link_.GetDBKeyIDsForGivenCurve(withOil, "OIL", 0, 1), 0);
  std::string keys;
  for (int i = 0; i < withOil.GetSize(); ++i) keys += withOil[i]->GetCompletionKey().str() + " ";
  EXPECT_EQ(keys, "P1 Q1 ") << "the permanent databases in number order";

  double first = 0, last = 0;
  EXPECT_EQ(link_.GetMinMaxDate("OIL", first, last, 0), 0);
  EXPECT_EQ(first, MDYToJulian(1, 1, 2000));
  EXPECT_EQ(last, MDYToJulian(3, 1, 2000));
  EXPECT_EQ(link_.GetMinMaxDate("NOT_LISTED", first, last, 0), -1);
  EXPECT_EQ(first, DBL_MAX);
  EXPECT_EQ(last, 0);

  // Over identifiers, each of its own database wherever it stands in the array.
  CDBKeyIDArray mixed;
  mixed.Add(new CDBKeyID(Completion("Q1", 2)));
  mixed.Add(new CDBKeyID(Completion("P1", 1)));
  char letter = 'P';
  int kind = 0;
  EXPECT_EQ(link_.GetMinMaxDate(mixed, letter, first, last, kind, nullptr), 1);
  EXPECT_EQ(first, MDYToJulian(2, 1, 2000));
  EXPECT_EQ(last, MDYToJulian(3, 1, 2000)) << "Q1 stood before P1 and was still read";
  CDBKeyIDArray empty;
  EXPECT_EQ(link_.GetMinMaxDate(empty, letter, first, last, kind, nullptr), -1);
}

TEST_P(CurveQueryTest, NotConnectedFindsNothing) {
  link_.Disconnect();
  CCurveObj curve;
  CDBKeyID d1 = Completion("D1", 0);
  EXPECT_EQ(link_.GetCurveData(d1, "OIL", curve), -1);
  EXPECT_FALSE(link_.IsCurveAvailable("D1", "N/A", "OIL"));
  double first = 0, last = 0;
  EXPECT_EQ(link_.GetMinMaxDate("OIL", first, last, 0), -1);
  EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
}

VORN_ON_BOTH_DATABASES(CurveQueryTest);

}  // namespace
