// The case's plots in the running program: a plot id (from the outline, a menu or a view) is
// checked against the case's data and opened through the main frame, and the views are told
// to load (hint 11; the analysis windows also 14). The plot views reach the program back
// through IPlotShell.
#include "analyses/apparent_ohip.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/checks/completeness_checks.h"
#include "model/engine/engine.h"
#include "plots/plot_dispatch.h"
#include "plots/review_plots.h"
#include "plots/ui/plot_shell.h"
#include "shell/app/case_commands.h"
#include "shell/sheets/history_sheets.h"
#include "shell/app/main_frame.h"
#include "shell/app/outline_commands.h"
#include "shell/sheets/point_selection_pages.h"
#include "shell/app/shell_ids.h"
#include "shell/app/vorn_app.h"
#include "shell/app/vorn_tree_view.h"
#include "shell/app/window_registry.h"

using namespace vorn::shell;
using vorn::plots::CPlotEntry;
using vorn::plots::EPlotFamily;
using vorn::plots::EPlotWindow;

namespace {

constexpr UINT kPressureHistoryNeeded = 2454;
// The plot ids of the p/z window and the p/z water-out window.
constexpr int kPoverZPlot = 32;
constexpr int kPoverZWaterOutPlot = 38;

CMainFrame* MainFrame() {
  CVornApp* app = GetVornApp();
  return app ? app->GetMainFrame() : nullptr;
}

// The prediction data check of the kind (128 shares 126's), then what the kind needs of the
// step table: a table of two steps at least, or a rebuild when no pressure was calculated yet.
BOOL CheckPredictionPlotData(CVornCase& vornCase, int kind) {
  if (!vorn::model::CheckPredictionData(vornCase, kind == 128 ? 126 : kind, TRUE)) return FALSE;
  const CPredictionData& prediction = vornCase.GetPredictionData();
  const bool uncalculated = prediction.GetStepTable().GetCalculatedPressureCurve() == nullptr;
  const bool calculates = prediction.GetHistory() != 0 || prediction.GetPredictions() != 0;
  switch (kind) {
    case 126: case 128: case 130: case 160:
      return vorn::model::BuildStepTable(vornCase) ? TRUE : FALSE;
    case 133:
      if (uncalculated && calculates) vornCase.SetRecalculationFlag(1);
      if (uncalculated || calculates || vornCase.GetPressureArray().GetSize() > 0) return TRUE;
      AfxMessageBox(kPressureHistoryNeeded);
      return FALSE;
    case 157:
      if (uncalculated && calculates) vornCase.SetRecalculationFlag(1);
      return TRUE;
    default:
      if (uncalculated) vornCase.SetRecalculationFlag(1);
      return TRUE;
  }
}

BOOL CheckPlotData(CVornCase& vornCase, const CPlotEntry& entry) {
  if (entry.window == EPlotWindow::kReview) return vorn::plots::CheckReviewPlotData(vornCase, entry.kind, TRUE);
  if (entry.window == EPlotWindow::kPrediction) return CheckPredictionPlotData(vornCase, entry.kind);
  if (entry.family == EPlotFamily::kNone) return TRUE;
  if (entry.family == EPlotFamily::kGas) return vorn::model::CheckOGIPAnalysisData(vornCase, TRUE);
  return vorn::model::CheckOOIPAnalysisData(vornCase, entry.family == EPlotFamily::kOilWithM ? 1 : 0, TRUE);
}

BOOL OpenEntry(CMainFrame& frame, CVornCase& vornCase, const CPlotEntry& entry, UINT title) {
  switch (entry.window) {
    case EPlotWindow::kReview: return frame.OpenPlot(&vornCase, entry.kind, entry.reportId, title);
    case EPlotWindow::kApparentOHIP: return frame.OpenApparentOHIPPlot(&vornCase, entry.kind, entry.reportId, title);
    case EPlotWindow::kPoverZ: return frame.OpenPoverZPlot(&vornCase, entry.kind, entry.reportId, title);
    case EPlotWindow::kAnalysisResults: return frame.OpenAnalysisResults(&vornCase, entry.kind, entry.reportId, title);
    case EPlotWindow::kPrediction: return frame.OpenPredictionPlot(&vornCase, entry.kind, entry.reportId, title);
  }
  return FALSE;
}

// FALSE only for an id that is no plot; a failed check has shown its message.
BOOL ShowPlot(CVornCase& vornCase, int plotId) {
  const auto entry = vorn::plots::FindPlotEntry(plotId);
  if (!entry) return FALSE;
  if (!CheckPlotData(vornCase, *entry)) return TRUE;
  CMainFrame* frame = MainFrame();
  CVornDoc* project = GetProjectDoc();
  if (!frame || !project) return TRUE;
  if (!OpenEntry(*frame, vornCase, *entry, vorn::plots::EntryTitle(*entry, project->GetReservoirType()))) return TRUE;
  project->UpdateAllViews(kHintCasePlots, &vornCase);
  if (entry->window == EPlotWindow::kApparentOHIP || entry->window == EPlotWindow::kAnalysisResults) {
    project->UpdateAllViews(kHintAnalysisWindows, &vornCase);
  }
  return TRUE;
}

class CShellPlotShell : public vorn::plots::IPlotShell {
 public:
  void InstallPlotIndicators() override {
    if (CMainFrame* frame = MainFrame()) frame->SetPlotIndicators();
  }
  void InstallSliderIndicators() override {
    if (CMainFrame* frame = MainFrame()) frame->SetSliderIndicators();
  }
  void InstallDefaultIndicators() override {
    if (CMainFrame* frame = MainFrame()) frame->SetDefaultIndicators();
  }
  BOOL RunCaseCommand(CVornCase& vornCase, UINT id, int code, void* extra) override {
    if (RunOutlineCommand(id, code, extra)) return TRUE;
    if (id >= ID_DYNAMIC_FIRST && id <= ID_DYNAMIC_LAST) {
      if (code == CN_UPDATE_COMMAND_UI) {
        static_cast<CCmdUI*>(extra)->Enable(TRUE);
        return TRUE;
      }
      return code == CN_COMMAND ? RunDynamicCommand(vornCase, id) : FALSE;
    }
    if (MenuCaseCommandFor(id).command == ECaseCommand::kNone) return FALSE;
    if (code == CN_COMMAND) RunMenuCaseCommand(&vornCase, id);
    if (code == CN_UPDATE_COMMAND_UI) {
      const CVornDoc* project = GetProjectDoc();
      BOOL enable = TRUE;
      if (id == ID_SHOW_BORS_PLOT) enable = project && BoRsPlotApplies(project->GetReservoirType());
      if (id == ID_SHOW_CF_PLOT) enable = CfPlotApplies(&vornCase);
      static_cast<CCmdUI*>(extra)->Enable(enable);
    }
    return code == CN_COMMAND || code == CN_UPDATE_COMMAND_UI;
  }
  void ShowReport(CVornCase& vornCase, int reportId) override {
    RunCaseCommand(vornCase, {ECaseCommand::kShowReport, reportId});
  }
  void UpdateAnalysisMenus(CVornCase& vornCase) override {
    if (CVornTreeView* outline = Outline()) outline->UpdateAnalysisMenus(&vornCase);
  }
  void OpenProjectLog() override {
    if (CMainFrame* frame = MainFrame()) frame->OpenProjectLog();
  }
  std::unique_ptr<CPropertyPage> MakeAnalysisSelectionPage(CVornCase& vornCase, CApparentOHIP& analysis) override {
    RegisterHistoryGridClasses();
    return std::make_unique<CAnalysisDataPage>(&vornCase, &analysis);
  }
  std::unique_ptr<CPropertyPage> MakePredictionSelectionPage(CVornCase& vornCase, const CCurveObj& curve, int kind,
                                                             const std::vector<UINT>& selection) override {
    RegisterHistoryGridClasses();
    return std::make_unique<CPredictionDataPage>(&vornCase, &curve, kind, selection);
  }

