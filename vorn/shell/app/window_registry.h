#pragma once
// The windows and sheets the program opens, by kind, each through an opener that the window's
// own code registers (RegisterWindowOpener). A kind without one says plainly that its window is
// not available yet. Outline items and menu commands reach the openers through the case
// commands (case_commands.h); see README.md for how a new window plugs in.
#include <functional>

#include "core/wintypes.h"

class CVornCase;

namespace vorn::model {
struct CPredictionSheetRequest;
}

namespace vorn::shell {

enum class EWindowKind {
  // The case's data sheets.
  kCaseProperties,
  kInitialFluidsInPlace,
  kReservoirData,
  kAquiferData,
  kPVTData,
  kProductionHistory,
  kPressureHistory,
  kWellData,
  // The case's plots and reports by id, and the PVT and Cf plots.
  kPlot,
  kReport,
  kBgZPlot,
  kBwPlot,
  kBoRsPlot,
  kCfVsPressurePlot,
  // The options of analysis windows (IAnalysisOptionsShell).
  kPoverZOptionsSheet,
  kPoverZPlot,
  kPoverZWaterOutPlot,
  kSensitivitySheet,
  kPredictionSheet,
  // The map selection of the production-history import.
  kMapSelection,
  // The windows of the graph template (136) that the main frame opens.
  kPlotWindow,
  kApparentOHIPWindow,
  kPoverZWindow,
  kAnalysisResultsWindow,
  kPredictionPlotWindow,
  kReportWindow,
  kReportListWindow,
};

struct CWindowRequest {
  CVornCase* vornCase = nullptr;
  // The plot or report id, the outline item, the sheet's page.
  int argument = 0;
  // For kPredictionSheet: what the sheet shows.
  const vorn::model::CPredictionSheetRequest* predictionSheet = nullptr;
};

// What an opener returns: for a window TRUE when it opened (FALSE: the id is not one of its
// kind); for a sheet IDOK or IDCANCEL.
using CWindowOpener = std::function<int(const CWindowRequest& request)>;

// The result of a kind whose window is not there yet, after its message.
inline constexpr int kWindowNotAvailable = -1;

// Replaces the kind's opener; an empty one makes the kind not available again.
void RegisterWindowOpener(EWindowKind kind, CWindowOpener opener);
BOOL HasWindowOpener(EWindowKind kind);
// Runs the kind's opener, or shows "The <name> window is not available yet."
int OpenCaseWindow(EWindowKind kind, const CWindowRequest& request);
// The name of the kind as the not-available message says it.
const char* WindowKindName(EWindowKind kind);
int SayNotAvailable(EWindowKind kind);

}  // namespace vorn::shell
