#pragma once
// The "Options..." command of analysis and review windows: by the window's kind, the p/z
// options sheets, the sensitivity sheet of the analysis or the review/prediction sheet, opened
// through the shell's IAnalysisOptionsShell.
#include "core/wintypes.h"
#include "model/commands/analysis_options_shell.h"

class CVornCase;

namespace vorn::model {

enum class EAnalysisOptionsAction { kNone, kPoverZOptions, kPoverZWaterOutOptions, kSensitivity, kPredictionOptions };

struct CAnalysisOptionsCommand {
  EAnalysisOptionsAction action = EAnalysisOptionsAction::kNone;
  // The analysis' outline item for the sensitivity sheet, the plot kind for the prediction sheet.
  int target = 0;
};

// Kind 3 the p/z options, 6 the p/z water-out options, 7 to 11 and 18 to 29 the sensitivity
// sheet of their analysis item, the review plots 126 (also for 128), 130, 133, 137, 140, 144,
// 147, 150, 153, 157, 160 and 163 the prediction sheet of their kind; nothing for the others.
CAnalysisOptionsCommand GetAnalysisOptionsCommand(int kind);

// Runs the kind's command; nothing without a shell or for a kind without one.
void EditAnalysisOptions(CVornCase& vornCase, int kind);

// The "p/z Properties" sheet with the p/z (water-out) options page; on OK the p/z (water-out)
// window is shown again with the new options and TRUE returned, else FALSE.
BOOL EditPoverZOptions(CVornCase& vornCase);
BOOL EditPoverZWaterOutOptions(CVornCase& vornCase);

// What the review/prediction sheet of the kind shows: its pages and the options page's values.
CPredictionSheetRequest MakePredictionSheetRequest(const CVornCase& vornCase, int kind, int page);

// The review/prediction sheet opened on the page; on OK the case takes the options as
// ApplyPredictionOptions says. IDOK, IDCANCEL, or 2 when the data proved incomplete.
int EditPredictionOptions(CVornCase& vornCase, int kind, int page);

}  // namespace vorn::model
