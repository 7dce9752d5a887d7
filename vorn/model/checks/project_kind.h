#pragma once
// The project attributes the checks and results read (a new project's when none is open).
#include "model/case/vorn_doc.h"

namespace vorn::model {

inline bool IsBlackOilProject() { return ProjectReservoirType() == CVornDoc::kBlackOil; }

// A black-oil project with a gas cap: the one where the m ratio matters.
inline bool HasGasCapProject() { return IsBlackOilProject() && ProjectGasCap() != 0; }

}  // namespace vorn::model
