#pragma once
// The checks that guard every analysis, review and prediction of a case: each returns TRUE
// when the case has the data the calculation needs, and otherwise, when asked to, lists the
// missing items under a header in one message box with the error icon.
//
// One rule for a missing value holds in all of them: a quantity that only a positive number
// can be (temperature, initial pressure, oil and gas in place) is missing when it is not
// entered (-1), has no value, or is zero or below by the zero test; a saturation, a
// compressibility or the m ratio, where 0 is a real value, is missing when not entered (-1)
// or without a value. Entered saturations that leave no hydrocarbon (Swo = 1, Swg + Sog = 1)
// fail the reservoir-data check with their rule's message.
#include "core/cstring.h"
#include "core/wintypes.h"

class CVornCase;

namespace vorn::model {

// Whether a positive quantity is missing, and whether an entered value was left out.
bool IsMissingQuantity(double value);
bool IsMissingEntry(double value);

// At least two entries.
BOOL HasProductionHistory(const CVornCase& vornCase);
BOOL HasPressureHistory(const CVornCase& vornCase);
// TRUE for an empty pressure history; FALSE for pressures without production; else whether the
// production history reaches the last pressure date.
BOOL IsHistoryConsistent(const CVornCase& vornCase);

// needM: the analysis needs the gas-cap ratio of a project with a gas cap.
BOOL CheckOOIPAnalysisData(CVornCase& vornCase, int needM, int showMessage);
BOOL CheckOGIPAnalysisData(CVornCase& vornCase, int showMessage);
BOOL CheckReservoirData(const CVornCase& vornCase, int showMessage);
// "Reservoir Data" as the lists name it, with the broken saturation rule when there is one.
CString ReservoirDataItem(const CVornCase& vornCase);
// The review and prediction plot kinds (126 to 163).
BOOL CheckPredictionData(CVornCase& vornCase, int kind, int showMessage);
BOOL CheckInitialFluidsInPlace(const CVornCase& vornCase, int kind, int showMessage);

}  // namespace vorn::model
