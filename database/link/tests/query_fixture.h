#pragma once
// A connected link over a Data Pool and two permanent databases that hold a few wells and
// their curves: completions D1 (Data Pool), P1 (permanent 1, field NORTH) and Q1 (permanent 2,
// field SOUTH), the interval P1 Z1, monthly production of each over the first three months of
// 2000 (D1's February gas: no value, a marker where the database keeps one exactly), and the
// available-curve rows of the curves.
#include <string>
#include <vector>

#include "connect_fixture.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "general/status_box.h"

using Rows = std::vector<std::vector<std::string>>;

// A status box that cancels once it has shown a line holding the text (never for an empty one).
class CCancellingBox : public IStatusBox {
 public:
  explicit CCancellingBox(const char* cancelAt = "") : cancelAt_(cancelAt) {}
  void UpdateStatusLine(const CString& text, int line) override {
    lines.push_back({line, text.str()});
    if (!cancelAt_.empty() && text.str().find(cancelAt_) != std::string::npos) cancelled_ = true;
  }
  BOOL IsCanceled(BOOL) override { return cancelled_; }
  void SetPos(int position) override { positions.push_back(position); }
  void SetRange(int, int) override {}
  void SetStep(int step) override { steps.push_back(step); }
  void StepIt() override { ++stepped; }

  std::vector<std::pair<int, std::string>> lines;
  std::vector<int> steps, positions;
  int stepped = 0;

 private:
  std::string cancelAt_;
  bool cancelled_ = false;
};

class LinkQueryTest : public ConnectTest {
 public:
  void SetUp() override;

 protected:
  // Rows the fixture adds before connecting: to the Data Pool, to the permanent databases.
  virtual std::string MoreDataPoolRows() const { return ""; }
  // The value of D1's February gas as the fixture stores it: the smallest normal double, or null
  // (which the read fills as 0) where the database cannot keep it exactly.
  std::string FebruaryGas() const;
  // Connects; the test fails when the link does not.
  void ConnectLink();

  static CDBKeyID Completion(const char* key, int databaseNum) { return CDBKeyID(key, "N/A", key, 0, databaseNum); }
  static CDBKeyID Interval(const char* key, const char* zone, int databaseNum) {
    return CDBKeyID(key, zone, CString(key) + "::" + zone, 1, databaseNum);
  }
  // "2000-01-01 00:00:00.000": a timestamp both databases take.
  static std::string Stamp(int year, int month, int day);
  // The points of a curve as (date, value) rows; values as %.6g, "marker" for no value.
  static Rows Points(const CCurveObj& curve);
  // A curve of the identifier with points at the day numbers.
  static CCurveObj MonthlyCurve(const char* name, const CDBKeyID& id, std::vector<std::pair<double, double>> points);
  // Every row of the tables a query must leave alone.
  std::vector<Rows> Picture();
};
