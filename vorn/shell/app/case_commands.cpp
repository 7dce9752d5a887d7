#include "shell/app/case_commands.h"

#include "model/case/case_outline.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/analysis_options.h"
#include "shell/app/window_registry.h"

namespace vorn::shell {

namespace {

bool RowHasItemId(int row, WORD itemId) {
  const auto& table = vorn::model::CaseOutlineTable();
  if (row <= 0 || row >= static_cast<int>(table.size())) return false;
  return LOWORD(table[static_cast<size_t>(row)].itemData) == itemId;
}

EWindowKind KindOf(ECaseCommand command) {
  switch (command) {
    case ECaseCommand::kEditCaseProperties: return EWindowKind::kCaseProperties;
    case ECaseCommand::kEditInitialFluidsInPlace: return EWindowKind::kInitialFluidsInPlace;
    case ECaseCommand::kEditReservoirData: return EWindowKind::kReservoirData;
    case ECaseCommand::kEditAquiferData: return EWindowKind::kAquiferData;
    case ECaseCommand::kEditPVTData: return EWindowKind::kPVTData;
    case ECaseCommand::kEditProductionHistory: return EWindowKind::kProductionHistory;
    case ECaseCommand::kEditPressureHistory: return EWindowKind::kPressureHistory;
    case ECaseCommand::kEditWellData: return EWindowKind::kWellData;
    case ECaseCommand::kShowBgZPlot: return EWindowKind::kBgZPlot;
    case ECaseCommand::kShowBwPlot: return EWindowKind::kBwPlot;
    case ECaseCommand::kShowBoRsPlot: return EWindowKind::kBoRsPlot;
    case ECaseCommand::kShowCfVsPressurePlot: return EWindowKind::kCfVsPressurePlot;
    case ECaseCommand::kShowPlot: return EWindowKind::kPlot;
    case ECaseCommand::kShowReport: return EWindowKind::kReport;
    default: return EWindowKind::kPlot;
  }
}

}  // namespace

bool IsPlotId(int id) { return RowHasItemId(id, vorn::model::kPlotItemId); }
bool IsReportId(int id) { return RowHasItemId(id, vorn::model::kReportItemId); }

int RunCaseCommand(CVornCase& vornCase, const COutlineCommand& command) {
  switch (command.command) {
    case ECaseCommand::kNone:
      return 0;
    case ECaseCommand::kEditPoverZOptions:
      vorn::model::EditPoverZOptions(vornCase);
      return TRUE;
    case ECaseCommand::kEditPoverZWaterOutOptions:
      vorn::model::EditPoverZWaterOutOptions(vornCase);
      return TRUE;
    case ECaseCommand::kEditSensitivity:
      if (auto* shell = vorn::model::GetAnalysisOptionsShell()) shell->EditSensitivity(vornCase, command.argument);
      return TRUE;
    case ECaseCommand::kEditPredictionOptions:
      vorn::model::EditPredictionOptions(vornCase, command.argument, 0);
      return TRUE;
    case ECaseCommand::kShowPlot:
      // An id that is no plot is not the plots' business (the caller may try a report).
      if (!HasWindowOpener(EWindowKind::kPlot) && !IsPlotId(command.argument)) return 0;
      break;
    case ECaseCommand::kShowReport:
      if (!HasWindowOpener(EWindowKind::kReport) && !IsReportId(command.argument)) return 0;
      break;
    default:
      break;
  }
  CWindowRequest request;
  request.vornCase = &vornCase;
  request.argument = command.argument;
  return OpenCaseWindow(KindOf(command.command), request);
}

bool BoRsPlotApplies(int reservoirType) { return reservoirType == CVornDoc::kBlackOil; }

bool CfPlotApplies(const CVornCase* vornCase) {
  return vornCase && vornCase->GetReservoirData().GetCfType() == CReservoirData::kCfVariable;
}

void RunMenuCaseCommand(CVornCase* vornCase, UINT commandId) {
  const CVornDoc* project = GetProjectDoc();
  if (!vornCase || !project) return;
  if (commandId == ID_SHOW_BORS_PLOT && !BoRsPlotApplies(project->GetReservoirType())) return;
  RunCaseCommand(*vornCase, MenuCaseCommandFor(commandId));
}

BOOL RunDynamicCommand(CVornCase& vornCase, UINT command) {
  if (RunCaseCommand(vornCase, {ECaseCommand::kShowPlot, static_cast<int>(command) - 1})) return TRUE;
  return RunCaseCommand(vornCase, {ECaseCommand::kShowReport, static_cast<int>(command)}) ? TRUE : FALSE;
}

}  // namespace vorn::shell
