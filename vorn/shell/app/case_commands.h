#pragma once
// The case commands: what an outline item or a Data/Analysis menu command does for a case,
// through the model's own rules where it has them (the p/z and prediction options) and the
// window registry's openers for the windows and sheets.
#include "shell/app/outline_commands.h"
#include "shell/app/shell_ids.h"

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

// A Data or PVT plot menu command for the case of the view (Bo & Rs only for black oil).
void RunMenuCaseCommand(CVornCase* vornCase, UINT commandId);

}  // namespace vorn::shell

// The message-map entries of the views that pass the Data menu's and the PVT plots' commands
// to a case: the view defines OnCaseCommand(UINT), OnUpdateBoRsPlot and OnUpdateCfPlot.
#define ON_CASE_COMMANDS()                                                                                 \
  ON_COMMAND_RANGE(vorn::shell::ID_EDIT_FLUIDS_IN_PLACE, vorn::shell::ID_EDIT_PRESSURE_HISTORY, OnCaseCommand) \
  ON_COMMAND_RANGE(vorn::shell::ID_EDIT_WELL_DATA, vorn::shell::ID_EDIT_WELL_DATA, OnCaseCommand)             \
  ON_COMMAND_RANGE(vorn::shell::ID_SHOW_BGZ_PLOT, vorn::shell::ID_SHOW_BGZ_PLOT, OnCaseCommand)               \
  ON_COMMAND_RANGE(vorn::shell::ID_SHOW_BW_PLOT, vorn::shell::ID_SHOW_BW_PLOT, OnCaseCommand)                 \
  ON_COMMAND_RANGE(vorn::shell::ID_SHOW_BORS_PLOT, vorn::shell::ID_SHOW_BORS_PLOT, OnCaseCommand)             \
  ON_COMMAND_RANGE(vorn::shell::ID_SHOW_CF_PLOT, vorn::shell::ID_SHOW_CF_PLOT, OnCaseCommand)                 \
  ON_UPDATE_COMMAND_UI(vorn::shell::ID_SHOW_BORS_PLOT, OnUpdateBoRsPlot)                                     \
  ON_UPDATE_COMMAND_UI(vorn::shell::ID_SHOW_CF_PLOT, OnUpdateCfPlot)

namespace vorn::shell {

}  // namespace vorn::shell
