#include "model/dataentry/production_import.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "controls/stringex.h"
#include "core/messages.h"
#include "core/no_value.h"
#include "dataobjects/curve_array.h"
#include "dates/date.h"
#include "model/case/case_modified.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/production_history_model.h"
#include "model/history/production.h"

namespace vorn::model {

namespace {

constexpr UINT kStartDateAdjustedId = 3111;
constexpr UINT kNothingReadId = 3191;

struct CImportedQuantity {
  UINT dailyCurveId;
  UINT monthlyCurveId;
  EProductionQuantity field;
  bool (*applies)(int reservoirType);
};

bool BlackOil(int type) { return type == CVornDoc::kBlackOil; }
bool Condensate(int type) { return type == CVornDoc::kWetGas || type == CVornDoc::kRetrogradeGas; }
bool Every(int) { return true; }

// In the order they are read and written.
constexpr CImportedQuantity kQuantities[] = {
    {3105, 2439, EProductionQuantity::kNp, BlackOil},    // oil
    {3110, 2444, EProductionQuantity::kNp, Condensate},  // condensate
    {3106, 2440, EProductionQuantity::kGp, Every},       // gas
    {3107, 2441, EProductionQuantity::kWp, Every},       // water
    {3108, 2442, EProductionQuantity::kGi, Every},       // gas injection
    {3109, 2443, EProductionQuantity::kWi, BlackOil},    // water injection
};

// Months counted from year 0, so that differences are whole months.
int MonthNumber(double julian) { return CDate::GetYear(julian) * 12 + CDate::GetMonth(julian) - 1; }

double FirstOfMonth(int monthNumber) { return MDYToJulian(monthNumber % 12 + 1, 1, monthNumber / 12); }

using Points = std::vector<std::pair<double, double>>;

// A read that failed (not one that found nothing): the import stops there.
constexpr int kNoCurve = -1;

// The sum of the wells' curves of the name, or null when the read gave none.
std::unique_ptr<CCurveObj> SumOfRead(const HistoryCurveReader& read, UINT curveId, bool& failed) {
  CCurveObjectArray curves;
  const int result = read(CStringEx::LoadStringS(curveId), curves);
  if (result < kNoCurve) failed = true;
  if (result != 0 || curves.GetSize() == 0) return nullptr;
  return std::unique_ptr<CCurveObj>(CCurveObjectArray::SumAll(curves, nullptr));
}

// The cumulative of both reads of the quantity, as dated points in date order; empty when
// neither read gave a curve.
Points CumulativeOf(const HistoryCurveReader& read, const CImportedQuantity& quantity, bool& failed) {
  std::unique_ptr<CCurveObj> total = SumOfRead(read, quantity.dailyCurveId, failed);
  std::unique_ptr<CCurveObj> monthly = failed ? nullptr : SumOfRead(read, quantity.monthlyCurveId, failed);
  if (monthly) total = total ? std::make_unique<CCurveObj>(*total + *monthly) : std::move(monthly);
  Points points;
  if (!total || failed) return points;
  const double zero = 0.0;
  total->CumCurve(&zero);
  for (int i = 0; i < total->GetNumPoints(); ++i) {
    double x = 0.0;
    double y = 0.0;
    if (total->GetCurveData(i, &x, &y) && HasValue(x) && HasValue(y)) points.emplace_back(x, y);
  }
  std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return points;
}

struct CReadQuantity {
  EProductionQuantity field;
  Points points;
};

// Moves the project's start to the production start, as the project options do: every case
// keeps its calendar days and is marked modified.
bool MoveStartTo(CVornDoc& project, double productionStart) {
  CString projectText;
  CString productionText;
  CDate::FmtMMsDDsYYYY(project.GetStartDate()->JulianValue(), projectText);
  CDate::FmtMMsDDsYYYY(productionStart, productionText);
  CString message;
  message.Format(CStringEx::LoadStringS(kStartDateAdjustedId).GetString(), projectText.GetString(),
                 productionText.GetString());
  AfxMessageBox(message.GetString(), MB_OK | MB_ICONINFORMATION);
  if (!project.MoveStartDate(CDate(productionStart))) return false;
  for (int i = 0; i < project.GetCaseCount(); ++i) {
    CVornCase& other = *project.GetCase(i);
    MarkCaseModified(other, 1);
    UpdateCaseWindows(other);
  }
  return true;
}

// Record 0 stands at the project start, empty; record r holds the month r - 1 after the
// production start's month, dated the first day of the month after it. Each quantity's
// cumulative is that of its last point in or before the record's month: 0 before its first,
// its last total after its last (a well that stopped keeps what it produced).
std::vector<CProductionRow> RowsOf(const std::vector<CReadQuantity>& quantities, double productionStart,
                                   double startJulian, int volumeType) {
  const int firstMonth = MonthNumber(productionStart);
  int lastMonth = firstMonth;
  for (const CReadQuantity& q : quantities) lastMonth = std::max(lastMonth, MonthNumber(q.points.back().first));
  const double origin = CProduction::GetTimeAxisOrigin();
  std::vector<CProductionRow> rows(static_cast<size_t>(lastMonth - firstMonth + 2));
  rows[0].timeValue = origin;
  for (size_t r = 1; r < rows.size(); ++r) {
    rows[r].timeValue = origin + FirstOfMonth(firstMonth + static_cast<int>(r)) - startJulian;
  }
  for (const CReadQuantity& q : quantities) {
    size_t next = 0;
    double total = 0.0;
    for (size_t r = 1; r < rows.size(); ++r) {
      const int month = firstMonth + static_cast<int>(r) - 1;
      while (next < q.points.size() && MonthNumber(q.points[next].first) <= month) total = q.points[next++].second;
      rows[r][q.field] = ImportedVolume(total, volumeType);
    }
  }
  return rows;
}

}  // namespace

int MonthsBetween(const CString& first, const CString& second) {
  const auto parts = [](const CString& text, int& month, int& year) {
    const std::string s = text.str();
    const size_t a = s.find('/');
    const size_t b = a == std::string::npos ? a : s.find('/', a + 1);
    month = std::atoi(s.c_str());
    year = b == std::string::npos ? 0 : std::atoi(s.c_str() + b + 1);
  };
  int month1 = 0;
  int year1 = 0;
  int month2 = 0;
  int year2 = 0;
  parts(first, month1, year1);
  parts(second, month2, year2);
  return month2 + (year2 - year1) * 12 - month1;
}

int HistoryImportSteps(int reservoirType) {
  int steps = 0;
  for (const CImportedQuantity& q : kQuantities) steps += q.applies(reservoirType) ? 1 : 0;
  return steps;
}

EHistoryImport ImportProductionCurves(CVornDoc& project, CVornCase& vornCase, const HistoryCurveReader& read,
                                      const std::function<void()>& quantityDone) {
  const int reservoirType = project.GetReservoirType();
  // Everything is read into quantities of its own first: the case is touched only when some
  // curve came.
  std::vector<CReadQuantity> quantities;
  for (const CImportedQuantity& q : kQuantities) {
    if (!q.applies(reservoirType)) continue;
    bool failed = false;
    Points points = CumulativeOf(read, q, failed);
    // The reader has said what went wrong; a history of some quantities only is no history.
    if (failed) return EHistoryImport::kReadFailed;
    if (!points.empty()) quantities.push_back({q.field, std::move(points)});
    if (quantityDone) quantityDone();
  }
  if (quantities.empty()) {
    AfxMessageBox(kNothingReadId, MB_OK | MB_ICONEXCLAMATION);
    return EHistoryImport::kNothingRead;
  }
  double productionStart = DBL_MAX;
  for (const CReadQuantity& q : quantities) productionStart = std::min(productionStart, q.points.front().first);
  if (project.GetStartDate()->JulianValue() > productionStart && !MoveStartTo(project, productionStart)) {
    return EHistoryImport::kNothingRead;
  }
  CommitProductionHistory(vornCase,
                          RowsOf(quantities, productionStart, project.GetStartDate()->JulianValue(), project.GetVolumeType()));
  return EHistoryImport::kImported;
}

}  // namespace vorn::model
