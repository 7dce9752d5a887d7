#pragma once
// The sheets and windows that the options commands of analysis and review windows open. The
// shell fills this in; the case decides what opens, with what, and what follows an OK.
#include <optional>

#include "core/cstring.h"
#include "core/wintypes.h"
#include "model/commands/prediction_options.h"

class CVornCase;

namespace vorn::model {

// The one page of a "p/z Properties" sheet.
enum class EPoverZOptionsPage { kPoverZ, kPoverZWaterOut };

// An aquifer constant as the review/prediction options page shows it: from the aquifer data and
// from the analysis results saved to the prediction.
struct CAquiferConstantTexts {
  // The label's string id; 0 for U, which the page labels itself.
  UINT labelId = 0;
  CString fromData;
  CString fromAnalysis;
};

// What the review/prediction options page is given.
struct CPredictionOptionsInputs {
  int timeType = 0;
  // The project start date as a Julian day number; 0 without a project.
  double startDate = 0.0;
  CString inPlaceText;
  CAquiferConstantTexts u;
  // Only for an unsteady-state aquifer.
  std::optional<CAquiferConstantTexts> a;
  // Only for an unsteady-state radial or bottom-water aquifer.
  std::optional<CAquiferConstantTexts> rD;
};

struct CPredictionSheetRequest {
  UINT titleId = 0;
  int kind = 0;
  // The page the sheet opens on.
  int page = 0;
  // The pages beside the options page.
  PredictionSheetPages pages;
  CPredictionOptionsInputs options;
};

class IAnalysisOptionsShell {
 public:
  virtual ~IAnalysisOptionsShell() = default;
  // A sheet of the title's string with the one p/z page, which edits the case's p/z options when
  // applied; TRUE on OK.
  virtual BOOL RunPoverZOptionsSheet(CVornCase& vornCase, EPoverZOptionsPage page, UINT titleId) = 0;
  // Open, or show again with the case's present options, the p/z window (kind 3) and the p/z
  // water-out window (kind 6).
  virtual void ShowPoverZPlot(CVornCase& vornCase) = 0;
  virtual void ShowPoverZWaterOutPlot(CVornCase& vornCase) = 0;
  // The sensitivity sheet of the analysis under that outline item; on OK the shell stores the
  // settings and shows the analysis window again.
  virtual void EditSensitivity(CVornCase& vornCase, int outlineItemId) = 0;
  // The review/prediction sheet; IDOK once its pages applied their values to the case, else
  // IDCANCEL.
  virtual int RunPredictionSheet(CVornCase& vornCase, const CPredictionSheetRequest& request) = 0;
};

// The shell of the running program, or null (tests, tools): then no options command opens
// anything.
IAnalysisOptionsShell* GetAnalysisOptionsShell();
void SetAnalysisOptionsShell(IAnalysisOptionsShell* shell);

}  // namespace vorn::model
