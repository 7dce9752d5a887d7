#pragma once
// What the analysis reports share of texts and template ids: the blank that keeps a field's
// line, texts of the string table, report names, number texts and the project's units.
#include "core/cstring.h"
#include "core/wintypes.h"

namespace vorn::analyses {

// One blank: the field shows nothing and its line stays.
inline constexpr const char* kBlankText = " ";
// Fourteen and ten hyphens: the underline of a table column that is used.
inline constexpr const char* kColumnLine = "--------------";
inline constexpr const char* kShortColumnLine = "----------";

CString LoadText(UINT id);
// An axis title as one line: the line breaks a plot's title ends with are dropped.
CString AxisTitleText(UINT id);
// The string's text with "%1" replaced by "Report"; a text without "%1" as it is.
CString ReportNameOf(UINT id);
// The system's number texts, "%.*f" and "%.*e" with three-digit exponents: "??" for no value,
// "+INF" and "-INF" at the ends of the range.
CString FixedText(double value, int decimals);
CString ScientificText(double value, int decimals);
// The open project's volume unit of a kind (CVornDoc::kGasVolume, kOilVolume,
// kReservoirVolume), in parentheses or bare.
CString UnitText(int volumeKind, bool parentheses);

}  // namespace vorn::analyses
