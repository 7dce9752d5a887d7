// The curve dialog's values and their checked write-back.
#include "dataobjects/curve_dialog_fields.h"

#include <charconv>

#include "dataobjects/curve_obj.h"

namespace helvar {
namespace {

CString IntegerText(int v) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return CString(buffer, static_cast<int>(result.ptr - buffer));
}

// A whole number from lo to hi, blanks around it allowed.
bool ReadWhole(const CString& text, int lo, int hi, int& value) {
  CString trimmed = text;
  trimmed.Trim();
  const char* begin = trimmed;
  const char* end = begin + trimmed.GetLength();
  int v = 0;
  const auto result = std::from_chars(begin, end, v);
  if (trimmed.IsEmpty() || result.ec != std::errc() || result.ptr != end || v < lo || v > hi) return false;
  value = v;
  return true;
}

CString RangeMessage(const char* label, int lo, int hi) {
  return CString(label) + " enter a whole number from " + IntegerText(lo) + " to " + IntegerText(hi) + ".";
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

const char* SymbolTypeName(int type) {
  static const char* const kNames[kSymbolTypeCount] = {
      "Triangle",        "Square",        "Triangle Down",        "Diamond",        "Circle",
      "Hollow Triangle", "Hollow Square", "Hollow Triangle Down", "Hollow Diamond", "Hollow Circle"};
  return type >= 0 && type < kSymbolTypeCount ? kNames[type] : "";
}

CurveDialogFields LoadCurveFields(const CCurveObj& curve) {
  CurveDialogFields f;
  f.name = curve.GetName();
  f.nameEditable = curve.GetEditName() != 0;
  f.hideFromLegend = curve.GetHideFromLegend() != 0;
  f.hideLine = curve.GetLineOn() ? 0 : 1;
  f.lineType = Clamp(curve.GetLineType(), 0, 4);
  f.lineWidth = IntegerText(curve.GetLineWidth());
  f.lineColor = curve.GetLineColor();
  f.hideSymbols = curve.GetSymbolOn() ? 0 : 1;
  f.symbolType = Clamp(curve.GetSymbolType(), 0, kSymbolTypeCount - 1);
  f.symbolSize = IntegerText(curve.GetSymbolFactor());
  f.symbolColor = curve.GetSymbolColor();
  f.deselectColor = curve.GetSymbolDeselectColor();
  return f;
}

CurveFieldCheck SaveCurveFields(const CurveDialogFields& f, CCurveObj& curve) {
  int width = curve.GetLineWidth();
  if (!f.hideLine && !ReadWhole(f.lineWidth, kLeastLineWidth, kMostLineWidth, width)) {
    return CurveFieldCheck{false, IDC_CURVE_LINE_WIDTH, RangeMessage("Width:", kLeastLineWidth, kMostLineWidth)};
  }
  int size = curve.GetSymbolFactor();
  if (!f.hideSymbols && !ReadWhole(f.symbolSize, kLeastSymbolSize, kMostSymbolSize, size)) {
    return CurveFieldCheck{false, IDC_CURVE_SYMBOL_SIZE, RangeMessage("Size:", kLeastSymbolSize, kMostSymbolSize)};
  }
  if (f.name.GetLength() > kMostNameChars) {
    return CurveFieldCheck{false, IDC_CURVE_NAME, "Name: enter at most 255 characters."};
  }
  if (f.nameEditable) curve.SetName(f.name);
  curve.SetHideFromLegend(f.hideFromLegend != 0);
  curve.SetLineOn(f.hideLine ? 0 : 1);
  curve.SetSymbolOn(f.hideSymbols ? 0 : 1);
  if (!f.hideLine) {
    curve.SetLineType(Clamp(f.lineType, 0, 4));
    curve.SetLineWidth(width);
    curve.SetLineColor(f.lineColor);
  }
  if (!f.hideSymbols) {
    curve.SetSymbolType(Clamp(f.symbolType, 0, kSymbolTypeCount - 1));
    curve.SetSymbolFactor(size);
    curve.SetSymbolColor(f.symbolColor);
    curve.SetSymbolDeselectColor(f.deselectColor);
  }
  return CurveFieldCheck{};
}

}  // namespace helvar
