#include "model/commands/prediction_options.h"

#include "core/messages.h"
#include "model/case/case_modified.h"
#include "model/checks/completeness_checks.h"
#include "model/checks/project_kind.h"
#include "model/case/project_views.h"
#include "model/case/vorn_case.h"

namespace vorn::model {

namespace {

constexpr int kIncompleteData = 2;

bool IsInRange(int kind, int first, int last) { return kind >= first && kind <= last; }

}  // namespace

PredictionSheetPages GetPredictionSheetPages(const CVornCase& vornCase, int kind) {
  const CPredictionData& p = vornCase.GetPredictionData();
  const bool active = vornCase.GetAquiferData().GetActive() != 0;
  const bool oil = IsBlackOilProject();
  const bool gasCap = HasGasCapProject();
  const bool predictions = p.GetPredictions() != 0;
  const bool history = p.GetHistory() != 0;

  PredictionSheetPages pages;
  switch (kind) {
    case 126: case 130: pages.aquiferData = active && predictions; break;
    case 133: pages.aquiferData = active && (predictions || history); break;
    case 157: pages.aquiferData = oil && active && (predictions || history); break;
    case 160: pages.aquiferData = oil && active && predictions; break;
    case 163: pages.aquiferData = oil && active; break;
    default: pages.aquiferData = IsInRange(kind, 137, 153) && active; break;
  }
  pages.gasCapProduction = (kind == 144 || kind == 147 || kind == 150) && gasCap;
  pages.wor = kind == 160 && oil;
  pages.recoveryVsPressure = kind == 157 && oil;
  pages.recoveryVsInflux = kind == 163 && oil;
  pages.gasCapSaturation = kind == 150 && (active || gasCap);
  return pages;
}

int ApplyPredictionOptions(CVornCase& vornCase, int kind) {
  CPredictionData& p = vornCase.GetPredictionData();
  if (!CheckPredictionData(vornCase, kind, 1)) {
    if (kind == 133 || kind == 157) p.SetHistory(0);
    if (kind == 157) p.SetXAxis(0);
    if (kind == 163) p.SetWaterInflux(0);
    return kIncompleteData;
  }
  MarkCaseModified(vornCase, 1);
  UpdateCaseWindows(vornCase);
  return IDOK;
}

}  // namespace vorn::model
