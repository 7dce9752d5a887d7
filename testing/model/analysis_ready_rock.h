#pragma once
// The sample projects leave the oil zone's saturations (and, for some, Cw and a constant Cf)
// out, which the analyses' input check asks for: the values the analysis tests give them.
#include "rockdata/reservoir_data.h"

namespace vorn::model::testing {

inline void CompleteRockForAnalyses(CReservoirData& rock) {
  rock.SetSwo(0.2);
  rock.SetSog(0.0);
  rock.SetSwg(0.2);
  if (rock.GetCw() < 0) rock.SetCw(3e-6);
  if (rock.GetConstantCf() < 0) rock.SetConstantCf(4e-6);
}

}  // namespace vorn::model::testing
