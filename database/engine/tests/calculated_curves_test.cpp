// Calculated curves over stored curves of the Data Pool: each definition against the values it
// must give, point by point; definitions that cannot give a curve give none.
#include <cfloat>

#include "engine/curve_calculation.h"
#include "engine/periodic_table_info.h"
#include "engine_fixture.h"

namespace {

class CalculatedCurveTest : public EngineLinkTest {
 protected:
  void SetUp() override {
    EngineLinkTest::SetUp();
    // D1 in 2000 (a leap year): February's gas is missing, and reads as a filled 0.
    RunOnDataPool(
        "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 1, 1) + "', 100, 50, 10);"
        "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 2, 1) + "', 58, NULL, 20);"
        "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 3, 1) + "', 62, 93, 31)");
    const char* definitions[][2] = {
        {"C_GOR1", "GOR1,GAS,OIL"},        {"C_LOWER", "gor1,GAS,OIL"},       {"C_CUM", "CUM,OIL"},
        {"C_MCUM", "MCUM,OIL,WATER"},      {"C_AVR1", "AVR1,OIL"},            {"C_DIVC", "DIVC,GAS,1000"},
        {"C_YLD1", "YLD1,GAS,OIL"},        {"C_DIV2", "DIV2,OIL,NO_SUCH,WATER"}, {"C_ADD3", "ADD3,OIL,GAS,WATER"},
        {"C_BLANKS", "GOR1, GAS, OIL"},    {"C_GOR3", "GOR3,GAS,OIL"},        {"C_DIVC0", "DIVC,GAS,0"},
        {"C_DIVC_NONE", "DIVC,GAS"},       {"C_DIVC_TEXT", "DIVC,GAS,abc"},   {"C_NOTHING", "ADD2,NO_SUCH,NOR_THIS"},
        {"C_SELF", "ADD2,C_SELF,OIL"},     {"C_LOOP_A", "ADD2,C_LOOP_B,OIL"}, {"C_LOOP_B", "DIV1,GAS,C_LOOP_A"},
        {"C_OF_C", "DIVC,C_CUM,2"},
    };
    for (const auto& [name, definition] : definitions) {
      RunOnDataPool(std::string("INSERT INTO periodic_table_info VALUES ('") + name +
                    "', NULL, NULL, NULL, NULL, 'C', 'completion_key', '" + definition + "', 'calculated')");
    }
    link_.LoadDescriptions();
  }

  // 1 and the curve's points, or 0.
  std::pair<int, Rows> Calculate(const char* name) {
    CDBKeyID id = Completion("D1", 0);
    CCurveName curveName(name, 'C', "calculated", 0, 0);
    CCurveObj curve;
    const int read = Pool().GetCurveData(id, curveName, curve);
    return {read, Points(curve)};
  }
};

TEST_P(CalculatedCurveTest, DefinitionsGiveTheirValuesPointByPoint) {
  const struct {
    const char* name;
    Rows points;
  } cases[] = {
      {"C_GOR1", {{"01/01/2000", "500"}, {"02/01/2000", "0"}, {"03/01/2000", "1500"}}},
      {"C_LOWER", {{"01/01/2000", "500"}, {"02/01/2000", "0"}, {"03/01/2000", "1500"}}},
      {"C_CUM", {{"01/01/2000", "100"}, {"02/01/2000", "158"}, {"03/01/2000", "220"}}},
      {"C_MCUM", {{"03/01/2000", "281"}}},
      // February 2000 has 29 days.
      {"C_AVR1", {{"01/01/2000", "3.22581"}, {"02/01/2000", "2"}, {"03/01/2000", "2"}}},
      {"C_DIVC", {{"01/01/2000", "0.05"}, {"02/01/2000", "0"}, {"03/01/2000", "0.093"}}},
      // The first operand of YLD1 is the divisor; over a zero there is no value.
      {"C_YLD1", {{"01/01/2000", "2000"}, {"02/01/2000", "marker"}, {"03/01/2000", "666.667"}}},
      // The operand that cannot be read drops out: OIL over WATER alone.
      {"C_DIV2", {{"01/01/2000", "10"}, {"02/01/2000", "2.9"}, {"03/01/2000", "2"}}},
      {"C_ADD3", {{"01/01/2000", "160"}, {"02/01/2000", "78"}, {"03/01/2000", "186"}}},
      {"C_OF_C", {{"01/01/2000", "50"}, {"02/01/2000", "79"}, {"03/01/2000", "110"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [read, points] = Calculate(c.name);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(points, c.points);
  }
}

TEST_P(CalculatedCurveTest, DefinitionsThatCannotGiveACurveGiveNone) {
  for (const char* name : {"C_BLANKS", "C_GOR3", "C_DIVC0", "C_DIVC_NONE", "C_DIVC_TEXT", "C_NOTHING", "C_SELF",
                           "C_LOOP_A", "C_LOOP_B", "NOT_DEFINED"}) {
    SCOPED_TRACE(name);
    CDBKeyID id = Completion("D1", 0);
    CCurveName curveName(name, 'C', "calculated", 0, 0);
    CCurveObj untouched = MonthlyCurve("before", id, {{Day(1999, 1, 1), 7}});
    EXPECT_EQ(Pool().GetCalculatedCurveData(id, curveName, untouched), 0);
    EXPECT_EQ(untouched.GetName(), "before") << "the caller's curve is left as it was";
    EXPECT_EQ(untouched.GetNumPoints(), 1);
  }
  // A cycle leaves nothing behind: the next evaluation works.
  EXPECT_EQ(Calculate("C_CUM").first, 1);
}

TEST_P(CalculatedCurveTest, TheListFormEvaluatesTheIdentifiersOfThisDatabaseOnly) {
  RunOnDataPool("INSERT INTO dp_monthly_production VALUES ('D2', '" + Stamp(2001, 5, 1) + "', 40, 20, 0)");
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID(Completion("D1", 0)));
  ids.Add(new CDBKeyID(Completion("P1", 1)));
  ids.Add(new CDBKeyID(Completion("D2", 0)));
  CCurveName name("C_GOR1", 'C', "calculated", 0, 0);
  CCurveObjectArray curves;
  CRecordingStatusBox box;
  int databaseNum = 0, processed = 0, remaining = 3, start = 0;
  EXPECT_EQ(Pool().GetCurveData(ids, name, curves, databaseNum, processed, remaining, start, &box), 1);
  ASSERT_EQ(curves.GetSize(), 2);
  EXPECT_EQ(curves[0]->GetCompletionKey(), "D1");
  EXPECT_EQ(curves[1]->GetCompletionKey(), "D2");
  EXPECT_EQ(Points(*curves[1]), (Rows{{"05/01/2001", "500"}}));
  EXPECT_EQ(curves[1]->GetName(), "C_GOR1");
  ASSERT_EQ(box.lines.size(), 2u) << "a line for each identifier of this database";
  EXPECT_EQ(box.lines[1].second, "Processed 2 out of 3 Identifiers...");
}

VORN_ON_BOTH_DATABASES(CalculatedCurveTest);

// The arithmetic alone, with markers among the values.
CCurveObj Points3(double a, double b, double c) {
  CCurveObj curve;
  curve.SetCurvePtr(3, new CURVEPOINT[3]{{1, Day(2001, 1, 1), a}, {1, Day(2001, 2, 1), b}, {1, Day(2001, 3, 1), c}});
  return curve;
}

Rows Values(const CCurveObj& curve) {
  Rows rows;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    double x = 0, y = 0;
    curve.GetCurveData(i, &x, &y);
    rows.push_back({IsCurveMarker(y) ? "marker" : std::to_string(y)});
  }
  return rows;
}

TEST(CurveCalculation, MarkersStayMarkersAndAddNothingToTotals) {
  using namespace curve_calculation;
  const CCurveObj gas = Points3(50, DBL_MAX, 90);
  const CCurveObj oil = Points3(100, 60, -DBL_MAX);
  Operands operands{};
  operands[a] = &gas;
  EXPECT_EQ(Values(Calculate(CPeriodicTableInfoArray::kDivC, operands, 10)),
            (Rows{{"5.000000"}, {"marker"}, {"9.000000"}}));
  EXPECT_EQ(Values(Calculate(CPeriodicTableInfoArray::kCum, operands, 1000)),
            (Rows{{"50.000000"}, {"50.000000"}, {"140.000000"}}))
      << "a marker repeats the total before it";
  EXPECT_EQ(Values(Calculate(CPeriodicTableInfoArray::kAvr1, operands, 1000)),
            (Rows{{std::to_string(50.0 / 31)}, {"marker"}, {std::to_string(90.0 / 31)}}));
  operands[b] = &oil;
  EXPECT_EQ(Values(Calculate(CPeriodicTableInfoArray::kGor1, operands, 1000)),
            (Rows{{"500.000000"}, {"marker"}, {"marker"}}));
  EXPECT_EQ(Calculate(CPeriodicTableInfoArray::kNoCalculation, operands, 1000).GetNumPoints(), 0);
  // GLR needs a divisor operand; DIV needs its numerator.
  Operands numeratorOnly{};
  numeratorOnly[a] = &gas;
  EXPECT_EQ(Calculate(CPeriodicTableInfoArray::kGlr1, numeratorOnly, 1000).GetNumPoints(), 0);
  Operands divisorOnly{};
  divisorOnly[b] = &oil;
  EXPECT_EQ(Calculate(CPeriodicTableInfoArray::kDiv1, divisorOnly, 1000).GetNumPoints(), 0);
}

TEST(CurveCalculation, CodesFollowTheDefinitionTable) {
  const struct {
    const char* definition;
    int operation;
    int next;
  } codes[] = {{"ADD2,A,B", CPeriodicTableInfoArray::kAdd2, 5}, {",,tglr3,A", CPeriodicTableInfoArray::kTGlr3, 8},
               {"DGR2", CPeriodicTableInfoArray::kDgr2, 4},      {"GOR3,A", CPeriodicTableInfoArray::kNoCalculation, 5},
               {"", CPeriodicTableInfoArray::kNoCalculation, 0}};
  for (const auto& c : codes) {
    int position = 0;
    EXPECT_EQ(CPeriodicTableInfoArray::GetCalculationOperation(c.definition, position), c.operation) << c.definition;
    EXPECT_EQ(position, c.next) << c.definition;
  }
  using namespace curve_calculation;
  double divisor = 0;
  EXPECT_TRUE(ReadNumber("  12.5kg", divisor));
  EXPECT_EQ(divisor, 12.5);
  EXPECT_FALSE(ReadNumber("kg", divisor));
}

}  // namespace
