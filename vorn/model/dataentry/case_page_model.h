#pragma once
// The case page's values: the case's name and description, stored as typed; a case must have
// a name (the outline shows cases by name).
#include "core/cstring.h"
#include "model/dataentry/page_commit.h"

class CVornCase;

namespace vorn::model {

struct CCaseValues {
  CString name;
  CString description;
};

CCaseValues CaseValuesOf(const CVornCase& vornCase);
inline constexpr int kCaseNameEdit = 1039;
// "Please enter a name for the case." for a name that is empty or only blanks.
CPageCommit CheckCaseValues(const CCaseValues& values);
// Stores the values; TRUE when the name changed.
bool StoreCaseValues(CVornCase& vornCase, const CCaseValues& values);

}  // namespace vorn::model
