#pragma once
// The rock data the dry-gas sample leaves out (the oil zone's saturations, Cw and Cf) that the
// analyses' check asks for before an analysis window opens.
#include "analysis_ready_rock.h"
#include "model/case/vorn_case.h"

namespace vorn::shell::test {

inline void CompleteRockForAnalyses(CVornCase& vornCase) {
  vorn::model::testing::CompleteRockForAnalyses(vornCase.GetReservoirData());
}

}  // namespace vorn::shell::test
