#pragma once
// Curves in the database tests: a monthly curve of an identifier made in code, and the points
// of a curve as text rows to compare.
#include <string>
#include <utility>
#include <vector>

#include "dataobjects/curve_obj.h"

namespace vorn::testing {

// A curve of dated points (day numbers and values), monthly on a date axis, carrying the
// identifier's completion key, zone code and key type.
CCurveObj MonthlyCurve(const char* name, const CString& completionKey, const CString& zoneCode, int keyType,
                       const std::vector<std::pair<double, double>>& points);
// The points as (MM/DD/YYYY, value) rows; values as %.6g, "marker" for a point without a value.
std::vector<std::vector<std::string>> CurvePoints(const CCurveObj& curve);

}  // namespace vorn::testing
