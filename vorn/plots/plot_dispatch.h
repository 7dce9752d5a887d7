#pragma once
// Which window a plot or report id of a case's outline opens: the review plots, the analysis
// plots with their reports, the prediction plots; and how a view routes the dynamic command
// ids 23 to 167 (the plot of the id minus 1 first, then the report of the id).
#include <optional>

#include "core/wintypes.h"

namespace vorn::plots {

enum class EPlotWindow { kReview, kApparentOHIP, kPoverZ, kAnalysisResults, kPrediction };
enum class EPlotFamily { kNone, kGas, kOil, kOilWithM };

struct CPlotEntry {
  int plotId;
  int kind;      // the review plot id, the analysis kind or the prediction kind
  int reportId;  // 0: none
  EPlotFamily family;
  EPlotWindow window;
  UINT titleId;  // 0: the CARET title of the project's reservoir type
};

// The entry of a plot id, or none.
std::optional<CPlotEntry> FindPlotEntry(int plotId);
// The analysis or prediction entry whose report the id is, or none.
std::optional<CPlotEntry> FindReportEntry(int reportId);
// The PVT (17) and relative-permeability (21) reports.
bool IsReviewReportId(int reportId);

// The frame title of an entry for the project's reservoir type.
UINT EntryTitle(const CPlotEntry& entry, int reservoirType);

// What a dynamic command opens.
struct CRoutedCommand {
  enum EKind { kNone, kPlot, kReport } kind = kNone;
  int id = 0;
};
CRoutedCommand RouteCommand(UINT command);

// Review plots, and analysis and prediction windows, share numbers: "Save Results..." and the
// analysis "Options..." belong only to the latter.
enum class EViewCategory { kReview, kAnalysis, kPrediction };
// "Save Results..." of a view: kinds 1, 2, 6, 12 and 13 only without an active aquifer, other
// kinds below 31; never in a review plot.
bool SaveResultsApplies(EViewCategory category, int kind, bool aquiferActive);

}  // namespace vorn::plots
