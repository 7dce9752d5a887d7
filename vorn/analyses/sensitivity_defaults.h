#pragma once
// The sensitivity settings a new analysis starts with, by the case's aquifer model: which
// aquifer parameters can vary, the first one and its range, and the aquifer constants the
// run starts from.
class CSensitivityData;
class CVornCase;

namespace vorn::analyses {

// The aquifer parameters a sensitivity run can vary, by their names "a", "rD", "zD" and "J"
// (compared without regard to case).
enum class EAquiferParameter { kNone, kA, kRD, kZD, kJ };
EAquiferParameter AquiferParameterOf(const char* name);
// The name of a parameter, from the string table.
const char* AquiferParameterName(EAquiferParameter parameter);
// The case's current value of a parameter (no value for kNone).
double GetAquiferParameterValue(const CVornCase& vornCase, EAquiferParameter parameter);
// Writes the sensitivity run's aquifer slot of a parameter; kNone writes nothing.
void SetSensitivitySlot(CSensitivityData& data, EAquiferParameter parameter, double value);

// Only for a case whose aquifer is active: empties the parameter list and the values and fills
// them for the flow model and geometry (radial, linear, bottom water); other models keep the
// emptied lists.
void SetSensitivityDefaults(const CVornCase& vornCase, CSensitivityData& data, int flowModel, int geometry);

}  // namespace vorn::analyses
