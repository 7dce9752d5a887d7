#include "shell/app/window_registry.h"

#include <map>

#include "controls/stringex.h"
#include "core/messages.h"

namespace vorn::shell {

namespace {

constexpr UINT kNotAvailableId = 3900;

std::map<EWindowKind, CWindowOpener>& Openers() {
  static std::map<EWindowKind, CWindowOpener> openers;
  return openers;
}

struct CKindName {
  EWindowKind kind;
  const char* name;
};

constexpr CKindName kNames[] = {
    {EWindowKind::kCaseProperties, "Case"},
    {EWindowKind::kInitialFluidsInPlace, "Initial Hydrocarbons In Place"},
    {EWindowKind::kReservoirData, "Reservoir"},
    {EWindowKind::kAquiferData, "Aquifer"},
    {EWindowKind::kPVTData, "PVT"},
    {EWindowKind::kProductionHistory, "Production History"},
    {EWindowKind::kPressureHistory, "Pressure History"},
    {EWindowKind::kWellData, "Well Data"},
    {EWindowKind::kPlot, "Plot"},
    {EWindowKind::kReport, "Report"},
    {EWindowKind::kBgZPlot, "Bg & Z vs. Pressure"},
    {EWindowKind::kBwPlot, "Bw vs. Pressure"},
    {EWindowKind::kBoRsPlot, "Bo & Rs vs. Pressure"},
    {EWindowKind::kCfVsPressurePlot, "Cf vs. Pressure"},
    {EWindowKind::kPoverZOptionsSheet, "p/z Properties"},
    {EWindowKind::kPoverZPlot, "p/z"},
    {EWindowKind::kPoverZWaterOutPlot, "p/z Water-Out"},
    {EWindowKind::kSensitivitySheet, "Sensitivity"},
    {EWindowKind::kPredictionSheet, "Prediction Options"},
    {EWindowKind::kMapSelection, "Map Selection"},
    {EWindowKind::kPlotWindow, "Plot"},
    {EWindowKind::kApparentOHIPWindow, "Analysis"},
    {EWindowKind::kPoverZWindow, "p/z"},
    {EWindowKind::kAnalysisResultsWindow, "Analysis Results"},
    {EWindowKind::kPredictionPlotWindow, "Prediction Plot"},
    {EWindowKind::kReportWindow, "Report"},
    {EWindowKind::kReportListWindow, "Report List"},
};

}  // namespace

void RegisterWindowOpener(EWindowKind kind, CWindowOpener opener) {
  if (opener) {
    Openers()[kind] = std::move(opener);
  } else {
    Openers().erase(kind);
  }
}

BOOL HasWindowOpener(EWindowKind kind) { return Openers().count(kind) != 0; }

const char* WindowKindName(EWindowKind kind) {
  for (const CKindName& entry : kNames) {
    if (entry.kind == kind) return entry.name;
  }
  return "";
}

int SayNotAvailable(EWindowKind kind) {
  CString text;
  text.Format(CStringEx::LoadStringS(kNotAvailableId).GetString(), WindowKindName(kind));
  AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
  return kWindowNotAvailable;
}

int OpenCaseWindow(EWindowKind kind, const CWindowRequest& request) {
  const auto found = Openers().find(kind);
  if (found == Openers().end()) return SayNotAvailable(kind);
  // A copy: the opener may register another one for its kind.
  const CWindowOpener opener = found->second;
  return opener(request);
}

}  // namespace vorn::shell
