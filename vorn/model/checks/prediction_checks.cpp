// The review and prediction checks: which data each plot kind needs under the prediction
// settings, and the initial fluids in place.
#include "controls/stringex.h"
#include "core/messages.h"
#include "model/checks/completeness_checks.h"
#include "model/checks/missing_data_list.h"
#include "model/checks/project_kind.h"
#include "model/case/vorn_case.h"
#include "vorn_checks_resources.h"

namespace vorn::model {

namespace {

constexpr const char* kPredictionHeader =
    "Review/Predictions cannot be performed. The following data must be entered:\n";

// The kinds of the seven history plots between 133 and 153.
bool IsHistoryPlotKind(int kind) {
  switch (kind) {
    case 133: case 137: case 140: case 144: case 147: case 150: case 153: return true;
    default: return false;
  }
}

struct PredictionNeeds {
  bool production = false;
  bool pressure = false;
  bool pvt = false;
  bool reservoir = false;
};

PredictionNeeds NeedsOf(int kind, const CPredictionData& p) {
  const bool predictions = p.GetPredictions() != 0;
  const bool history = p.GetHistory() != 0;
  const bool influx = p.GetWaterInflux() != 0;
  PredictionNeeds needs;
  switch (kind) {
    case 126:
    case 130:
      needs.production = !predictions;
      needs.pvt = needs.reservoir = predictions;
      break;
    case 157:
      needs.production = !predictions;
      needs.pressure = true;
      needs.pvt = needs.reservoir = history || predictions;
      break;
    case 160:
      needs.production = !predictions;
      break;
    case 163:
      needs.production = influx && !predictions;
      needs.pvt = needs.reservoir = influx || predictions;
      break;
    default:
      if (IsHistoryPlotKind(kind)) {
        needs.production = history;
        needs.pvt = kind != 133 || history || predictions;
        needs.reservoir = true;
      }
      break;
  }
  return needs;
}

bool NeedsFluidsInPlace(int kind, const CPredictionData& p) {
  const bool predictions = p.GetPredictions() != 0;
  const bool history = p.GetHistory() != 0;
  switch (kind) {
    case 126: case 130: return predictions;
    case 133: return history || predictions;
    case 157: return p.GetXAxis() == 1 || history || predictions;
    case 160: case 163: return IsBlackOilProject();
    default: return IsHistoryPlotKind(kind);
  }
}

// "OOIP is", "mRatio is", "OOIP and mRatio are", "OGIP is", or empty when nothing is missing.
CString MissingInPlaceText(const CVornCase& vornCase) {
  if (!IsBlackOilProject()) return IsMissingQuantity(vornCase.GetInitialOGIP()) ? CStringEx::LoadStringS(IDS_OGIP) + " is" : CString();
  const bool noN = IsMissingQuantity(vornCase.GetInitialOOIP());
  const bool noM = HasGasCapProject() && IsMissingEntry(vornCase.GetMRatio());
  if (noN && noM) return CStringEx::LoadStringS(IDS_OOIP) + " and " + CStringEx::LoadStringS(IDS_MRATIO) + " are";
  if (noN) return CStringEx::LoadStringS(IDS_OOIP) + " is";
  if (noM) return CStringEx::LoadStringS(IDS_MRATIO) + " is";
  return CString();
}

}  // namespace

BOOL CheckPredictionData(CVornCase& vornCase, int kind, int showMessage) {
  const PredictionNeeds needs = NeedsOf(kind, vornCase.GetPredictionData());
  CMissingDataList list(kPredictionHeader);
  list.AddIf(needs.production && !HasProductionHistory(vornCase), "Production History");
  list.AddIf(needs.pressure && !HasPressureHistory(vornCase), "Pressure History");
  if (needs.pvt) AddPVTItems(list, vornCase.GetPVTData(), IsBlackOilProject());
  list.AddIf(needs.reservoir && !CheckReservoirData(vornCase, 0), ReservoirDataItem(vornCase).GetString());
  if (!list.IsComplete() && showMessage) {
    list.Show();
    return FALSE;
  }
  // A quiet check stays quiet about the fluids in place too.
  const BOOL inPlace = CheckInitialFluidsInPlace(vornCase, kind, showMessage);
  return list.IsComplete() && inPlace ? TRUE : FALSE;
}

BOOL CheckInitialFluidsInPlace(const CVornCase& vornCase, int kind, int showMessage) {
  if (!NeedsFluidsInPlace(kind, vornCase.GetPredictionData())) return TRUE;
  const CString missing = MissingInPlaceText(vornCase);
  if (missing.IsEmpty()) return TRUE;
  if (showMessage) {
    // The table's text names its two blanks "%s": filled in by hand, so that a '%' in a case
    // name stays text.
    CString text = CStringEx::LoadStringS(IDS_IN_PLACE_REQUIRED);
    const int first = text.Find("%s");
    if (first >= 0) {
      text.Delete(first, 2);
      text.Insert(first, missing);
      const int second = text.Find("%s", first + missing.GetLength());
      if (second >= 0) {
        text.Delete(second, 2);
        text.Insert(second, vornCase.GetName());
      }
    }
    AfxMessageBox(text, MB_OK);
  }
  return FALSE;
}

}  // namespace vorn::model
