#pragma once
// The small correlation sheets of the compressibility and aquifer pages: Cf from porosity, Cw
// by Dodson-Standing and the brine viscosity. Each sheet's OK commits its own data into the
// case, after every check passed.
#include "model/dataentry/page_commit.h"

class CVornCase;
class CPVTData;

namespace vorn::model {

// Control ids of the three pages.
inline constexpr int kCfCorrelationPorosityEdit = 1270;
inline constexpr int kCwSalinityEdit = 1038;
inline constexpr int kBrineSalinityEdit = 1264;
inline constexpr int kCorrelationTemperatureEdit = 1293;

// Cf correlation: "Must enter a valid porosity." unless 0 < porosity <= 1; then the aquifer's
// porosity and the reservoir's constant Cf (the correlation's value) are written.
CPageCommit CommitCfCorrelation(CVornCase& vornCase, double porosity, int correlation);

// Cw by Dodson-Standing (1/MMpsi) from the values typed; no value when one is missing.
double CorrelatedCw(double salinity, double temperature, double pi, int gasSaturated);
struct CCwCorrelationEntry {
  double salinity = 0.0;
  double temperature = 0.0;
  int gasSaturated = 0;
};
// "Must enter a valid temperature." / "Must enter a valid salinity."; then NaCl, RSWCalc and
// TempF of the PVT data and the reservoir's Cw (at Pi) are written.
CPageCommit CommitCwCorrelation(CVornCase& vornCase, const CCwCorrelationEntry& entry, double pi);

// The brine viscosity (cp) by its correlation; no value when an input is missing.
double CorrelatedBrineViscosity(double salinity, double temperature, double pi);
// Its inputs as the case's PVT data hold them, at the case's Pi.
double CorrelatedBrineViscosity(const CVornCase& vornCase);
// "Must enter a valid salinity." / "Must enter a valid temperature."; then NaCl and TempF of
// the PVT data are written (the viscosity goes with the aquifer's own commit).
CPageCommit CommitBrineCorrelation(CVornCase& vornCase, double salinity, double temperature);

}  // namespace vorn::model
