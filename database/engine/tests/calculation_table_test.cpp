// Every operation of the calculated-curve table: what it gives on five operand curves with
// missing values among them, which operands must have data for any result (through the engine,
// on both databases), and which selections offer it.
#include <cfloat>
#include <cstdio>

#include "engine/curve_calculation.h"
#include "engine/periodic_table_info.h"
#include "engine_fixture.h"

namespace {

using Op = CPeriodicTableInfoArray;
using namespace curve_calculation;
constexpr double M = DBL_MAX;  // a point without a value

CCurveObj Months(double january, double february, double march) {
  CCurveObj curve;
  curve.SetCurvePtr(3, new CURVEPOINT[3]{{1, Day(2001, 1, 1), january}, {1, Day(2001, 2, 1), february},
                                         {1, Day(2001, 3, 1), march}});
  return curve;
}

std::vector<std::string> Values(const CCurveObj& curve) {
  std::vector<std::string> values;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    double x = 0, y = 0;
    curve.GetCurveData(i, &x, &y);
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", y);
    values.push_back(IsCurveMarker(y) ? "-" : text);
  }
  return values;
}

struct Operation {
  const char* code;
  int op;
  int operands;
  const char* gates;  // the operands of which one must have data
  std::vector<std::string> values;
  // Selections (the selected operands' letters) and whether each offers the curve.
  std::vector<std::pair<const char*, bool>> offered;
};

// a = 10, 20, -; b = 2, 4, 5; c = 3, -, 6; d = 5, 1, 2; e = 1, 3, 1 over January to March 2001
// (31, 28 and 31 days); K = 1000; DIVC by 4.
const std::vector<Operation>& Table() {
  static const std::vector<Operation> table = {
      {"ADD2", Op::kAdd2, 2, "ab", {"12", "24", "5"}, {{"a", true}, {"b", true}, {"", false}}},
      {"ADD3", Op::kAdd3, 3, "ac", {"15", "24", "11"}, {{"c", true}, {"", false}}},
      {"CUM", Op::kCum, 2, "ab", {"12", "36", "41"}, {{"a", true}, {"b", false}}},
      {"MCUM", Op::kMCum, 2, "ab", {"41"}, {{"a", true}, {"b", false}}},
      // a + d + c + b, totalled.
      {"CUM4", Op::kCum4, 4, "ad", {"20", "45", "58"}, {{"d", true}, {"b", true}, {"", false}}},
      {"AVR1", Op::kAvr1, 1, "a", {"0.322581", "0.714286", "-"}, {{"a", true}, {"", false}}},
      {"AVR2", Op::kAvr2, 2, "ab", {"0.387097", "0.857143", "0.16129"}, {{"b", true}, {"", false}}},
      {"AVR3", Op::kAvr3, 3, "ac", {"0.483871", "0.857143", "0.354839"}, {{"c", true}, {"", false}}},
      {"DIVC", Op::kDivC, 1, "a", {"2.5", "5", "-"}, {{"a", true}, {"", false}}},
      {"DIV1", Op::kDiv1, 2, "ab", {"5", "5", "-"}, {{"ab", true}, {"a", false}, {"b", false}}},
      {"DIV2", Op::kDiv2, 3, "ac", {"2", "5", "-"}, {{"ac", true}, {"ab", true}, {"a", false}, {"bc", false}}},
      {"DIV3", Op::kDiv3, 4, "ad", {"1", "4", "-"}, {{"ad", true}, {"a", false}, {"bcd", false}}},
      {"GOR1", Op::kGor1, 2, "ab", {"5000", "5000", "-"}, {{"ab", true}, {"a", false}, {"b", false}}},
      {"GOR2", Op::kGor2, 3, "ac", {"2000", "5000", "-"}, {{"ac", true}, {"ab", true}, {"a", false}, {"bc", false}}},
      // K (a + b) / c: a missing divisor value gives none.
      {"TGOR1", Op::kTGor1, 3, "ac", {"4000", "-", "833.333"},
       {{"bc", true}, {"ac", true}, {"ab", false}, {"c", false}}},
      {"TGOR2", Op::kTGor2, 4, "ac", {"1500", "24000", "625"},
       {{"ad", true}, {"bc", true}, {"ab", false}, {"cd", false}}},
      {"GLR1", Op::kGlr1, 2, "ab", {"5000", "5000", "-"}, {{"ab", true}, {"a", false}, {"b", false}}},
      {"GLR2", Op::kGlr2, 3, "ac", {"2000", "5000", "-"}, {{"ac", true}, {"a", false}, {"bc", false}}},
      {"GLR3", Op::kGlr3, 4, "ad", {"1000", "4000", "-"}, {{"ad", true}, {"ab", true}, {"a", false}, {"bcd", false}}},
      {"TGLR1", Op::kTGlr1, 3, "ac", {"4000", "-", "833.333"},
       {{"bc", true}, {"ac", true}, {"ab", false}, {"c", false}}},
      {"TGLR2", Op::kTGlr2, 4, "ac", {"1500", "24000", "625"},
       {{"ad", true}, {"bc", true}, {"ab", false}, {"cd", false}}},
      {"TGLR3", Op::kTGlr3, 5, "ac", {"1333.33", "6000", "555.556"},
       {{"be", true}, {"ac", true}, {"ab", false}, {"cde", false}}},
      // K b / a: the first operand is the divisor.
      {"YLD1", Op::kYld1, 2, "a", {"200", "200", "-"}, {{"ab", true}, {"a", false}, {"b", false}}},
      {"YLD2", Op::kYld2, 3, "ab", {"500", "200", "-"}, {{"ac", true}, {"ab", true}, {"bc", false}, {"a", false}}},
      {"DGR3", Op::kDgr3, 4, "ad", {"3", "24", "5.5"}, {{"ad", true}, {"cd", true}, {"abc", false}, {"d", false}}},
      {"DGR2", Op::kDgr2, 3, "ac", {"4", "-", "0.833333"}, {{"ac", true}, {"bc", true}, {"ab", false}, {"c", false}}},
  };
  return table;
}

