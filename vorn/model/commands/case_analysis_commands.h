#pragma once
// What analysis windows ask of a case: their plot data, the point selection they hand back,
// whether they have an options command, and the in-place text; the Pi option's hold on the
// first pressure entry.
#include <functional>

#include "core/cstring.h"
#include "core/wintypes.h"

class CApparentOHIPPlotData;
class CCurveObj;
class CGraphAnnotation;
class CPredictionPlotData;
class CSensitivityPlotData;
class CVornCase;

namespace vorn::model {

// The plot builders of the analysis, sensitivity and review/prediction plots by kind; the plot
// modules register theirs (an empty builder removes one).
using AnalysisPlotBuilder = std::function<void(CVornCase& vornCase, CApparentOHIPPlotData* data)>;
using SensitivityPlotBuilder = std::function<void(CVornCase& vornCase, CSensitivityPlotData* data)>;
using PredictionPlotBuilder = std::function<void(CVornCase& vornCase, CPredictionPlotData* data)>;
void SetAnalysisPlotBuilder(int kind, AnalysisPlotBuilder builder);
void SetSensitivityPlotBuilder(int kind, SensitivityPlotBuilder builder);
void SetPredictionPlotBuilder(int kind, PredictionPlotBuilder builder);

// The Tehrani kinds, whose results window has no plot.
bool IsTehraniKind(int kind);

// Fills the plot data through the builder of the kind (1 to 30). A Tehrani kind builds nothing;
// without plot data it runs the case's analysis of that kind again. FALSE when nothing was
// done: no builder, or a Tehrani kind whose analysis the case does not have.
BOOL FillAnalysisPlotData(CVornCase& vornCase, int kind, CApparentOHIPPlotData* data);

// Kinds 7 to 11 and 18 to 29 go to their sensitivity builder (9, 20 and 25 to the CARET one,
// registered under 9); others build nothing. FALSE when nothing was built.
BOOL FillSensitivityPlotData(CVornCase& vornCase, int kind, CSensitivityPlotData* data);

// Loads the step constants of the case, then builds the review/prediction plot of the kind.
// FALSE when the kind has no builder.
BOOL FillPredictionPlotData(CVornCase& vornCase, int kind, CPredictionPlotData* data);

// Hands the user's point selection to the case's analysis of the kind, then lets the Pi option
// set the first entry's p/z selection again; nothing without an analysis.
void UpdatePointSelection(CVornCase& vornCase, int kind, CCurveObj* curve, CGraphAnnotation* annotation);

// Pi option 1 selects, 2 deselects the first pressure entry for the p/z analysis (its eligible
// half untouched); other options and an empty history change nothing.
void ApplyPiOption(CVornCase& vornCase);

// Whether an analysis or review window of the kind has an "Options..." command.
BOOL HasAnalysisOptions(int kind);

// "OOIP = N (unit)" or "OGIP = G (unit)", with the m ratio for black oil with a gas cap.
CString GetInPlaceText(const CVornCase& vornCase);

}  // namespace vorn::model
