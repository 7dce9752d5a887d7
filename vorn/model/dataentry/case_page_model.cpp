#include "model/dataentry/case_page_model.h"

#include "model/case/vorn_case.h"

namespace vorn::model {

CCaseValues CaseValuesOf(const CVornCase& vornCase) { return {CString(vornCase.GetName()), vornCase.GetDescription()}; }

bool StoreCaseValues(CVornCase& vornCase, const CCaseValues& values) {
  const bool renamed = values.name != CString(vornCase.GetName());
  vornCase.SetName(values.name);
  vornCase.SetDescription(values.description);
  return renamed;
}

}  // namespace vorn::model
