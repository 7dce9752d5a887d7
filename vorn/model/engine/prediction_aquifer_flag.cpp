// Whether the prediction settings hold the aquifer constants their "Aquifer Data" option needs.
#include "model/engine/engine.h"
#include "model/common/numerics.h"
#include "model/case/vorn_case.h"

namespace vorn::model {

bool HasPredictionAquiferValues(const CVornCase& vornCase) {
  const CAquiferData& aquifer = vornCase.GetAquiferData();
  if (aquifer.GetFlowModel() != CAquiferData::kUnsteadyState) return true;
  const CPredictionData& prediction = vornCase.GetPredictionData();
  const auto given = [](double v) { return HasValue(v); };
  switch (aquifer.GetGeometry()) {
    case CAquiferData::kRadial:
    case CAquiferData::kBottomwater:
      return given(prediction.GetUAnalysis()) && given(prediction.GetAAnalysis()) && given(prediction.GetRDAnalysis());
    case CAquiferData::kLinear:
      return given(prediction.GetUAnalysis()) && given(prediction.GetAAnalysis());
    default:
      return true;
  }
}

void UpdatePredictionAquiferFlag(CVornCase& vornCase) {
  if (!HasPredictionAquiferValues(vornCase)) vornCase.GetPredictionData().SetAquiferData(0);
}

}  // namespace vorn::model
