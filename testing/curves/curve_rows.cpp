#include "curve_rows.h"

#include <cstdio>

#include "dates/date.h"

namespace vorn::testing {

CCurveObj MonthlyCurve(const char* name, const CString& completionKey, const CString& zoneCode, int keyType,
                       const std::vector<std::pair<double, double>>& points) {
  CCurveObj curve;
  auto* list = new CURVEPOINT[points.size()];
  int i = 0;
  for (const auto& [x, y] : points) list[i++] = {1, x, y};
  curve.SetCurvePtr(static_cast<int>(points.size()), list);
  curve.SetName(name);
  curve.SetCompletionKey(completionKey);
  curve.SetZoneCode(zoneCode);
  curve.SetDBKeyType(keyType);
  curve.SetXType('J');
  curve.SetXIncrementText("MONTH");
  return curve;
}

std::vector<std::vector<std::string>> CurvePoints(const CCurveObj& curve) {
  std::vector<std::vector<std::string>> rows;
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

}  // namespace vorn::testing
