#pragma once
// The review plots of a case's input data: Cf against pressure (12), Bo and Rs (14), Bg and Z
// (15), Bw (16), Kro and Krg (19) and Kg/Ko (20) against liquid saturation.
#include "core/wintypes.h"

class CPlotData;
class CVornCase;

namespace vorn::plots {

inline constexpr int kCfPlot = 12;
inline constexpr int kBoRsPlot = 14;
inline constexpr int kBgZPlot = 15;
inline constexpr int kBwPlot = 16;
inline constexpr int kRelPermPlot = 19;
inline constexpr int kKgKoPlot = 20;

bool IsReviewPlotKind(int kind);

// Fills the plot data for a review kind; any other kind leaves it empty (FALSE).
BOOL FillPlotData(CVornCase& vornCase, int kind, CPlotData* data);

// Whether the case holds what the review plot needs; shows the plot's message when not.
BOOL CheckReviewPlotData(CVornCase& vornCase, int kind, int showMessage);

}  // namespace vorn::plots
