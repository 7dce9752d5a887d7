#include "model/aquifer/aquifer_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/prediction/prediction_data.h"
#include "reports/predict_sections.h"

namespace vorn::reports {

const CStepTable& CPredictSection::Steps() const { return Prediction().GetStepTable(); }
const CPredictionData& CPredictSection::Prediction() const { return m_pCase->GetPredictionData(); }
int CPredictSection::ReservoirType() const { return vorn::model::ProjectReservoirType(); }
bool CPredictSection::BlackOil() const { return ReservoirType() == CVornDoc::kBlackOil; }
bool CPredictSection::GasCap() const { return vorn::model::ProjectGasCap() != 0; }
bool CPredictSection::AquiferActive() const { return m_pCase->GetAquiferData().GetActive() != 0; }

CString CPredictSection::Volume(int kind, bool parentheses) {
  return vorn::model::ProjectVolumeUnit(kind, parentheses ? 1 : 0);
}

CString CPredictSection::Rate(int kind) {
  if (const CVornDoc* doc = GetProjectDoc()) return doc->GetRateUnit(kind, 0);
  const CVornDoc newProject;
  return newProject.GetRateUnit(kind, 0);
}

}  // namespace vorn::reports
