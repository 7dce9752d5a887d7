#pragma once
// The Reservoir Properties pages' rules: which saturations a reservoir type offers, the
// initial conditions and the compressibilities as the pages show them, and their commits,
// which check everything before they write anything.
#include <optional>

#include "model/dataentry/cf_table_model.h"
#include "model/dataentry/correlation_pages_model.h"
#include "model/dataentry/page_commit.h"

class CReservoirData;
class CVornCase;
class CPVTData;

namespace vorn::model {

// Control ids of the two pages (the templates' names).
inline constexpr int kInitialPressureEdit = 1004;
inline constexpr int kSwoEdit = 1005;
inline constexpr int kSwgEdit = 1006;
inline constexpr int kSogEdit = 1007;
inline constexpr int kCwEdit = 1009;
inline constexpr int kCfEdit = 1013;

struct CSaturationLayout {
  bool swo = true;
  bool sog = true;
  bool swg = true;
};
// Gas reservoirs: Swg only; black oil: Swo, with a gas cap also Sog and Swg.
CSaturationLayout SaturationLayout(int reservoirType, int gasCap);

// The four values; missing ones as the no-value marker (an edit shows those blank).
struct CInitialConditions {
  double pi = 0.0;
  double swo = 0.0;
  double sog = 0.0;
  double swg = 0.0;
};
CInitialConditions InitialConditionsOf(const CReservoirData& data);
// "Must enter a valid initial pressure." for a missing or zero Pi; a Pi outside the pressure
// history's range (0 to 30000) is refused with that range.
CPageCommit CheckInitialPressure(double pi);
// The saturations the project's reservoir type uses against their rules
// (model/dataentry/saturation_rules.h), the focus on the one to correct.
CPageCommit CheckSaturations(const CInitialConditions& values);
// Pi and the saturations checked, then writes Pi and the saturations (0 for those the project's
// reservoir type does not offer), moves the first pressure-history point to the new Pi (or makes
// it, for a case without a history) and rebuilds the case's steps.
CPageCommit CommitInitialConditions(CVornCase& vornCase, const CInitialConditions& values);

// The compressibilities as shown: Cf and Cw in 1/MMpsi.
struct CCompressibilities {
  int cfType = 0;
  int cfCorrelation = 0;
  double cf = 0.0;
  int cwType = 0;
  double cw = 0.0;
  // What the Cf and Cw correlation sheets were given, and the Cf table its sheet checked,
  // written with the rest.
  CCorrelationInputs inputs;
  std::optional<CCfTableEntry> cfTable;
};
CCompressibilities CompressibilitiesOf(const CReservoirData& data);
// "Invalid Cf value." / "Invalid Cw value." for an empty edit; nothing is written then. With
// Cf against pressure the constant Cf is not asked for (an empty one keeps the stored value).
CPageCommit CommitCompressibilities(CVornCase& vornCase, const CCompressibilities& values);

// Cf (1/MMpsi) of a correlation (1 to 3) at the porosity; no value when the porosity is
// missing or zero (the correlation's data must be entered first).
double CorrelatedCf(double porosity, int correlation);
// Cw (1/MMpsi) by Dodson-Standing from the case's brine data at Pi; no value when the
// salinity or the temperature is missing.
double CorrelatedCw(const CPVTData& pvt, double pi);

}  // namespace vorn::model
