// The sensitivity hooks: how a sensitivity run puts its aquifer parameters into the slots the
// water influx reads in place of the case's values.
#include "analyses/apparent_ohip.h"
#include "analyses/sensitivity_defaults.h"
#include "model/case/vorn_case.h"

namespace {

using vorn::analyses::AquiferParameterOf;
using vorn::analyses::EAquiferParameter;
using vorn::model::HasValue;
using vorn::model::kNoValue;

constexpr const char* kNoSecondParameter = "<none>";
constexpr EAquiferParameter kSlots[] = {EAquiferParameter::kA, EAquiferParameter::kRD, EAquiferParameter::kZD,
                                        EAquiferParameter::kJ};

}  // namespace

void CApparentOHIP::SetSensitivityValue(double v) {
  vorn::analyses::SetSensitivitySlot(*m_pSensitivity, AquiferParameterOf(m_pSensitivity->GetParameter1()), v);
}

double CApparentOHIP::GetSensitivityBaseValue() const {
  if (m_pCase == nullptr) return kNoValue;
  return vorn::analyses::GetAquiferParameterValue(*m_pCase, AquiferParameterOf(m_pSensitivity->GetParameter1()));
}

void CApparentOHIP::ApplySensitivityCurve(int curve, double v) {
  CSensitivityData& data = *m_pSensitivity;
  const double w = !HasValue(v) ? data.GetCurveValue(curve) : v;
  if (data.GetParameter2() != kNoSecondParameter) {
    vorn::analyses::SetSensitivitySlot(data, AquiferParameterOf(data.GetParameter2()), w);
    data.SetParameter2Value(w);
    return;
  }
  if (m_pCase == nullptr) return;
  const EAquiferParameter first = AquiferParameterOf(data.GetParameter1());
  for (EAquiferParameter slot : kSlots)
    if (slot != first)
      vorn::analyses::SetSensitivitySlot(data, slot, vorn::analyses::GetAquiferParameterValue(*m_pCase, slot));
}

void CApparentOHIP::ApplySensitivity() {
  CSensitivityData& data = *m_pSensitivity;
  double w = data.GetParameter1Value();
  if (!HasValue(w)) w = GetSensitivityBaseValue();
  data.SetParameter1Value(w);
  SetSensitivityValue(w);
  ApplySensitivityCurve(data.GetActiveCurve(), kNoValue);
}

void CApparentOHIP::SerializeSensitivity(CArchiveEx& archive) {
  CSensitivityData& data = *m_pSensitivity;
  if (!archive.IsStoring()) m_bOwnSensitivity = true;
  data.Serialize(archive);
  if (HasValue(data.GetParameter1Value())) SetSensitivityValue(data.GetParameter1Value());
  if (HasValue(data.GetParameter2Value())) ApplySensitivityCurve(data.GetActiveCurve(), data.GetParameter2Value());
}
