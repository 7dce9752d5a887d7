// Rates and ratios of the production intervals. A time step that counts as zero (records of
// equal dates) gives rate 0, never a division.
#include "model/common/numerics.h"
#include "model/history/production.h"
#include "model/case/vorn_doc.h"

using vorn::model::HasValue;
using vorn::model::IsZeroDivisor;
using vorn::model::kNoValue;
using vorn::model::Quotient;

double CProductionArray::IntervalRate(int i, Quantity quantity) const {
  if (i < 0 || i + 1 >= GetSize()) return 0.0;
  const CProduction* first = GetAt(i);
  const CProduction* second = GetAt(i + 1);
  const double step = second->GetTime() - first->GetTime();
  if (IsZeroDivisor(step)) return 0.0;
  return ((second->*quantity)() - (first->*quantity)()) * 1000.0 / step;
}

double CProductionArray::GetQo(int i) const { return IntervalRate(i, &CProduction::GetNp); }
double CProductionArray::GetQg(int i) const { return IntervalRate(i, &CProduction::GetGp); }
double CProductionArray::GetQw(int i) const { return IntervalRate(i, &CProduction::GetWp); }
double CProductionArray::GetQgi(int i) const { return IntervalRate(i, &CProduction::GetGi); }
double CProductionArray::GetQwi(int i) const { return IntervalRate(i, &CProduction::GetWi); }

double CProductionArray::GetLiquidRate(int i) const { return GetQo(i) + GetQw(i); }

double CProductionArray::GetTotalGasRate(int i, double x) const { return GetQg(i) + x * GetQo(i); }

double CProductionArray::GetMidTime(int i) const {
  if (i < 0 || i + 1 >= GetSize()) return 0.0;
  return (GetAt(i)->GetTimeValue() + GetAt(i + 1)->GetTimeValue()) / 2.0;
}

double CProductionArray::GetMidDays(int i) const {
  if (i < 0 || i + 1 >= GetSize()) return 0.0;
  return (GetAt(i)->GetTime() + GetAt(i + 1)->GetTime()) / 2.0;
}

double CProductionArray::GetGOR(int i) const { return Quotient(GetQg(i), GetQo(i)); }
double CProductionArray::GetNetGOR(int i) const { return Quotient(GetQg(i) - GetQgi(i), GetQo(i)); }
double CProductionArray::GetWOR(int i) const { return Quotient(GetQw(i), GetQo(i)); }
double CProductionArray::GetGWR(int i) const { return Quotient(GetQg(i), GetQw(i)); }
double CProductionArray::GetWaterCut(int i) const { return Quotient(GetQw(i), GetQo(i) + GetQw(i)); }

double CProductionArray::GetGLR(int i) const {
  const double liquids = vorn::model::ProjectReservoirType() == CVornDoc::kDryGas ? GetQw(i) : GetQo(i) + GetQw(i);
  return Quotient(GetQg(i), liquids);
}

namespace {

// A yield per thousand units of gas; a zero gas rate leaves no yield.
double PerThousand(double numerator, double gasRate) {
  const double q = Quotient(numerator, gasRate);
  return !HasValue(q) ? kNoValue : q * 1000.0;
}

}  // namespace

double CProductionArray::GetCondensateYield(int i) const { return PerThousand(GetQo(i), GetQg(i)); }
double CProductionArray::GetLiquidYield(int i) const { return PerThousand(GetQo(i) + GetQw(i), GetQg(i)); }
double CProductionArray::GetWaterYield(int i) const { return PerThousand(GetQw(i), GetQg(i)); }

double CProductionArray::GetCumGOR(int i) const {
  const CProduction* record = i >= 0 ? GetAt(i) : nullptr;
  return record ? Quotient(record->GetGp(), record->GetNp()) : kNoValue;
}

double CProductionArray::GetCumWOR(int i) const {
  const CProduction* record = i >= 0 ? GetAt(i) : nullptr;
  return record ? Quotient(record->GetWp(), record->GetNp()) : kNoValue;
}
