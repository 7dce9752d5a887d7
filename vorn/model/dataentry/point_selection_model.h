#pragma once
// The "Selection" pages' rules without a window: how many ticked points a fit needs, and the
// commits that store an analysis' choice per pressure entry or a prediction plot's choice in
// the prediction data. A short choice is refused and changes nothing.
#include <vector>

#include "core/wintypes.h"
#include "model/dataentry/page_commit.h"

class CVornCase;

namespace vorn::model {

inline constexpr unsigned kSelectAtLeastOneMessage = 2511;
inline constexpr unsigned kSelectAtLeastTwoMessage = 2363;
// The prediction plots whose fitted curves keep a choice of points.
inline constexpr int kPressureRecoveryPlot = 157;
inline constexpr int kWorRecoveryPlot = 160;

// One row of an analysis' page: the pressure entry it stands for and its two flags.
struct CSelectionRow {
  int point = 0;
  bool usable = false;
  bool selected = false;
};

// Ticked and usable rows; through the origin the first row never counts and one is enough,
// otherwise two are needed. 0 when enough, else the message's number.
unsigned AnalysisSelectionShortfall(bool throughOrigin, const std::vector<CSelectionRow>& rows);
// At least two ticked rows, whatever they hold.
unsigned PredictionSelectionShortfall(const std::vector<UINT>& selection);

// Each row's tick becomes its pressure entry's selection for the kind (the usable half kept),
// then the case's Pi option decides the first entry's p/z choice again.
CPageCommit CommitAnalysisSelection(CVornCase& vornCase, int kind, bool throughOrigin,
                                    const std::vector<CSelectionRow>& rows);
// Stored for plot 157 or 160; any other plot stores nothing.
CPageCommit CommitPredictionSelection(CVornCase& vornCase, int plotKind, const std::vector<UINT>& selection);

}  // namespace vorn::model
