#pragma once
// The thirteen review and prediction plots of a case's step table, by prediction plot kind:
// rates and ratios (126, 128), cumulatives (130), pressure history (133), voidage and influx
// (137, 140), drive indices (144, 147), sweeps (150), fluid volumes (153) and the recovery
// plots (157, 160, 163). Each builder is registered with the case's prediction plot builders at
// load; the case's FillPredictionPlotData calls it after loading the step constants.
#include <vector>

class CCurveObj;
class CPredictionPlotData;
class CVornCase;

namespace vorn::plots {

inline constexpr int kPredictionPlotKinds[] = {126, 128, 130, 133, 137, 140, 144, 147, 150, 153, 157, 160, 163};

// Builds the plot of a prediction kind; FALSE for any other kind.
bool BuildPredictionPlot(CVornCase& vornCase, int kind, CPredictionPlotData& data);

// Stacks area curves given bottom first: each curve above the first adds the one below it at
// every data point, and every curve gets two closing points on the axis, at the last data
// point's x and then the first's, both selected. Curves may be null (skipped).
void StackAreaCurves(const std::vector<CCurveObj*>& bottomFirst);

}  // namespace vorn::plots
