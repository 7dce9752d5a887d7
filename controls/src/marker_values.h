#pragma once
// The three doubles with fixed texts, and the texts that read as them.
#include <cfloat>
#include <cmath>
#include <string_view>

#include "core/no_value.h"

namespace kaldor {

inline constexpr std::string_view kNoDataText = "??";
inline constexpr std::string_view kPlusInfinityText = "+INF";
inline constexpr std::string_view kMinusInfinityText = "-INF";

// The text of a marker value (not-a-number counts as no data), or empty for any other value.
inline std::string_view MarkerText(double value) {
  if (!vorn::HasValue(value) || std::isnan(value)) return kNoDataText;
  if (value >= DBL_MAX) return kPlusInfinityText;
  if (value <= -DBL_MAX) return kMinusInfinityText;
  return {};
}

// Reads the marker texts, matched exactly; false for any other text.
bool ReadMarkerText(std::string_view text, double& value);

}  // namespace kaldor
