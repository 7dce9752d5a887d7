#pragma once
// What the plot and report views ask of the program around them: their indicators of the status bar,
// and the case commands of the menus (data sheets, review plots, the dynamic plot and report
// ids) that the program runs for the view's case, and the "Selection" pages of the fits. The
// shell installs it at start-up.
#include <memory>
#include <vector>

#include "core/wintypes.h"
#include "ui/propsheet.h"

class CApparentOHIP;
class CCurveObj;
class CVornCase;

namespace vorn::plots {

class IPlotShell {
 public:
  virtual ~IPlotShell() = default;
  virtual void InstallPlotIndicators() = 0;
  // The sensitivity plot's set, with the slider's value pane.
  virtual void InstallSliderIndicators() {}
  // The set without plot coordinates, for a report.
  virtual void InstallDefaultIndicators() {}
  // A command or its update-UI request (nCode as in OnCmdMsg) for the case; TRUE when handled.
  virtual BOOL RunCaseCommand(CVornCase& vornCase, UINT id, int code, void* extra) = 0;
  virtual void ShowReport(CVornCase& vornCase, int reportId) = 0;
  // Fills the dynamic Analysis submenus of the menu shown with the case's analyses and plots,
  // as the outline's.
  virtual void UpdateAnalysisMenus(CVornCase&) {}
  virtual void OpenProjectLog() = 0;
  // The "Selection" page of an analysis' points, for a sheet the caller runs; it commits to the
  // case on Apply. Null when the program has none.
  virtual std::unique_ptr<CPropertyPage> MakeAnalysisSelectionPage(CVornCase&, CApparentOHIP&) { return nullptr; }
  // The same for a recovery plot's fitted curve (kinds 157, 160); an empty selection is taken
  // from the curve's point flags.
  virtual std::unique_ptr<CPropertyPage> MakePredictionSelectionPage(CVornCase&, const CCurveObj&, int /*kind*/,
                                                                     const std::vector<UINT>& /*selection*/) {
    return nullptr;
  }
};

void SetPlotShell(IPlotShell* shell);
IPlotShell* GetPlotShell();

}  // namespace vorn::plots
