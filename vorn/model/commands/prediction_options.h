#pragma once
// The rules of the review/prediction options sheet that do not need its windows: which pages
// it shows for a plot kind, and what its OK does with the case.
#include "core/wintypes.h"

class CVornCase;

namespace vorn::model {

// The pages beside the options page.
struct PredictionSheetPages {
  bool aquiferData = false;
  bool gasCapProduction = false;
  bool wor = false;
  bool recoveryVsPressure = false;
  bool recoveryVsInflux = false;
  bool gasCapSaturation = false;
};

PredictionSheetPages GetPredictionSheetPages(const CVornCase& vornCase, int kind);

// After OK: when the data proves incomplete (the check shows why), kind 133 switches "History"
// off, 157 switches "History" off and sets "X Axis" to 0, 163 switches "Water Influx" off, and 2
// is returned; otherwise the case is marked modified, its plots and reports are refreshed and
// IDOK is returned.
int ApplyPredictionOptions(CVornCase& vornCase, int kind);

}  // namespace vorn::model
