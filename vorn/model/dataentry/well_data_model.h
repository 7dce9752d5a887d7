#pragma once
// The "Well Data" sheet's rules without a window: the well test's fluid rate and productivity
// index as the page shows them, each grid page's check (its entries sorted first), and the
// commit of the sheet's working copy.
#include "model/dataentry/page_commit.h"

class CVornCase;
class CWellData;

namespace vorn::model {

// The well data tables of the grid pages.
enum class EWellTable { kWellCount, kFBHP, kRelPerm, kViscosity };

// The fluid rate is shown in thousands of the stored unit.
double ShownFluidRate(double qf);
double StoredFluidRate(double shown);
// The PI shown: x 10^6 for volume type 0, x 1000 for volume type 1; no value stays no value.
double ShownPI(double pi, int volumeType);

// Sorts the table's entries and runs its check (the relative permeabilities are given Swo);
// refused with the check's text.
CPageCommit CheckWellTable(CWellData& data, EWellTable table, double swo);

// The working copy goes back into the case, which is marked changed and its windows told.
CPageCommit CommitWellData(CVornCase& vornCase, const CWellData& workingCopy);

}  // namespace vorn::model
