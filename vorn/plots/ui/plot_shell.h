#pragma once
// What the plot views ask of the program around them: the plot indicators of the status bar,
// and the case commands of the menus (data sheets, review plots, the dynamic plot and report
// ids) that the program runs for the view's case. The shell installs it at start-up.
#include "core/wintypes.h"

class CVornCase;

namespace vorn::plots {

class IPlotShell {
 public:
  virtual ~IPlotShell() = default;
  virtual void InstallPlotIndicators() = 0;
  // The sensitivity plot's set, with the slider's value pane.
  virtual void InstallSliderIndicators() {}
  // A command or its update-UI request (nCode as in OnCmdMsg) for the case; TRUE when handled.
  virtual BOOL RunCaseCommand(CVornCase& vornCase, UINT id, int code, void* extra) = 0;
  virtual void ShowReport(CVornCase& vornCase, int reportId) = 0;
  virtual void OpenProjectLog() = 0;
};

void SetPlotShell(IPlotShell* shell);
IPlotShell* GetPlotShell();

}  // namespace vorn::plots
