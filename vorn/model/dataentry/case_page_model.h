#pragma once
// The case page's values: the case's name and description, stored as typed (an empty name
// too).
#include "core/cstring.h"

class CVornCase;

namespace vorn::model {

struct CCaseValues {
  CString name;
  CString description;
};

CCaseValues CaseValuesOf(const CVornCase& vornCase);
// Stores the values; TRUE when the name changed.
bool StoreCaseValues(CVornCase& vornCase, const CCaseValues& values);

}  // namespace vorn::model