 private:
  static CVornTreeView* Outline() {
    CVornDoc* project = GetProjectDoc();
    return project ? dynamic_cast<CVornTreeView*>(project->GetTreeView()) : nullptr;
  }
  // The project commands a case's window hands to the outline: Options, Select Case, New Case.
  static BOOL RunOutlineCommand(UINT id, int code, void* extra) {
    if (id != ID_PROJECT_OPTIONS && id != ID_SELECT_CASE && id != ID_NEW_CASE) return FALSE;
    CVornTreeView* outline = Outline();
    if (code == CN_UPDATE_COMMAND_UI) {
      static_cast<CCmdUI*>(extra)->Enable(outline != nullptr);
      return TRUE;
    }
    if (code != CN_COMMAND || !outline) return FALSE;
    if (id == ID_PROJECT_OPTIONS) outline->DoOptions();
    if (id == ID_SELECT_CASE) outline->DoSelectCase();
    if (id == ID_NEW_CASE) outline->DoNewCase();
    return TRUE;
  }
  static int RunCaseCommand(CVornCase& vornCase, const COutlineCommand& command) {
    return vorn::shell::RunCaseCommand(vornCase, command);
  }
};

void RegisterPlot(EWindowKind kind, int plotId) {
  RegisterWindowOpener(kind, [plotId](const CWindowRequest& r) { return r.vornCase ? ShowPlot(*r.vornCase, plotId) : FALSE; });
}

const bool registered = [] {
  static CShellPlotShell shell;
  vorn::plots::SetPlotShell(&shell);
  RegisterWindowOpener(EWindowKind::kPlot, [](const CWindowRequest& r) {
    return r.vornCase ? ShowPlot(*r.vornCase, r.argument) : FALSE;
  });
  RegisterPlot(EWindowKind::kCfVsPressurePlot, vorn::plots::kCfPlot);
  RegisterPlot(EWindowKind::kBoRsPlot, vorn::plots::kBoRsPlot);
  RegisterPlot(EWindowKind::kBgZPlot, vorn::plots::kBgZPlot);
  RegisterPlot(EWindowKind::kBwPlot, vorn::plots::kBwPlot);
  RegisterPlot(EWindowKind::kPoverZPlot, kPoverZPlot);
  RegisterPlot(EWindowKind::kPoverZWaterOutPlot, kPoverZWaterOutPlot);
  return true;
}();

}  // namespace
