#pragma once
// New curves in the user's default style, from the application profile section "Curve
// Defaults" that the curve attribute page writes.
class CCurveObj;

inline constexpr const char* kCurveDefaultsSection = "Curve Defaults";

// A new curve of nPoints points named "Default Curve"; the caller owns it.
CCurveObj* CreateDefaultCurve(int nPoints);