std::array<bool, kOperands> Selection(const char* letters) {
  std::array<bool, kOperands> selected{};
  for (const char* l = letters; *l; ++l) selected[static_cast<std::size_t>(*l - 'a')] = true;
  return selected;
}

TEST(CalculationTable, EveryOperationGivesItsValuesAndIsOfferedByItsOperands) {
  const CCurveObj curves[kOperands] = {Months(10, 20, M), Months(2, 4, 5), Months(3, M, 6), Months(5, 1, 2),
                                       Months(1, 3, 1)};
  ASSERT_EQ(Table().size(), static_cast<std::size_t>(Op::kNoCalculation)) << "every operation once";
  for (const Operation& o : Table()) {
    SCOPED_TRACE(o.code);
    int position = 0;
    EXPECT_EQ(Op::GetCalculationOperation(o.code, position), o.op);
    const Shape shape = ShapeOf(o.op);
    EXPECT_EQ(shape.operands, o.operands);
    EXPECT_EQ(std::string({static_cast<char>('a' + shape.gate[0]), static_cast<char>('a' + shape.gate[1])}),
              std::string(o.gates).size() == 1 ? std::string(2, o.gates[0]) : std::string(o.gates));
    Operands operands{};
    for (int i = 0; i < o.operands; ++i) operands[static_cast<std::size_t>(i)] = &curves[i];
    EXPECT_EQ(Values(Calculate(o.op, operands, o.op == Op::kDivC ? 4 : 1000)), o.values);
    // Every operand selected offers it, none does not; operands the definition does not name
    // count for nothing.
    EXPECT_TRUE(Offered(o.op, Selection("abcde")));
    EXPECT_FALSE(Offered(o.op, Selection("")));
    for (const auto& [letters, offered] : o.offered) {
      EXPECT_EQ(Offered(o.op, Selection(letters)), offered) << "selected: " << letters;
    }
  }
  EXPECT_FALSE(Offered(Op::kAdd2, Selection("cde"))) << "ADD2 names a and b alone";
  EXPECT_EQ(ShapeOf(Op::kNoCalculation).operands, 0);
}

