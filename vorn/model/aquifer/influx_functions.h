#pragma once
// The dimensionless water-influx functions of the unsteady aquifer models and the terms of
// the steady-state and Fetkovich influx sums that depend on nothing but their arguments.
// Times are dimensionless (tD = a x t); pressures in the case's units.

namespace vorn::model {

// Largest dimensionless time the radial influx is defined for.
inline constexpr double kMaxRadialTD = 2e12;
// Up to this argument a linear aquifer acts as if it had no end.
inline constexpr double kLinearInfiniteActingLimit = 0.25;
// From this argument on the bounded linear influx has reached its late-time form.
inline constexpr double kLinearLateTime = 2.5;

// Outer boundary of a linear aquifer ("Boundary Condition" of the aquifer data).
inline constexpr int kLinearConstantPressure = 0;
inline constexpr int kLinearNoFlow = 1;

// Radial aquifer without end: WD(tD), by the three-range approximation.
double WD_radialInfinite(double tD);
// Bounded radial aquifer: (rD^2 - 1)/2 less its two slowest decaying terms.
double WD_radialBounded(double tD, double rD);
// The time after which the outer boundary of a radial aquifer of this rD is felt.
double RadialBoundaryTime(double rD);
// Radial aquifer of outer radius rD: the bounded form once its boundary is felt (never for
// rD above 25). rD below 2 or tD above 2e12 shows a message and gives 0.
double WD_radial(double tD, double rD);

// Linear aquifer without end.
double WD_linearInfinite(double x);
// Linear aquifer with the outer boundary `boundary`; 0 for an unknown boundary.
double WD_linearBounded(double x, int boundary);
// Linear aquifer at the term's own argument x = a x (tn - ti): the infinite-acting form while
// x is at most 0.25, else the bounded one.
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
