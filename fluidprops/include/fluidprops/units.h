#pragma once
// Units and physical constants, named once for the fluid properties and the case model above
// them. The constants in capitals are the library's exported names.

// Gas constant, psia ft3 / (lb-mol degrees R).
inline constexpr double R = 10.732;
// Degrees R at 0 degrees F.
inline constexpr double R_MINUS_F = 459.67;
// Density of water, lb/ft3.
inline constexpr double DENS_WATER = 62.366;
// Cubic feet per barrel.
inline constexpr double CF_PER_BBL = 5.614583333333;

namespace quarlo {

// Degrees R of a temperature in degrees F, by the rounded 460 the published correlations take
// (R_MINUS_F is the exact offset, for the gas volume factor at standard conditions).
constexpr double RankineOf(double fahrenheit) { return fahrenheit + 460.0; }

// Cubic feet per barrel as the aquifer formulas take it, rounded to 5.615.
inline constexpr double kRoundedCubicFeetPerBarrel = 5.615;

}  // namespace quarlo
