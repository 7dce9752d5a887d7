#pragma once
// What an outline item does when it is run (double click or Enter): the case command of the
// item's id and kind. Plot and report items carry their plot or report id as kind; analyses
// with sensitivities and the review and prediction items are told by their kind.
#include "core/wintypes.h"

namespace vorn::shell {

enum class ECaseCommand {
  kNone,
  kEditCaseProperties,
  kEditInitialFluidsInPlace,
  kEditReservoirData,
  kEditAquiferData,
  kEditPVTData,
  kEditProductionHistory,
  kEditPressureHistory,
  kEditWellData,
  kEditPoverZOptions,
  kEditPoverZWaterOutOptions,
  kShowPlot,
  kShowReport,
  kEditSensitivity,
  kEditPredictionOptions,
  kShowBgZPlot,
  kShowBwPlot,
  kShowBoRsPlot,
  kShowCfVsPressurePlot,
};

struct COutlineCommand {
  ECaseCommand command = ECaseCommand::kNone;
  // The plot or report id, the analysis item's id, the page of a sheet.
  int argument = 0;
};

// The command of a case outline item; kNone for group headings.
COutlineCommand OutlineCommandFor(WORD id, WORD kind);

// The command of a menu's data-entry or PVT plot command id (the Data and Analysis menus),
// kNone for other ids.
COutlineCommand MenuCaseCommandFor(UINT commandId);

}  // namespace vorn::shell
