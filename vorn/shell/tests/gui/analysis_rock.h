#pragma once
// The rock data the dry-gas sample leaves out (the oil zone's saturations, Cw and Cf) that the
// analyses' check asks for before an analysis window opens.
#include "model/case/vorn_case.h"
#include "rockdata/reservoir_data.h"

namespace vorn::shell::test {

inline void CompleteRockForAnalyses(CVornCase& vornCase) {
  CReservoirData& rock = vornCase.GetReservoirData();
  rock.SetSwo(0.2);
  rock.SetSog(0.0);
  rock.SetSwg(0.2);
  if (rock.GetCw() < 0) rock.SetCw(3e-6);
  if (rock.GetConstantCf() < 0) rock.SetConstantCf(4e-6);
}

}  // namespace vorn::shell::test
