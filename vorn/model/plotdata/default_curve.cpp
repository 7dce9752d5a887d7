// The default curve style of the profile.
#include "model/plotdata/default_curve.h"

#include <limits>

#include "controls/double.h"
#include "core/profile.h"
#include "dataobjects/curve_obj.h"

namespace {

// A colour stored as number text ("255." as the attribute page writes it); an empty or
// unreadable text, or a number that is no colour, gives the default.
COLORREF ProfileColour(const char* key, COLORREF defaultColour) {
  const CString text = GetProfileString(kCurveDefaultsSection, key, "");
  double value = 0.0;
  if (text.IsEmpty() || !CDouble::ValidateAndGet(text, value)) return defaultColour;
  if (!(value >= 0.0 && value <= static_cast<double>(std::numeric_limits<COLORREF>::max()))) return defaultColour;
  return static_cast<COLORREF>(value);
}

int ProfileInt(const char* key, int defaultValue) {
  return static_cast<int>(GetProfileInt(kCurveDefaultsSection, key, defaultValue));
}

}  // namespace

CCurveObj* CreateDefaultCurve(int nPoints) {
  auto* curve = new CCurveObj(nPoints > 0 ? nPoints : 0);
  curve->SetName("Default Curve");
  curve->SetLineColor(ProfileColour("Line Color", 255));
  curve->SetSymbolType(ProfileInt("Symbol Type", 4));
  curve->SetSymbolFactor(ProfileInt("Symbol Size", 9));
  curve->SetSymbolColor(ProfileColour("Symbol Color", 255));
  curve->SetSymbolDeselectColor(ProfileColour("Deselected Symbol Color", 0));
  curve->SetLineOn(ProfileInt("Show Line", 0));
  curve->SetSymbolOn(ProfileInt("Show Symbols", 1));
  curve->SetLineWidth(ProfileInt("Line Width", 1));
  curve->SetLineType(ProfileInt("Line Type", 0));
  // Drawn and selectable; a curve that only shows a computed line turns selection off.
  curve->SetDraw(1);
  curve->SetSelectable(1);
  return curve;
}
