// Calculated curves read through the link, point by point over three months with a marker among
// the values, and the calculated curves the selected curves make available.
#include "query_fixture.h"

namespace {

class LinkCalculatedTest : public LinkQueryTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    ConnectLink();
  }
  std::string MoreDataPoolRows() const override {
    // D1: OIL 100, 58, 62; GAS 50, the smallest normal double (no value), 93; WATER 10, 20, 31 (January to March 2000).
    const char* definitions[][2] = {
        {"L_GOR1", "GOR1,GAS,OIL"},          {"L_CUM", "CUM,OIL"},
        {"L_CUM_GAS", "CUM,GAS"},            {"L_MCUM", "MCUM,OIL,WATER"},
        {"L_AVR1", "AVR1,GAS"},              {"L_DIVC", "DIVC,GAS,1000"},
        {"L_GLR2", "GLR2,GAS,OIL,WATER"},    {"L_GLR2_ONE", "GLR2,GAS,OIL,NO_SUCH"},
        {"L_GLR2_NONE", "GLR2,GAS,NO_SUCH,NOR_THIS"}, {"L_DIVC_ZERO", "DIVC,GAS,0"},
        {"L_DIVC_TEXT", "DIVC,GAS,none"},    {"L_SELF", "ADD2,L_SELF,OIL"},
        {"L_DIV2", "DIV2,OIL,GAS,WATER"},    {"L_CUM4", "CUM4,NO_SUCH,NOR_THIS,OIL,WATER"},
        {"L_YLD1", "YLD1,OIL,GAS"},          {"L_YLD2", "YLD2,WATER,OIL,GAS"},
        {"L_TGOR1", "TGOR1,GAS,NO_SUCH,OIL"}, {"L_TGLR2", "TGLR2,NO_SUCH,GAS,OIL,WATER"},
    };
    std::string rows;
    for (const auto& [name, definition] : definitions) {
      rows += std::string(";INSERT INTO periodic_table_info VALUES ('") + name +
              "', NULL, NULL, NULL, NULL, 'C', 'completion_key', '" + definition + "', 'Calculated " + name + "')";
    }
    return rows;
  }
};

TEST_P(LinkCalculatedTest, EachDefinitionPointByPoint) {
  // February's gas is a marker, or a filled 0 (see FebruaryGas).
  const bool marker = GetParam() == Backend::PostgreSQL;
  const std::string none = marker ? "marker" : "0";
  const struct {
    const char* name;
    Rows points;
  } cases[] = {
      {"L_GOR1", {{"01/01/2000", "500"}, {"02/01/2000", none}, {"03/01/2000", "1500"}}},
      {"L_CUM", {{"01/01/2000", "100"}, {"02/01/2000", "158"}, {"03/01/2000", "220"}}},
      // The marker adds nothing to the running total.
      {"L_CUM_GAS", {{"01/01/2000", "50"}, {"02/01/2000", "50"}, {"03/01/2000", "143"}}},
      {"L_MCUM", {{"03/01/2000", "281"}}},
      // By the days of each month: February 2000 has 29.
      {"L_AVR1", {{"01/01/2000", "1.6129"}, {"02/01/2000", none}, {"03/01/2000", "3"}}},
      {"L_DIVC", {{"01/01/2000", "0.05"}, {"02/01/2000", none}, {"03/01/2000", "0.093"}}},
      // 1000 GAS / (OIL + WATER); with one divisor that has data, over that one.
      {"L_GLR2", {{"01/01/2000", "454.545"}, {"02/01/2000", none}, {"03/01/2000", "1000"}}},
      {"L_GLR2_ONE", {{"01/01/2000", "500"}, {"02/01/2000", none}, {"03/01/2000", "1500"}}},
      // Without a and b, CUM4 totals c and d: OIL + WATER.
      {"L_CUM4", {{"01/01/2000", "110"}, {"02/01/2000", "188"}, {"03/01/2000", "281"}}},
      // 1000 (OIL + GAS) / WATER; 1000 (GAS + nothing) / OIL.
      {"L_YLD2", {{"01/01/2000", "15000"}, {"02/01/2000", "2900"}, {"03/01/2000", "5000"}}},
      {"L_TGOR1", {{"01/01/2000", "500"}, {"02/01/2000", none}, {"03/01/2000", "1500"}}},
  };
  CDBKeyID d1 = Completion("D1", 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CCurveObj curve;
    EXPECT_EQ(link_.GetCurveData(d1, c.name, curve), 0);
    EXPECT_EQ(Points(curve), c.points);
    EXPECT_EQ(curve.GetName(), c.name);
  }
  // No divisor operand with data, a zero or unreadable DIVC divisor, a definition of itself.
  for (const char* name : {"L_GLR2_NONE", "L_DIVC_ZERO", "L_DIVC_TEXT", "L_SELF"}) {
    SCOPED_TRACE(name);
    CCurveObj curve = MonthlyCurve("before", d1, {{MDYToJulian(1, 1, 1999), 7}});
    EXPECT_EQ(link_.GetCurveData(d1, name, curve), -1);
    EXPECT_EQ(curve.GetName(), "before") << "the caller's curve is left alone";
  }
  EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
}

