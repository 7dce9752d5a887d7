#pragma once
// The units of the analysis plots' axes, by what the plotted numbers are. The cumulatives are
// kept in the project's volume units (MMSTB and Bscf, or MSTB and MMscf), Bo and Bw in RB/STB
// and Bg in RB/Mscf, so:
//   F (the voidage), We and F - We       the reservoir volume unit (MMRB or MRB)
//   Eg, Efwg                             RB/Mscf
//   Eo, Efwo, Eog                        RB/STB
//   F / E, We / E                        the in-place unit of E (Bscf or MMSTB, ...)
//   (Eg + Efwg) / (Eo + Efwo)            STB/Mscf
//   S (the influx sum)                   psi; psi days for the Schilthuis model
//   S / E                                psi Mscf/RB or psi STB/RB
// so that a slope or intercept read off the axes is in the unit its result line shows.
#include "core/cstring.h"
#include "core/wintypes.h"

class CVornCase;

namespace vorn::analyses {

enum class EAxisUnit {
  kNone,                   // a pure number
  kTime,                   // days in an elapsed-time project; a date axis shows its dates
  kReservoirVolume,        // F, F - We
  kGasVolume,              // G, F / (Eg + Efwg)
  kOilVolume,              // N, F / (Eo + Efwo)
  kGasExpansion,           // Eg + Efwg
  kOilExpansion,           // Eo + Efwo, Eog
  kGasPerOilExpansion,     // (Eg + Efwg) / (Eo + Efwo)
  kInfluxPerGasExpansion,  // S / (Eg + Efwg)
  kInfluxPerOilExpansion,  // S / (Eo + Efwo)
  kGasVolumePerPsi,        // Roach's Beta = R Gt / (Pi - p)
  kPerPsi,                 // Roach's Alpha = (R - 1) / (Pi - p)
  kReservoirVolumePerPsi,  // F / (Pi - p)
  kOilExpansionPerPsi,     // Eo / (Pi - p)
};

// The units of a plot's two axes.
struct CAxisUnits {
  EAxisUnit x = EAxisUnit::kNone;
  EAxisUnit y = EAxisUnit::kNone;
};

// The unit's text in the project's volume units and, for the influx sum, the case's aquifer
// model ("MMRB", "RB/Mscf", "psi days Mscf/RB"); empty for kNone and for time on a date axis.
CString AxisUnitText(EAxisUnit unit, const CVornCase& vornCase);

// "title (unit)", or the title alone where the unit has no text.
CString AxisTitle(const CString& title, EAxisUnit unit, const CVornCase& vornCase);
CString AxisTitle(UINT titleId, EAxisUnit unit, const CVornCase& vornCase);

// The title of a time axis: "Time (Days)" in an elapsed-time project, "Time" over dates.
CString TimeAxisTitle();

}  // namespace vorn::analyses
