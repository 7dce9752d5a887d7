#include "example_database.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "dataobjects/annotation.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "engine/annot_text_rec.h"
#include "engine/first_run.h"
#include "engine/schema.h"
#include "engine/userdef_curve_records.h"
#include "row_writer.h"

namespace {

using Kind = CRowWriter::Kind;
using Value = CRowWriter::Value;

// Five years of monthly history.
constexpr int kFirstYear = 2015;
constexpr int kMonths = 60;
constexpr double kDaysPerYear = 365.25;

enum class WellKind { Oil, Gas, Injector };

struct Well {
  const char* key;
  const char* field;
  const char* name;
  const char* localName;
  const char* status;
  const char* type;
  const char* localType;
  WellKind kind;
  double initialRate;  // bbl/d of oil, Mscf/d of gas, bbl/d of water injected
  double decline;      // nominal, per year
  double exponent;     // hyperbolic b; 0 for exponential
  int firstMonth;      // months after January 2015
  int lastMonth;       // the last month on production
  double initialPressure;
  double pressureDrop;  // psi per bbl of oil (per Mscf of gas) produced
  int column;           // place on the well grid
  double deviationX, deviationY;  // bottom hole from the surface location, ft
};

const Well kWells[] = {
    {"T-101", "NORTH", "Tarn 101", nullptr, "PR", "OIL", nullptr, WellKind::Oil, 850, 0.35, 0.6, 0, kMonths - 1, 3200,
     0.0035, 0, 0, 0},
    {"T-102", "NORTH", "Tarn 102", "Tarn 102 Nord", "PR", "OIL", "HUILE", WellKind::Oil, 620, 0.28, 0.5, 6, kMonths - 1,
     3150, 0.0042, 1, 800, -300},
    {"T-103", "SOUTH", "Tarn 103", nullptr, "PR", "GAS", nullptr, WellKind::Gas, 4200, 0.22, 0, 0, kMonths - 1, 4800,
     0.00011, 2, 0, 0},
    {"T-104", "NORTH", "Tarn 104", nullptr, "IN", "WINJ", nullptr, WellKind::Injector, 1800, 0, 0, 12, kMonths - 1,
     3300, 0, 3, 0, 0},
    {"T-105", "SOUTH", "Tarn 105", nullptr, "SI", "OIL", nullptr, WellKind::Oil, 400, 0.5, 0.3, 0, 29, 3100, 0.006, 4,
     -250, 400},
};

double MonthStart(int month) { return MDYToJulian(month % 12 + 1, 1, kFirstYear + month / 12); }

int DaysIn(int month) { return CDate::DaysInMonth(kFirstYear + month / 12, month % 12 + 1); }

double Rounded(double value, double step) { return std::round(value / step) * step; }

// The rate at a time (years on production) by the Arps decline.
double Rate(const Well& w, double years) {
  if (w.exponent == 0) return w.initialRate * std::exp(-w.decline * years);
  return w.initialRate / std::pow(1 + w.exponent * w.decline * years, 1 / w.exponent);
}

struct Month {
  double date;
  double oil, gas, water;  // produced
  double injected;
};

std::vector<Month> History(const Well& w) {
  std::vector<Month> months;
  for (int m = w.firstMonth; m <= w.lastMonth; ++m) {
    const double years = (m - w.firstMonth + 0.5) / 12.0;
    const double days = DaysIn(m);
    Month month{MonthStart(m), 0, 0, 0, 0};
    if (w.kind == WellKind::Oil) {
      month.oil = Rounded(Rate(w, years) * days, 0.1);
      // The gas-oil ratio rises once the pressure falls below the bubble point.
      const double gor = 650 * (1 + 0.8 * std::max(0.0, years - 1.5));
      month.gas = Rounded(month.oil * gor / 1000, 0.1);
      const double cut = 0.05 + 0.6 / (1 + std::exp(-1.5 * (years - 3)));
      month.water = Rounded(month.oil * cut / (1 - cut), 0.1);
    } else if (w.kind == WellKind::Gas) {
      month.gas = Rounded(Rate(w, years) * days, 0.1);
      month.oil = Rounded(month.gas * 12 / 1000, 0.1);  // condensate, 12 bbl/MMscf
      month.water = Rounded(month.gas * 0.4 / 1000, 0.1);
    } else {
      month.injected = Rounded(w.initialRate * (1 - std::exp(-(m - w.firstMonth + 1) / 6.0)) * days, 0.1);
    }
    months.push_back(month);
  }
  return months;
}

struct Test {
  double date;
  double pressure;
  const char* remark;
};

// A test in the middle of every third month; the pressure falls with what was produced.
std::vector<Test> Tests(const Well& w, const std::vector<Month>& months) {
  std::vector<Test> tests;
  if (w.kind == WellKind::Injector) return tests;
  double produced = 0;
  for (std::size_t i = 0; i < months.size(); ++i) {
    produced += w.kind == WellKind::Gas ? months[i].gas : months[i].oil;
    if (i % 3 != 0) continue;
    const char* remark = nullptr;
    if (i == 0) remark = "initial test";
    if (i == 24 && w.kind == WellKind::Oil) remark = "after acid stimulation";
    if (i + 3 >= months.size() && w.lastMonth < kMonths - 1) remark = "shut in: high water cut";
    tests.push_back({months[i].date + 14, Rounded(w.initialPressure - w.pressureDrop * produced, 0.1), remark});
  }
  return tests;
}

Value Text(const char* text) { return text ? Value(CString(text)) : Value(); }

void WriteWells(CDatabase& db) {
  CRowWriter info(&db, "well_info",
                  {{"completion_key", Kind::Text}, {"field_code", Kind::Text}, {"well_name", Kind::Text},
                   {"local_well_name", Kind::Text}, {"well_status_code", Kind::Text}, {"well_type_code", Kind::Text},
                   {"local_well_type_code", Kind::Text}});
  CRowWriter location(&db, "well_location",
                      {{"completion_key", Kind::Text}, {"surf_lat", Kind::Number}, {"surf_long", Kind::Number},
                       {"bh_lat", Kind::Number}, {"bh_long", Kind::Number}, {"surf_X", Kind::Number},
                       {"surf_Y", Kind::Number}, {"bh_X", Kind::Number}, {"bh_Y", Kind::Number}});
  constexpr double kFeetPerDegree = 364000;
  const double feetPerDegreeLong = kFeetPerDegree * std::cos(52.1 * 3.14159265358979 / 180);
  for (const Well& w : kWells) {
    info.Add({Text(w.key), Text(w.field), Text(w.name), Text(w.localName), Text(w.status), Text(w.type),
              Text(w.localType)});
    const double x = 1000 + 1320.0 * w.column, y = 2000 + 660.0 * (w.column % 2);
    const double bx = x + w.deviationX, by = y + w.deviationY;
    auto lat = [&](double feet) { return Rounded(52.1 + feet / kFeetPerDegree, 1e-6); };
    auto lon = [&](double feet) { return Rounded(-114.3 + feet / feetPerDegreeLong, 1e-6); };
    location.Add({Text(w.key), lat(y), lon(x), lat(by), lon(bx), x, y, bx, by});
  }
  CRowWriter fields(&db, "field_info",
                    {{"field_code", Kind::Text}, {"field_name", Kind::Text}, {"local_field_name", Kind::Text},
                     {"well_count", Kind::Integer}, {"init_load_date_prod", Kind::Date},
                     {"update_date_prod", Kind::Date}, {"init_load_date_inj", Kind::Date},
                     {"update_date_inj", Kind::Date}, {"init_load_date_wtest", Kind::Date},
                     {"update_date_wtest", Kind::Date}});
  const double loaded = MDYToJulian(1, 1, 2015), updated = MDYToJulian(1, 1, 2020);
  fields.Add({Text("NORTH"), Text("Tarn North"), Text("Tarn Nord"), 3, loaded, updated, loaded, updated, loaded, updated});
  fields.Add({Text("SOUTH"), Text("Tarn South"), Value(), 2, loaded, updated, Value(), Value(), loaded, updated});
  CRowWriter intervals(&db, "interval_info",
                       {{"completion_key", Kind::Text}, {"zone_code", Kind::Text}, {"field_code", Kind::Text}});
  intervals.Add({Text("T-101"), Text("UPPER"), Text("NORTH")});
  intervals.Add({Text("T-101"), Text("LOWER"), Text("NORTH")});
}

// The periodic tables and the cross-reference flags that say which curves each well has.
void WriteHistories(CDatabase& db) {
  CRowWriter production(&db, "monthly_production",
                        {{"completion_key", Kind::Text}, {"prod_date", Kind::Date}, {"field_code", Kind::Text},
                         {"OIL", Kind::Number}, {"GAS", Kind::Number}, {"WATER", Kind::Number}});
  CRowWriter injection(&db, "monthly_injection",
                       {{"completion_key", Kind::Text}, {"inj_date", Kind::Date}, {"field_code", Kind::Text},
                        {"WATER_INJ", Kind::Number}});
  CRowWriter tests(&db, "well_tests",
                   {{"completion_key", Kind::Text}, {"test_date", Kind::Date}, {"field_code", Kind::Text},
                    {"BHP", Kind::Number}, {"TEST_REMARK", Kind::Text}});
  CRowWriter zones(&db, "interval_production",
                   {{"completion_key", Kind::Text}, {"zone_code", Kind::Text}, {"prod_date", Kind::Date},
                    {"field_code", Kind::Text}, {"ZONE_OIL", Kind::Number}, {"ZONE_GAS", Kind::Number}});
  CRowWriter flags(&db, "completion_pidata_xref",
                   {{"completion_key", Kind::Text}, {"field_code", Kind::Text}, {"OIL_flag", Kind::Integer},
                    {"GAS_flag", Kind::Integer}, {"WATER_flag", Kind::Integer}, {"WATER_INJ_flag", Kind::Integer},
                    {"GAS_INJ_flag", Kind::Integer}, {"BHP_flag", Kind::Integer}, {"TEST_REMARK_flag", Kind::Integer}});
  CRowWriter zoneFlags(&db, "interval_pidata_xref",
                       {{"completion_key", Kind::Text}, {"zone_code", Kind::Text}, {"field_code", Kind::Text},
                        {"ZONE_OIL_flag", Kind::Integer}, {"ZONE_GAS_flag", Kind::Integer}});
  for (const Well& w : kWells) {
    const std::vector<Month> months = History(w);
    const bool producer = w.kind != WellKind::Injector;
    for (const Month& m : months) {
      if (producer) {
        production.Add({Text(w.key), m.date, Text(w.field), m.oil, m.gas, m.water});
      } else {
        injection.Add({Text(w.key), m.date, Text(w.field), m.injected});
      }
    }
    const std::vector<Test> wellTests = Tests(w, months);
    bool remarks = false;
    for (const Test& t : wellTests) {
      tests.Add({Text(w.key), t.date, Text(w.field), t.pressure, Text(t.remark)});
      remarks = remarks || t.remark;
    }
    const int p = producer ? 1 : 0;
    flags.Add({Text(w.key), Text(w.field), p, p, p, producer ? 0 : 1, 0, wellTests.empty() ? 0 : 1, remarks ? 1 : 0});
    if (std::string(w.key) == "T-101") {
      for (const auto& [zone, share] : {std::pair{"UPPER", 0.6}, std::pair{"LOWER", 0.4}}) {
        for (const Month& m : months) {
          zones.Add({Text(w.key), Text(zone), m.date, Text(w.field), Rounded(m.oil * share, 0.1),
                     Rounded(m.gas * share, 0.1)});
        }
        zoneFlags.Add({Text(w.key), Text(zone), Text(w.field), 1, 1});
      }
    }
  }
}

// An annotation and a user-defined forecast, stamped as written by this generator.
void WriteUserData(CDatabase& db) {
  CDateTime stamp;
  stamp.SetDateTime(2020, 1, 1, 0, 0, 0, 0);
  CAnnotation notes;
  notes.SetCompletionKey("T-101");
  notes.SetZoneCode("N/A");
  notes.SetName("Workovers");
  const std::pair<double, const char*> texts[] = {{MDYToJulian(1, 15, 2017), "Acid stimulation"},
                                                  {MDYToJulian(6, 1, 2018), "Pump changed"}};
  for (const auto& [date, text] : texts) {
    auto* t = new CText;
    t->SetPosition(DPOINT{date, 500});
    t->SetText(text);
    notes.Add(t);
  }
  CAnnotTextRec annotations(&db, "");
  annotations.SetTableName("annotation_text");
  annotations.SetFilterColumn("field_code", "NORTH");
  annotations.SetUpdateInfo("example generator", stamp);
  annotations.SetFieldCount(9);
  annotations.m_strFilter = "1 = 0";
  annotations.Open(CRecordset::snapshot, nullptr, CRecordset::appendOnly);
  annotations.WriteAnnotation(&notes);

  // The decline of T-101 carried on for two years.
  const Well& w = kWells[0];
  CCurveObj forecast;
  auto* points = new CURVEPOINT[24];
  for (int i = 0; i < 24; ++i) {
    const double years = (kMonths + i + 0.5) / 12.0;
    points[i] = {1, MonthStart(kMonths + i), Rounded(Rate(w, years), 0.01)};
  }
  forecast.SetCurvePtr(24, points);
  forecast.SetName("OIL_RATE_FORECAST");
  forecast.SetCompletionKey("T-101");
  forecast.SetXType('J');
  forecast.SetXIncrementText("MONTH");
  CUserDefCrvDataRec curves(&db, "");
  curves.SetTableName("completion_userdef_curves");
  curves.SetFilterColumn("field_code", "NORTH");
  curves.SetUpdateInfo("example generator", stamp);
  curves.SetFieldCount(15);
  curves.m_strFilter = "1 = 0";
  curves.Open(CRecordset::snapshot);
  curves.WriteCurve(&forecast, nullptr);
}

struct Tube {
  double sizeOD, couplingOD, insideDiameter;
  const char* grade;
  double weightPerFoot, driftDiameter;
};

// Nominal dimensions (in, lb/ft) of external upset tubing and of common casing, as API 5CT
// tabulates them; the family's tubing and casing catalogue reads these two tables.
const Tube kTubing[] = {
    {1.900, 2.500, 1.610, "J-55", 2.90, 1.516},  {2.375, 3.063, 1.995, "J-55", 4.70, 1.901},
    {2.375, 3.063, 1.995, "N-80", 4.70, 1.901},  {2.875, 3.668, 2.441, "J-55", 6.50, 2.347},
    {2.875, 3.668, 2.441, "N-80", 6.50, 2.347},  {3.500, 4.500, 2.992, "N-80", 9.30, 2.867},
    {4.500, 5.563, 3.958, "N-80", 12.75, 3.833},
};
const Tube kCasing[] = {
    {4.500, 5.000, 4.000, "J-55", 11.60, 3.875}, {5.500, 6.050, 4.892, "N-80", 17.00, 4.767},
    {7.000, 7.656, 6.366, "N-80", 23.00, 6.241}, {9.625, 10.625, 8.835, "N-80", 40.00, 8.679},
};

void WriteTubingCatalogue(CDatabase& db) {
  const std::pair<const char*, std::vector<Tube>> tables[] = {
      {"TUBING", {std::begin(kTubing), std::end(kTubing)}}, {"CASING", {std::begin(kCasing), std::end(kCasing)}}};
  for (const auto& [table, tubes] : tables) {
    db.ExecuteSQL(CString("CREATE TABLE ") + table +
                  " (SizeOutsideDiameter DOUBLE, OutsideDiameter DOUBLE, InsideDiameter DOUBLE, "
                  "GradeDescription VARCHAR(255), WeightPerFoot DOUBLE, DriftDiameter DOUBLE)");
    CRowWriter rows(&db, table,
                    {{"SizeOutsideDiameter", Kind::Number}, {"OutsideDiameter", Kind::Number},
                     {"InsideDiameter", Kind::Number}, {"GradeDescription", Kind::Text},
                     {"WeightPerFoot", Kind::Number}, {"DriftDiameter", Kind::Number}});
    for (const Tube& t : tubes) {
      rows.Add({t.sizeOD, t.couplingOD, t.insideDiameter, CString(t.grade), t.weightPerFoot, t.driftDiameter});
    }
  }
}

// An economics database's daily table, for the production history page's import: the last
// quarter of the producers' history spread evenly over the days of each month, each well its
// own property number (its completion key).
void WriteEconomicsDaily(CDatabase& db) {
  db.ExecuteSQL("CREATE TABLE AC_DAILY (PROPNUM VARCHAR(32), D_DATE TIMESTAMP, OIL DOUBLE, GAS DOUBLE, WATER DOUBLE)");
  CRowWriter rows(&db, "AC_DAILY",
                  {{"PROPNUM", Kind::Text}, {"D_DATE", Kind::Date}, {"OIL", Kind::Number}, {"GAS", Kind::Number},
                   {"WATER", Kind::Number}});
  constexpr int kQuarter = 3;
  for (const Well& w : kWells) {
    if (w.kind == WellKind::Injector || w.lastMonth < kMonths - 1) continue;
    const std::vector<Month> months = History(w);
    for (std::size_t i = months.size() - kQuarter; i < months.size(); ++i) {
      const Month& month = months[i];
      const int days = CDate::DaysInMonth(CDate::GetYear(month.date), CDate::GetMonth(month.date));
      for (int d = 0; d < days; ++d) {
        rows.Add({CString(w.key), month.date + d, Rounded(month.oil / days, 0.01), Rounded(month.gas / days, 0.01),
                  Rounded(month.water / days, 0.01)});
      }
    }
  }
}

}  // namespace

void WriteExampleDatabase(CDatabase& db) {
  WriteWells(db);
  WriteHistories(db);
  WriteUserData(db);
  WriteTubingCatalogue(db);
  WriteEconomicsDaily(db);
}

BOOL MakeExampleDatabase(const CString& path, CString* error) {
  const std::filesystem::path target(path.str());
  std::filesystem::path building = target;
  building += ".new";
  std::error_code ignored;
  std::filesystem::remove(building, ignored);
  try {
    CDatabase db;
    db.OpenEx(SQLiteConnectString(building.string().c_str()), CDatabase::noOdbcDialog);
    CreateSchema(db, DatabaseRole::Permanent);
    db.BeginTrans();
    WriteExampleDatabase(db);
    db.CommitTrans();
    db.Close();
  } catch (CException* e) {
    if (error) *error = e->GetErrorMessage();
    e->Delete();
    std::filesystem::remove(building, ignored);
    return FALSE;
  }
  std::error_code failed;
  std::filesystem::rename(building, target, failed);
  if (failed && error) *error = failed.message().c_str();
  return !failed;
}
