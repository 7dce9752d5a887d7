#include "plots/curve_points.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "controls/double.h"
#include "dataobjects/curve_obj.h"

namespace vorn::plots {

namespace {

CString Text(double value) { return IsCurveMarker(value) ? CString() : CDouble::Format(value); }

// The value of a changed cell; an emptied cell is no value.
std::optional<double> Parse(const CString& text, CString& message) {
  CString trimmed = text;
  trimmed.Trim();
  if (trimmed.IsEmpty()) return vorn::kNoValue;
  double value = 0.0;
  if (!CDouble::ValidateAndGet(trimmed, value, &message)) return std::nullopt;
  return value;
}

}  // namespace

std::vector<CPointTexts> PointTextsOf(const CCurveObj& curve) {
  std::vector<CPointTexts> texts;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    CURVEPOINT p{};
    curve.GetCurvePoint(i, &p);
    texts.push_back({Text(p.x), Text(p.y)});
  }
  return texts;
}

CPointsCheck StorePointTexts(CCurveObj& curve, const std::vector<CPointTexts>& shown, const std::vector<CPointTexts>& edited) {
  const size_t rows = std::min({shown.size(), edited.size(), static_cast<size_t>(curve.GetNumPoints())});
  std::vector<CURVEPOINT> points(rows);
  for (size_t i = 0; i < rows; ++i) {
    curve.GetCurvePoint(static_cast<int>(i), &points[i]);
    for (auto [value, before, after] : {std::tuple{&points[i].x, &shown[i].x, &edited[i].x},
                                        std::tuple{&points[i].y, &shown[i].y, &edited[i].y}}) {
      if (*after == *before) continue;
      CString message;
      const auto parsed = Parse(*after, message);
      if (!parsed) return {static_cast<int>(i) + 1, message};
      *value = *parsed;
    }
  }
  for (size_t i = 0; i < rows; ++i) curve.SetCurvePoint(static_cast<int>(i), points[i]);
  return {};
}

}  // namespace vorn::plots
