#pragma once
// What the curve's attribute dialog shows and checks, with no window: its name, line and
// symbol settings, the checked write-back into the curve, and the symbol shapes its list
// offers.
#include "core/cstring.h"
#include "core/wintypes.h"

class CCurveObj;

namespace helvar {

// Control ids of the curve dialog.
enum CurveDialogControl : UINT {
  IDC_CURVE_NAME = 1180,
  IDC_CURVE_HIDE_FROM_LEGEND = 1181,
  IDC_CURVE_SYMBOL_TYPE = 1186,
  IDC_CURVE_SYMBOL_COLOR = 1187,
  IDC_CURVE_DESELECT_COLOR = 1188,
  IDC_CURVE_SYMBOL_SIZE = 1189,
  IDC_CURVE_HIDE_SYMBOLS = 1190,
  IDC_CURVE_LINE_WIDTH = 1191,
  IDC_CURVE_HIDE_LINE = 1192,
  IDC_CURVE_LINE_TYPE = 1193,
  IDC_CURVE_LINE_COLOR = 1194,
};

inline constexpr int kLeastSymbolSize = 4;
inline constexpr int kMostSymbolSize = 22;
inline constexpr int kLeastLineWidth = 1;
inline constexpr int kMostLineWidth = 10;
inline constexpr int kMostNameChars = 255;

// The ten symbol shapes: filled triangle, square, triangle down, diamond, circle, then the
// same shapes hollow.
inline constexpr int kSymbolTypeCount = 10;
const char* SymbolTypeName(int type);

struct CurveDialogFields {
  CString name;
  int nameEditable = 1;
  int hideFromLegend = 0;
  int hideLine = 0;
  int lineType = 0;  // pen style 0 to 4
  CString lineWidth;
  COLORREF lineColor = 0;
  int hideSymbols = 0;
  int symbolType = 0;  // 0 to 9
  CString symbolSize;
  COLORREF symbolColor = 0;
  COLORREF deselectColor = 0;
};

struct CurveFieldCheck {
  bool ok = true;
  UINT control = 0;
  CString message;
};

CurveDialogFields LoadCurveFields(const CCurveObj& curve);
// Checks the sizes of what is shown (a hidden line or hidden symbols keep their own) and,
// when all are good, writes the fields into the curve; on failure the curve is unchanged.
CurveFieldCheck SaveCurveFields(const CurveDialogFields& fields, CCurveObj& curve);

}  // namespace helvar
