#pragma once
// The project attributes the checks and results read, with a new project's values (dry gas,
// no gas cap) when no project is open.
#include "model/vorn_doc.h"

namespace vorn::model {

inline bool IsBlackOilProject() {
  const CVornDoc* doc = GetProjectDoc();
  return doc != nullptr && doc->GetReservoirType() == CVornDoc::kBlackOil;
}

// A black-oil project with a gas cap: the one where the m ratio matters.
inline bool HasGasCapProject() {
  const CVornDoc* doc = GetProjectDoc();
  return IsBlackOilProject() && doc->GetGasCap() != 0;
}

}  // namespace vorn::model
