#include "query_fixture.h"

#include <cstdio>

#include "curve_rows.h"

void LinkQueryTest::SetUp() {
  ConnectTest::SetUp();
  DataPool().RunScript(
      "INSERT INTO datapool_dbkeys VALUES ('D1', 'Z1', 'D1::Z1', 1);"
      "INSERT INTO avail_curve_list VALUES ('OIL', 'P', 0, 'Oil Production (bbl)', 1);"
      "INSERT INTO avail_curve_list VALUES ('OIL', '*', 1, 'User Defined', 0);"
      "INSERT INTO avail_curve_list VALUES ('GAS', 'P', 0, 'Gas Production (Mscf)', 1);"
      "INSERT INTO avail_curve_list VALUES ('BHP', 'W', 0, 'Bottom-Hole Pressure (psia)', 1);"
      "INSERT INTO avail_curve_list VALUES ('TEST_REMARK', 'X', 0, 'Well Test Remark', 1);"
      "INSERT INTO avail_curve_list VALUES ('PRESSURE', '*', 0, 'User Defined', 0);"
      "INSERT INTO avail_curve_list VALUES ('GOR', 'C', 0, 'Producing Gas-Oil Ratio (scf/bbl)', -1);"
      "INSERT INTO completion_pidata_xref (completion_key, OIL_flag, GAS_flag, WATER_flag) VALUES ('D1', 1, 1, 1);"
      "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 1, 1) + "', 100, 50, 10);"
      "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 2, 1) + "', 58, " + FebruaryGas() + ", 20);"
      "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2000, 3, 1) + "', 62, 93, 31)" +
      MoreDataPoolRows());
  Permanent(1).RunScript(
      "INSERT INTO well_info VALUES ('P1', 'NORTH', 'Pine 1', NULL, 'PR', 'OIL', NULL);"
      "INSERT INTO well_info VALUES ('P2', 'NORTH', 'Pine 2', NULL, 'PR', 'GAS', NULL);"
      "INSERT INTO field_info (field_code, field_name, local_field_name, well_count) VALUES ('NORTH', 'North', NULL, 2);"
      "INSERT INTO well_location (completion_key, surf_lat, surf_long) VALUES ('P1', 51.5, -1.25);"
      "INSERT INTO monthly_production VALUES ('P1', '" + Stamp(2000, 2, 1) + "', 'NORTH', 7, 70, 1);"
      "INSERT INTO completion_pidata_xref (completion_key, field_code, OIL_flag) VALUES ('P1', 'NORTH', 1)");
  Permanent(2).RunScript(
      "INSERT INTO well_info VALUES ('Q1', 'SOUTH', 'Quail 1', NULL, 'SI', 'GAS', NULL);"
      "INSERT INTO field_info (field_code, field_name, local_field_name, well_count) VALUES ('SOUTH', 'South', "
      "'Sud', 1);"
      "INSERT INTO monthly_production VALUES ('Q1', '" + Stamp(2000, 3, 1) + "', 'SOUTH', 9, 90, 2);"
      "INSERT INTO completion_pidata_xref (completion_key, field_code, OIL_flag) VALUES ('Q1', 'SOUTH', 1)");
}

std::string LinkQueryTest::FebruaryGas() const {
  // SQLite gives its doubles back with 15 digits, so a stored marker would not read as one.
  return GetParam() == Backend::PostgreSQL ? "2.2250738585072014e-308" : "NULL";
}

void LinkQueryTest::ConnectLink() { ASSERT_EQ(link_.Connect(nullptr), 0) << ::testing::PrintToString(Shown()); }

std::string LinkQueryTest::Stamp(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00.000", year, month, day);
  return text;
}

Rows LinkQueryTest::Points(const CCurveObj& curve) { return vorn::testing::CurvePoints(curve); }

CCurveObj LinkQueryTest::MonthlyCurve(const char* name, const CDBKeyID& id,
                                      std::vector<std::pair<double, double>> points) {
  return vorn::testing::MonthlyCurve(name, id.GetCompletionKey(), id.GetZoneCode(), id.GetDBKeyType(), points);
}

std::vector<Rows> LinkQueryTest::Picture() {
  std::vector<Rows> picture = DataPool().DumpAll({"zeb_info", "avail_curve_list", "perm_dbkeys", "datapool_dbkeys",
                                                  "connect_info", "annotation_text", "completion_userdef_curves",
                                                  "interval_userdef_curves", "dp_monthly_production"});
  for (int n = 1; n <= 2; ++n) {
    for (Rows& rows : Permanent(n).DumpAll({"well_info", "well_location", "monthly_production", "field_info"})) {
      picture.push_back(rows);
    }
  }
  return picture;
}
