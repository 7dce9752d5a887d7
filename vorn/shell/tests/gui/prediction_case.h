#pragma once
// What the gas-cap oil sample's base case lacks for its prediction reports: the volumes in
// place (45,000 MSTB under a gas cap of 0.4) and a relative-permeability table over the liquid
// saturations 0.22 to 1.
#include "model/case/vorn_case.h"
#include "model/history/well_data.h"

namespace vorn::shell::test {

inline void ReadyForPrediction(CVornCase& vornCase) {
  vornCase.SetInitialOOIP(45000.0);
  vornCase.SetMRatio(0.4);
  CWellData& wells = vornCase.GetWellData();
  wells.DeleteRelPermRows(0, wells.GetRelPermRowCount());
  const double rows[][3] = {{0.22, 0.0, 0.8}, {0.6, 0.2, 0.2}, {1.0, 1.0, 0.0}};
  wells.InsertRelPermRows(0, 3);
  for (int i = 0; i < 3; ++i) {
    wells.SetRelPermSo(i, rows[i][0]);
    wells.SetRelPermKro(i, rows[i][1]);
    wells.SetRelPermKrg(i, rows[i][2]);
  }
}

}  // namespace vorn::shell::test
