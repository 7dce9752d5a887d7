#pragma once
// What the project and its analyses ask of the program: the sheets and windows of
// IProjectShell and IAnalysisOptionsShell.
#include "model/case/project_views.h"
#include "model/commands/analysis_options_shell.h"

namespace vorn::shell {

class CProjectShell : public IProjectShell {
 public:
  // The project options page in a sheet of the application's title (the case page joins it
  // when there is one); FALSE when cancelled.
  BOOL RunNewProjectWizard(CVornDoc& doc, CVornCase& firstCase) override;
  void EditProjectOptions(CVornDoc& doc) override;
  void OpenProjectLog() override;
  BOOL SaveModified(CVornDoc& doc) override;
  void CloseDocument(CVornDoc& doc) override;
  void ShowProjectPicker() override;
  void ShowHelp(const CString& page) override;
};

// The analysis windows' options: each through its kind in the window registry.
class CAnalysisOptionsShell : public vorn::model::IAnalysisOptionsShell {
 public:
  BOOL RunPoverZOptionsSheet(CVornCase& vornCase, vorn::model::EPoverZOptionsPage page, UINT titleId) override;
  void ShowPoverZPlot(CVornCase& vornCase) override;
  void ShowPoverZWaterOutPlot(CVornCase& vornCase) override;
  void EditSensitivity(CVornCase& vornCase, int outlineItemId) override;
  int RunPredictionSheet(CVornCase& vornCase, const vorn::model::CPredictionSheetRequest& request) override;
};

}  // namespace vorn::shell
