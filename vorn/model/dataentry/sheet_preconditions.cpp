#include "model/dataentry/sheet_preconditions.h"

#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/missing_value.h"
#include "rockdata/reservoir_data.h"

namespace vorn::model {

unsigned AquiferSheetPrecondition(const CVornCase& vornCase) {
  const CReservoirData& data = vornCase.GetReservoirData();
  if (IsMissingOrZero(data.GetInitialPressure())) return kInvalidInitialPressureMessage;
  // A Cf varying with pressure comes from the table: the constant is not asked for then.
  if (data.GetCfType() == CReservoirData::kCfVariable) {
    if (data.GetCfTableSize() == 0) return kCfTableRequiredMessage;
  } else if (IsMissing(data.GetConstantCf())) {
    return kCfRequiredMessage;
  }
  if (IsMissing(data.GetCw())) return kCwRequiredMessage;
  return 0;
}

unsigned PVTSheetPrecondition(const CVornCase& vornCase) {
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  return IsMissing(pi) || pi <= 0.0 ? kPVTNeedsPiMessage : 0;
}

unsigned PressureHistorySheetPrecondition(const CVornCase& vornCase) {
  return IsMissingOrZero(vornCase.GetReservoirData().GetInitialPressure()) ? kInvalidInitialPressureMessage : 0;
}

unsigned WellDataSheetPrecondition(const CVornCase& vornCase, int reservoirType) {
  if (reservoirType != CVornDoc::kBlackOil) return 0;
  const double swo = vornCase.GetReservoirData().GetSwo();
  if (IsMissing(swo) || swo <= 0.0) return kWellDataNeedsSwoMessage;
  return swo > 1.0 ? kSwoRangeMessage : 0;
}

}  // namespace vorn::model