// The engine reads the operands of each operation from the Data Pool: OIL, GAS, WATER (monthly
// production) and GAS_INJ, WATER_INJ (monthly injection) as a to e.
class CalculationGateTest : public EngineLinkTest {
 protected:
  void SetUp() override {
    EngineLinkTest::SetUp();
    std::string rows;
    const double production[3][3] = {{10, 2, 3}, {20, 4, 8}, {30, 5, 6}};
    const double injection[3][2] = {{5, 1}, {1, 3}, {2, 1}};
    for (int m = 0; m < 3; ++m) {
      char line[256];
      std::snprintf(line, sizeof line,
                    "INSERT INTO dp_monthly_production VALUES ('T1', '%s', %g, %g, %g);"
                    "INSERT INTO dp_monthly_injection VALUES ('T1', '%s', %g, %g);",
                    Stamp(2001, m + 1, 1).c_str(), production[m][0], production[m][1], production[m][2],
                    Stamp(2001, m + 1, 1).c_str(), injection[m][1], injection[m][0]);
      rows += line;
    }
    RunOnDataPool(rows);
    for (const Operation& o : Table()) {
      Define(std::string("ALL_") + o.code, o, [](int) { return true; });
      // The operands that must have data are missing, the others are there.
      Define(std::string("GATED_") + o.code, o, [&](int i) { return i != ShapeOf(o.op).gate[0] && i != ShapeOf(o.op).gate[1]; });
    }
    Define("CUM4_OF_C_AND_D", "CUM4,NO_SUCH,NOR_THIS,OIL,WATER");
    Define("TGOR1_NO_DIVISOR", "TGOR1,OIL,GAS,NO_SUCH");
    Define("GLR2_ONE_DIVISOR", "GLR2,OIL,NO_SUCH,WATER");
    link_.LoadDescriptions();
  }

  template <class Present>
  void Define(const std::string& name, const Operation& o, Present present) {
    static const char* columns[] = {"OIL", "GAS", "WATER", "GAS_INJ", "WATER_INJ"};
    std::string definition = o.code;
    for (int i = 0; i < o.operands; ++i) definition += std::string(",") + (present(i) ? columns[i] : "NO_SUCH");
    if (o.op == Op::kDivC) definition += ",4";
    Define(name, definition);
  }
  void Define(const std::string& name, const std::string& definition) {
    RunOnDataPool("INSERT INTO periodic_table_info VALUES ('" + name +
                  "', NULL, NULL, NULL, NULL, 'C', 'completion_key', '" + definition + "', 'calculated')");
  }

  // The values, or "none" when there is no curve.
  std::vector<std::string> Read(const std::string& name) {
    CDBKeyID id = Completion("T1", 0);
    CCurveName curveName(name.c_str(), 'C', "calculated", 0, 0);
    CCurveObj curve;
    if (!Pool().GetCurveData(id, curveName, curve)) return {"none"};
    return Values(curve);
  }
};

TEST_P(CalculationGateTest, NoResultUnlessAnOperandOfTheGateHasData) {
  for (const Operation& o : Table()) {
    SCOPED_TRACE(o.code);
    const std::vector<std::string> all = Read(std::string("ALL_") + o.code);
    EXPECT_NE(all, std::vector<std::string>{"none"});
    EXPECT_EQ(Read(std::string("GATED_") + o.code), std::vector<std::string>{"none"});
  }
  // a and b missing: CUM4 totals c + d, OIL + WATER (13, 28, 36).
  EXPECT_EQ(Read("CUM4_OF_C_AND_D"), (std::vector<std::string>{"13", "41", "77"}));
  EXPECT_EQ(Read("ALL_CUM4"), (std::vector<std::string>{"20", "53", "96"}));
  EXPECT_EQ(Read("TGOR1_NO_DIVISOR"), std::vector<std::string>{"none"});
  EXPECT_EQ(Read("GLR2_ONE_DIVISOR"), (std::vector<std::string>{"3333.33", "2500", "5000"}));
  EXPECT_EQ(Read("ALL_YLD1"), (std::vector<std::string>{"200", "200", "166.667"}));
}

VORN_ON_BOTH_DATABASES(CalculationGateTest);

}  // namespace
