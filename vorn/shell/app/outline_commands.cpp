#include "shell/app/outline_commands.h"

#include "model/case/case_outline.h"
#include "shell/app/shell_ids.h"

namespace vorn::shell {

namespace {

struct CItemCommand {
  WORD id;
  ECaseCommand command;
};

// The case's own items by id.
constexpr CItemCommand kItems[] = {
    {1, ECaseCommand::kEditCaseProperties},    {3, ECaseCommand::kEditInitialFluidsInPlace},
    {4, ECaseCommand::kEditReservoirData},     {5, ECaseCommand::kEditAquiferData},
    {6, ECaseCommand::kEditPVTData},           {7, ECaseCommand::kEditProductionHistory},
    {8, ECaseCommand::kEditPressureHistory},   {9, ECaseCommand::kEditWellData},
    {31, ECaseCommand::kEditPoverZOptions},    {37, ECaseCommand::kEditPoverZWaterOutOptions},
};

struct CMenuCommand {
  UINT id;
  ECaseCommand command;
};

constexpr CMenuCommand kMenuCommands[] = {
    {ID_EDIT_FLUIDS_IN_PLACE, ECaseCommand::kEditInitialFluidsInPlace},
    {ID_EDIT_RESERVOIR, ECaseCommand::kEditReservoirData},
    {ID_EDIT_AQUIFER, ECaseCommand::kEditAquiferData},
    {ID_EDIT_PVT, ECaseCommand::kEditPVTData},
    {ID_EDIT_PRODUCTION_HISTORY, ECaseCommand::kEditProductionHistory},
    {ID_EDIT_PRESSURE_HISTORY, ECaseCommand::kEditPressureHistory},
    {ID_EDIT_WELL_DATA, ECaseCommand::kEditWellData},
    {ID_SHOW_BGZ_PLOT, ECaseCommand::kShowBgZPlot},
    {ID_SHOW_BW_PLOT, ECaseCommand::kShowBwPlot},
    {ID_SHOW_BORS_PLOT, ECaseCommand::kShowBoRsPlot},
    {ID_SHOW_CF_PLOT, ECaseCommand::kShowCfVsPressurePlot},
};

}  // namespace

COutlineCommand OutlineCommandFor(WORD id, WORD kind) {
  using vorn::model::kPlotItemId;
  using vorn::model::kPredictionMark;
  using vorn::model::kReportItemId;
  using vorn::model::kSensitivityMark;
  if (id == kPlotItemId) return {ECaseCommand::kShowPlot, kind};
  if (id == kReportItemId) return {ECaseCommand::kShowReport, kind};
  if (kind == kSensitivityMark) return {ECaseCommand::kEditSensitivity, id};
  if (kind == kPredictionMark) return {ECaseCommand::kEditPredictionOptions, id};
  for (const CItemCommand& item : kItems) {
    // The production history opens at its first page.
    if (item.id == id) return {item.command, 0};
  }
  return {};
}

COutlineCommand MenuCaseCommandFor(UINT commandId) {
  for (const CMenuCommand& entry : kMenuCommands) {
    if (entry.id == commandId) return {entry.command, 0};
  }
  return {};
}

}  // namespace vorn::shell
