#pragma once
// Variants of the sample projects for the report tests: the dry gas's history with condensate
// (a wet gas in elapsed days), and the gas-cap oil without its gas cap, produced anew so that
// its material balance holds again.
#include "case_fixture.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "model/pvt/pvt_data.h"
#include "project_examples.h"

namespace vorn::model::testing {

// Condensate with every gas: 40 Mscf/STB of a 55 °API condensate; elapsed days.
inline void MakeWetGas(CVornDoc& doc, CVornCase& vornCase) {
  doc.SetReservoirType(CVornDoc::kWetGas);
  doc.SetTimeType(CVornDoc::kElapsedDays);
  CPVTData& pvt = vornCase.GetPVTData();
  pvt.SetGOR(40.0);
  pvt.SetCondensateGravity(55.0);
  CProductionArray& production = vornCase.GetProductionArray();
  for (int i = 0; i < production.GetSize(); ++i) {
    CProduction& record = *production.GetAt(i);
    record.SetNp(record.GetGp() * 1000.0 / 40.0 / 1000.0);
  }
}

// No gas cap: one production record per pressure entry, at the solution GOR of Pi, with
// Np Bt = N (Eo + Efwo) for N = 45,000 MSTB (Bt = Bo + (Rsi - Rs) Bg).
inline void RemoveGasCap(CVornDoc& doc, CVornCase& vornCase) {
  doc.SetGasCap(0);
  CPVTData& pvt = vornCase.GetPVTData();
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  const double rsi = pvt.GetRs(pi);
  vornCase.GetProductionArray().Clean();
  for (int i = 0; i < vornCase.GetPressureArray().GetCount(); ++i) {
    const CPressure& entry = *vornCase.GetPressureArray().GetAt(i);
    const double p = entry.GetPressure();
    const double bt = pvt.GetBo(p) + (rsi - pvt.GetRs(p)) * pvt.GetBg(p);
    const double np = kGasCapOilOOIP * (entry.GetEo(vornCase) + entry.GetEfwo(vornCase)) / bt;
    AddProduction(vornCase, {{entry.GetDate(), np, np * rsi, 0.0, 0.0, 0.0}});
  }
}

}  // namespace vorn::model::testing
