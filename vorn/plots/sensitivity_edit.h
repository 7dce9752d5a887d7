#pragma once
// Editing an analysis' sensitivity study from its outline folder: which analysis a folder
// holds, the description of the aquifer constants the sensitivity page shows, what the sheet's
// OK does with the edited study, and the case-wide resets.
#include "core/cstring.h"

class CApparentOHIP;
class CSensitivityData;
class CVornCase;

namespace vorn::plots {

// The analysis kind of an outline folder that carries the sensitivity mark; 0 for any other.
int SensitivityKindOfFolder(int folder);

// "a = 1.23456e-003,  rD = 10.00000" and the like for the case's aquifer geometry and flow
// model: a and rD (radial unsteady), J (radial or linear steady and pseudo-steady), a (linear
// unsteady), a, rD and zD (bottom water unsteady); empty for other models.
CString DescribeAquiferConstants(const CVornCase& vornCase);

// The sheet's OK: the edited study becomes the analysis' own. A new first parameter starts
// at the case's value of that constant; a new second parameter applies curve 0.
void CommitSensitivityEdit(CApparentOHIP& analysis, const CSensitivityData& edited);

// Every existing analysis of a sensitivity kind takes the defaults of the case's aquifer model.
void ResetSensitivityDefaults(CVornCase& vornCase);
// Clears "active" in the study of every existing analysis of a sensitivity kind.
void DeactivateSensitivities(CVornCase& vornCase);

}  // namespace vorn::plots
