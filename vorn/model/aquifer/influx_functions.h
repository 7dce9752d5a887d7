#pragma once
// The dimensionless water-influx functions of the unsteady aquifer models and the terms of
// the steady-state and Fetkovich influx sums that depend on nothing but their arguments.
// Times are dimensionless (tD = a x t); pressures in the case's units.

namespace vorn::model {

// Largest dimensionless time the radial influx is defined for.
inline constexpr double kMaxRadialTD = 2e12;
// The radial influx without end: a short-time series below this time, a table of the exact
// solution from it on.
inline constexpr double kRadialShortTimeLimit = 0.01;
// Up to this argument a linear aquifer acts as if it had no end: its boundary changes WD by
// less than 0.001 % (at 0.25 it was 0.35 %).
inline constexpr double kLinearInfiniteActingLimit = 0.1;
// From this argument on the bounded linear influx is its late-time form to 1e-13 (from 2.5 the
// no-flow series still had 0.17 % to go).
inline constexpr double kLinearLateTime = 12.5;

// Outer boundary of a linear aquifer ("Boundary Condition" of the aquifer data).
inline constexpr int kLinearConstantPressure = 0;
inline constexpr int kLinearNoFlow = 1;

// Radial aquifer without end: WD(tD), by a short-time series and a table of the exact solution
// (within 4e-7 of it from tD 0.01 to 2e12).
double WD_radialInfinite(double tD);
// Radial aquifer sealed at rD: (rD^2 - 1)/2 less its decay terms; fast from RadialBoundaryTime.
double WD_radialBounded(double tD, double rD);
// The time up to which a radial aquifer of this rD acts as if it had no end: (rD - 1)^2 / 12.
double RadialBoundaryTime(double rD);
// Radial aquifer of outer radius rD: the form without end until its boundary is felt, then the
// bounded form, for every rD, so that WD never exceeds (rD^2 - 1)/2. rD below 2 or tD above
// 2e12 shows a message and gives 0.
double WD_radial(double tD, double rD);

// Linear aquifer without end.
double WD_linearInfinite(double x);
// Linear aquifer with the outer boundary `boundary`; 0 for an unknown boundary.
double WD_linearBounded(double x, int boundary);
// Linear aquifer at the term's own argument x = a x (tn - ti): the infinite-acting form while
// x is at most kLinearInfiniteActingLimit, else the bounded one.
double WD_linear(double x, int boundary);

// One step of a Schilthuis sum: (Pi - (pj + pi)/2) x (ti - tj).
double SchilthuisTerm(double initialPressure, double pressureI, double pressureJ, double elapsed);
// Fetkovich: the aquifer's mean pressure (1 - S/Wei) x Pi after a cumulative influx sum S.
double FetkovichAquiferPressure(double initialPressure, double influxSoFar, double initialEncroachable);
// One step of a Fetkovich sum: (1 - exp(-Pi J dt / Wei)) x Wei / Pi x (pa - (pi + pj)/2); pa is
// Pi for the steady-state model and FetkovichAquiferPressure for the pseudo steady state.
double FetkovichTerm(double initialPressure, double productivityIndex, double elapsed, double initialEncroachable,
                     double aquiferPressure, double pressureI, double pressureJ);

}  // namespace vorn::model
