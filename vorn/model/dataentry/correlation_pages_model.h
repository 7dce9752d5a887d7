#pragma once
// The small correlation sheets of the compressibility and aquifer pages: Cf from porosity, Cw
// by Dodson-Standing and the brine viscosity. A sheet's OK checks what was typed and hands the
// inputs back to the page that opened it (`CCorrelationInputs`); nothing reaches the case
// until that page's own OK or Apply commits, so its Cancel cancels the correlation too.
#include "core/no_value.h"
#include "model/dataentry/page_commit.h"

class CVornCase;
class CPVTData;

namespace vorn::model {

// Control ids of the three pages.
inline constexpr int kCfCorrelationPorosityEdit = 1270;
inline constexpr int kCwSalinityEdit = 1038;
inline constexpr int kBrineSalinityEdit = 1264;
inline constexpr int kCorrelationTemperatureEdit = 1293;

// The correlations' inputs a page holds until it commits; a value left at no value (or a
// gasSaturated of -1) leaves the case's own.
struct CCorrelationInputs {
  double porosity = vorn::kNoValue;     // the aquifer's porosity, from the Cf correlation
  double salinity = vorn::kNoValue;     // NaCl of the PVT data
  double temperature = vorn::kNoValue;  // TempF of the PVT data
  int gasSaturated = -1;                // RSWCalc of the PVT data
};
// The aquifer porosity and the brine data as they stand with the inputs over the case's.
double PorosityWith(const CVornCase& vornCase, const CCorrelationInputs& inputs);
CPVTData BrineDataWith(const CVornCase& vornCase, const CCorrelationInputs& inputs);
// Writes the inputs given into the case (the committing page marks it edited).
void WriteCorrelationInputs(CVornCase& vornCase, const CCorrelationInputs& inputs);

// Cf correlation: "Must enter a valid porosity." unless 0 < porosity <= 1; else `cf` is the
// correlation's value (1/MMpsi) and `inputs` take the porosity.
CPageCommit CheckCfCorrelation(double porosity, int correlation, double& cf, CCorrelationInputs& inputs);

// Cw by Dodson-Standing (1/MMpsi) from the values typed; no value when one is missing.
double CorrelatedCw(double salinity, double temperature, double pi, int gasSaturated);
struct CCwCorrelationEntry {
  double salinity = 0.0;
  double temperature = 0.0;
  int gasSaturated = 0;
};
// "Must enter a valid temperature." / "Must enter a valid salinity."; else `cw` is the Cw at
// Pi (1/MMpsi) and `inputs` take the salinity, temperature and gas saturation.
CPageCommit CheckCwCorrelation(const CCwCorrelationEntry& entry, double pi, double& cw, CCorrelationInputs& inputs);

// The brine viscosity (cp) by its correlation; no value when an input is missing.
double CorrelatedBrineViscosity(double salinity, double temperature, double pi);
// Its inputs as the case's PVT data hold them (with `inputs` over them), at the case's Pi.
double CorrelatedBrineViscosity(const CVornCase& vornCase, const CCorrelationInputs& inputs = {});
// "Must enter a valid salinity." / "Must enter a valid temperature."; else `inputs` take the
// salinity and temperature (the viscosity goes with the aquifer's own commit).
CPageCommit CheckBrineCorrelation(double salinity, double temperature, CCorrelationInputs& inputs);

}  // namespace vorn::model
