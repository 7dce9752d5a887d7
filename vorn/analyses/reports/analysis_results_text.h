#pragma once
// The text of an analysis results pane (the Tehrani analyses without a plot of their own): the
// case, the analysis' name, the fluids in place, the aquifer constant and the regression error,
// and a line saying when there is no plot beside it. No page header.
#include "core/wintypes.h"

class CApparentOHIP;
class CBandedReport;
class CVornCase;

namespace vorn::analyses {

struct CAnalysisResultsPane {
  int kind = 0;
  // The window's title string ("Tehrani OGIP & U %1"); "%1" becomes "Analysis".
  UINT titleId = 0;
  // The analysis' sensitivity study is on: its plot is shown beside the text.
  bool sensitivity = false;
};

// Writes the pane's text for the case's analysis; only the switched-off page header without a
// case, and only the title and error bands without an analysis.
void WriteAnalysisResults(CBandedReport& writer, CVornCase* vornCase, const CApparentOHIP* analysis,
                          const CAnalysisResultsPane& pane);

}  // namespace vorn::analyses
