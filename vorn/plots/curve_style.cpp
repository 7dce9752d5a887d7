#include "plots/curve_style.h"

#include "controls/double.h"
#include "core/profile.h"
#include "dataobjects/curve_obj.h"
#include "model/plotdata/default_curve.h"

namespace vorn::plots {

namespace {

void WriteColour(const char* key, COLORREF colour) {
  WriteProfileString(kCurveDefaultsSection, key, CDouble::Format(static_cast<double>(colour)));
}

}  // namespace

CCurveStyle StyleOf(const CCurveObj& curve) {
  return {curve.GetLineOn(),       curve.GetLineColor(),   curve.GetLineWidth(),
          curve.GetLineType(),     curve.GetSymbolOn(),    curve.GetSymbolType(),
          curve.GetSymbolFactor(), curve.GetSymbolColor(), curve.GetSymbolDeselectColor()};
}

void ApplyStyle(CCurveObj& curve, const CCurveStyle& style) {
  curve.SetLineOn(style.showLine);
  curve.SetSymbolOn(style.showSymbols);
  curve.SetSymbolFactor(style.symbolSize);
  curve.SetLineWidth(style.lineWidth);
  curve.SetSymbolType(style.symbolType);
  curve.SetLineType(style.lineType);
  curve.SetSymbolColor(style.symbolColour);
  curve.SetSymbolDeselectColor(style.deselectedColour);
  curve.SetLineColor(style.lineColour);
}

void StoreCurveDefaults(const CCurveStyle& style) {
  WriteProfileInt(kCurveDefaultsSection, "Show Line", style.showLine);
  WriteColour("Line Color", style.lineColour);
  WriteProfileInt(kCurveDefaultsSection, "Line Width", style.lineWidth);
  WriteProfileInt(kCurveDefaultsSection, "Line Type", style.lineType);
  WriteProfileInt(kCurveDefaultsSection, "Show Symbols", style.showSymbols);
  WriteProfileInt(kCurveDefaultsSection, "Symbol Type", style.symbolType);
  WriteProfileInt(kCurveDefaultsSection, "Symbol Size", style.symbolSize);
  WriteColour("Symbol Color", style.symbolColour);
  WriteColour("Deselected Symbol Color", style.deselectedColour);
}

CReadOnlyHold::CReadOnlyHold(CCurveObj* curve) : m_pCurve(curve), m_nWas(curve ? curve->GetReadOnly() : 0) {
  if (m_pCurve) m_pCurve->SetReadOnly(1);
}

CReadOnlyHold::~CReadOnlyHold() {
  if (m_pCurve) m_pCurve->SetReadOnly(m_nWas);
}

}  // namespace vorn::plots
