#include "model/dataentry/case_page_model.h"

#include "model/case/vorn_case.h"

namespace vorn::model {

CCaseValues CaseValuesOf(const CVornCase& vornCase) { return {CString(vornCase.GetName()), vornCase.GetDescription()}; }

CPageCommit CheckCaseValues(const CCaseValues& values) {
  CString name = values.name;
  name.Trim();
  if (name.IsEmpty()) return CPageCommit::Refused("Please enter a name for the case.", kCaseNameEdit);
  return CPageCommit::Done();
}

bool StoreCaseValues(CVornCase& vornCase, const CCaseValues& values) {
  const bool renamed = values.name != CString(vornCase.GetName());
  vornCase.SetName(values.name);
  vornCase.SetDescription(values.description);
  return renamed;
}

}  // namespace vorn::model
