#include "model/dataentry/well_data_model.h"

#include "core/no_value.h"
#include "model/case/vorn_case.h"
#include "model/history/well_data.h"

namespace vorn::model {

namespace {

constexpr double kRateScale = 1000.0;

}  // namespace

double ShownFluidRate(double qf) { return qf * kRateScale; }
double StoredFluidRate(double shown) { return shown / kRateScale; }

double ShownPI(double pi, int volumeType) {
  if (!vorn::HasValue(pi)) return pi;
  if (volumeType == 0) return pi * 1000000.0;
  if (volumeType == 1) return pi * 1000.0;
  return pi;
}

CPageCommit CheckWellTable(CWellData& data, EWellTable table, double swo) {
  UINT id = 0;
  CString text;
  BOOL valid = TRUE;
  switch (table) {
    case EWellTable::kWellCount:
      data.SortWellCountHistory();
      valid = data.ValidateWellCountHistory(id, text);
      break;
    case EWellTable::kFBHP:
      data.SortFBHPHistory();
      valid = data.ValidateFBHPHistory(id, text);
      break;
    case EWellTable::kRelPerm:
      data.SortRelPerm();
      valid = data.ValidateRelPerm(id, text, swo);
      break;
    case EWellTable::kViscosity:
      data.SortViscosity();
      valid = data.ValidateViscosity(id, text);
      break;
  }
  return valid ? CPageCommit::Done() : CPageCommit::Refused(text);
}

CPageCommit CommitWellData(CVornCase& vornCase, const CWellData& workingCopy) {
  vornCase.GetWellData() = workingCopy;
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

}  // namespace vorn::model