TEST_P(LinkCalculatedTest, SelectedCurvesOfferWhatTheyMake) {
  const auto offered = [&](std::vector<const char*> selected) {
    CCurveNameArray names;
    for (const char* n : selected) names.Add(new CCurveName(n, 'P', "", 0, 0));
    EXPECT_EQ(link_.GetCalculatedCurveNamesSelected(names, 0), 0);
    std::string list;
    for (int i = static_cast<int>(selected.size()); i < names.GetSize(); ++i) {
      EXPECT_EQ(names[i]->GetType(), 'C');
      EXPECT_EQ(names[i]->GetDBNdxType(), -1);
      list += names[i]->GetName().str() + " ";
    }
    return list;
  };
  EXPECT_EQ(offered({}), "");
  // CUM_OIL, OIL_RATE and the MCUM of OIL need OIL alone, an ADD2 any of its operands (even
  // one of itself, which then gives nothing); the rest need more.
  // CUM4 any of its operands, c and d included.
  EXPECT_EQ(offered({"OIL"}), "CUM_OIL L_CUM L_CUM4 L_MCUM L_SELF OIL_RATE ");
  // YLD1: its divisor a and b; TGOR1 and TGLR2: a or b, and a divisor.
  EXPECT_EQ(offered({"GAS", "OIL"}),
            "CUM_OIL GOR L_AVR1 L_CUM L_CUM4 L_CUM_GAS L_DIV2 L_DIVC L_DIVC_TEXT L_DIVC_ZERO L_GLR2 L_GLR2_ONE "
            "L_GOR1 L_MCUM L_SELF L_TGLR2 L_TGOR1 L_YLD1 OIL_RATE ");
  // GLR2: GAS and one of its divisors; DIV2 of OIL needs GAS or WATER beside it; YLD2 its
  // divisor WATER and a numerator operand.
  EXPECT_EQ(offered({"GAS", "WATER"}),
            "L_AVR1 L_CUM4 L_CUM_GAS L_DIVC L_DIVC_TEXT L_DIVC_ZERO L_GLR2 L_TGLR2 L_YLD2 ");
  EXPECT_EQ(offered({"OIL", "WATER"}), "CUM_OIL L_CUM L_CUM4 L_DIV2 L_MCUM L_SELF L_YLD2 OIL_RATE WOR ");
  // Offered once, however often asked; for an interval selection none of these.
  CCurveNameArray names;
  names.Add(new CCurveName("OIL", 'P', "", 0, 0));
  link_.GetCalculatedCurveNamesSelected(names, 0);
  const int once = names.GetSize();
  link_.GetCalculatedCurveNamesSelected(names, 0);
  EXPECT_EQ(names.GetSize(), once);
  CCurveNameArray zone;
  zone.Add(new CCurveName("OIL", 'P', "", 1, 0));
  link_.GetCalculatedCurveNamesSelected(zone, 1);
  EXPECT_EQ(zone.GetSize(), 1);
  EXPECT_EQ(link_.GetAvailableCurveDescription("L_CUM", 0), "Calculated L_CUM");
  EXPECT_EQ(link_.GetAvailableCurveDescription("NOT_CONFIGURED", 0), "User Defined");
}

VORN_ON_BOTH_DATABASES(LinkCalculatedTest);

}  // namespace
