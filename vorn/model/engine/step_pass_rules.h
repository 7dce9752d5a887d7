#pragma once
// What the passes over a step table ask of the run's reservoir type.
#include "model/engine/calc_state.h"
#include "model/engine/step.h"
#include "model/case/vorn_doc.h"

namespace vorn::model {

inline bool IsOilRun() { return CalculationState().constants.reservoirType == CVornDoc::kBlackOil; }

inline bool IsWetGasRun() {
  const int type = CalculationState().constants.reservoirType;
  return type == CVornDoc::kWetGas || type == CVornDoc::kRetrogradeGas;
}

// The oil the voidage and volumes count: Np of a black oil, none for gas.
inline double WithdrawnOil(const CApparentOHIPStep& s) { return IsOilRun() ? s.Np : 0.0; }

// The gas they count: Gt of a wet gas (it already holds the condensate's gas equivalent), Gp
// otherwise.
inline double WithdrawnGas(const CApparentOHIPStep& s) { return IsWetGasRun() ? s.Gt : s.Gp; }

}  // namespace vorn::model
