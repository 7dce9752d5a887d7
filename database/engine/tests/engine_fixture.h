#pragma once
// The engine against real databases: a link with the test's Data Pool (number 0) and permanent
// database (number 1), configured as a new installation's configuration rows say, and a few
// identifiers of both.
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/permanent_db.h"
#include "engine_test_support.h"

class EngineLinkTest : public EngineTest {
 protected:
  void SetUp() override;

  CDatapool& Pool() { return *link_.GetDatapool(); }
  CPermanentDb& Perm() { return *link_.GetPermanentDB(1); }
  // Identifiers of the link's list.
  static CDBKeyID Completion(const char* key, int databaseNum) { return CDBKeyID(key, "N/A", key, 0, databaseNum); }
  static CDBKeyID Interval(const char* key, const char* zone, int databaseNum) {
    return CDBKeyID(key, zone, CString(key) + " " + zone, 1, databaseNum);
  }
  // A curve of monthly points (day numbers and values) of an identifier.
  static CCurveObj MonthlyCurve(const char* name, const CDBKeyID& id, std::initializer_list<std::pair<double, double>> points);
  // The points of a curve as (date text, value) rows; values as %.6g, "marker" for no value.
  static Rows Points(const CCurveObj& curve);
  // "2000-01-01 00:00:00.000": the timestamp text both databases take.
  static std::string Stamp(int year, int month, int day);

  CDatabaseLink link_;
};

double Day(int year, int month, int day);
// The names and switches of a new installation's configuration rows.
void ConfigureNewInstallation(CInstallationConfig& config);
