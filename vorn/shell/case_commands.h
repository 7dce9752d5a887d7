#pragma once
// The case commands: what an outline item or a Data/Analysis menu command does for a case,
// through the model's own rules where it has them (the p/z and prediction options) and the
// window registry's openers for the windows and sheets.
#include "shell/outline_commands.h"

class CVornCase;

namespace vorn::shell {

// Nonzero when the command was taken (a window opened, a sheet ran, or the not-available
// message was shown); 0 for kNone and for a plot or report id that names none.
int RunCaseCommand(CVornCase& vornCase, const COutlineCommand& command);

// Whether the id names a plot (report) item of the case outline.
bool IsPlotId(int id);
bool IsReportId(int id);

// The dynamic command c of the analysis pop-ups: plot c - 1, failing that report c.
BOOL RunDynamicCommand(CVornCase& vornCase, UINT command);

// When the PVT plot commands apply: Bo & Rs for a black-oil project, Cf vs. Pressure for a case
// whose Cf varies with pressure.
bool BoRsPlotApplies(int reservoirType);
bool CfPlotApplies(const CVornCase* vornCase);

}  // namespace vorn::shell
