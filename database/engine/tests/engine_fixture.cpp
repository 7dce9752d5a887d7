#include "engine_fixture.h"

#include <cstdio>

void EngineLinkTest::SetUp() {
  EngineTest::SetUp();
  RunOnDataPool(
      "INSERT INTO perm_dbkeys VALUES (1, 'P1', 'N/A', 'Pine 1', 0);"
      "INSERT INTO perm_dbkeys VALUES (1, 'P2', 'N/A', 'Pine 2', 0);"
      "INSERT INTO perm_dbkeys VALUES (1, 'P1', 'Z1', 'Pine 1 Z1', 1);"
      "INSERT INTO datapool_dbkeys VALUES ('D1', 'N/A', 'Dune 1', 0);"
      "INSERT INTO datapool_dbkeys VALUES ('D2', 'N/A', 'Dune 2', 0);"
      "INSERT INTO datapool_dbkeys VALUES ('D1', 'Z1', 'Dune 1 Z1', 1)");
  RunOnPermanent(
      "INSERT INTO well_info VALUES ('P1', 'NORTH', 'Pine 1', NULL, 'PR', 'OIL', NULL);"
      "INSERT INTO well_info VALUES ('P2', 'SOUTH', 'Pine 2', NULL, 'SI', 'GAS', NULL)");
  auto* pool = new CDatapool;
  OpenDataPoolAgain(*pool);
  link_.SetDatapool(pool);
  auto* permanent = new CPermanentDb;
  OpenPermanentAgain(*permanent);
  link_.AddPermanentDB(permanent);
  ConfigureNewInstallation(link_.GetConfig());
  CStringArray codes;
  codes.Add("NORTH");
  codes.Add("SOUTH");
  link_.SetFilterCodeList(codes);
  link_.LoadDescriptions();
}

CCurveObj EngineLinkTest::MonthlyCurve(const char* name, const CDBKeyID& id,
                                       std::initializer_list<std::pair<double, double>> points) {
  CCurveObj curve;
  auto* list = new CURVEPOINT[points.size()];
  int i = 0;
  for (const auto& [x, y] : points) list[i++] = {1, x, y};
  curve.SetCurvePtr(static_cast<int>(points.size()), list);
  curve.SetName(name);
  curve.SetCompletionKey(id.GetCompletionKey());
  curve.SetZoneCode(id.GetZoneCode());
  curve.SetDBKeyType(id.GetDBKeyType());
  curve.SetXType('J');
  curve.SetXIncrementText("MONTH");
  return curve;
}

Rows EngineLinkTest::Points(const CCurveObj& curve) {
  Rows rows;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    double x = 0, y = 0;
    curve.GetCurveData(i, &x, &y);
    CString date;
    CDate::FmtMMsDDsYYYY(x, date);
    char value[32];
    std::snprintf(value, sizeof value, "%.6g", y);
    rows.push_back({date.str(), IsCurveMarker(y) ? "marker" : value});
  }
  return rows;
}

std::string EngineLinkTest::Stamp(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00.000", year, month, day);
  return text;
}

void ConfigureNewInstallation(CInstallationConfig& c) {
  c.annotationTable = "annotation_text";
  c.completionUserDefTable = "completion_userdef_curves";
  c.intervalUserDefTable = "interval_userdef_curves";
  c.completionPIXRefTable = "completion_pidata_xref";
  c.intervalPIXRefTable = "interval_pidata_xref";
  c.zebInfoTable = "zeb_info";
  c.wellInfoTable = "well_info";
  c.wellLocationTable = "well_location";
  c.intervalInfoTable = "interval_info";
  c.filterColumn = "field_code";
  c.intervalTables = c.userDefTables = c.piXRefTables = c.localNamesInWellInfo = TRUE;
}

double Day(int year, int month, int day) { return MDYToJulian(month, day, year); }
