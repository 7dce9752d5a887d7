#include "plots/sensitivity_edit.h"

#include "analyses/apparent_ohip.h"
#include "analyses/sensitivity_defaults.h"
#include "controls/double.h"
#include "controls/stringex.h"
#include "core/no_value.h"
#include "model/aquifer/aquifer_data.h"
#include "model/case/vorn_case.h"
#include "model/prediction/sensitivity_data.h"
#include "plots/sensitivity_plots.h"

namespace vorn::plots {

namespace {

using vorn::analyses::EAquiferParameter;

struct CFolderKind {
  int folder;
  int kind;
};

constexpr CFolderKind kFolders[] = {{40, 7},  {43, 8},  {51, 9},  {54, 10}, {57, 11}, {75, 18},
                                    {78, 19}, {81, 23}, {84, 24}, {88, 20}, {91, 21}, {94, 22},
                                    {97, 25}, {100, 26}, {103, 27}, {113, 28}, {117, 29}};

CString Constant(const CVornCase& vornCase, EAquiferParameter parameter) {
  const double v = vorn::analyses::GetAquiferParameterValue(vornCase, parameter);
  const CString value = CDouble::Format(v, 5, 1, parameter == EAquiferParameter::kA ? 1 : 0);
  return CStringEx::FormatS("%s = %s", vorn::analyses::AquiferParameterName(parameter), value.GetString());
}

template <class Change>
void ForEachStudy(CVornCase& vornCase, Change change) {
  for (int kind : kSensitivityKinds) {
    if (auto* analysis = dynamic_cast<CApparentOHIP*>(vornCase.GetAnalysis(kind))) change(analysis->GetSensitivityData());
  }
}

}  // namespace

int SensitivityKindOfFolder(int folder) {
  for (const CFolderKind& f : kFolders) {
    if (f.folder == folder) return f.kind;
  }
  return 0;
}

CString DescribeAquiferConstants(const CVornCase& vornCase) {
  const CAquiferData& aquifer = vornCase.GetAquiferData();
  const int geometry = aquifer.GetGeometry();
  const int model = aquifer.GetFlowModel();
  const bool unsteady = model == CAquiferData::kUnsteadyState;
  const bool withJ = model == CAquiferData::kFetkovichSteadyState || model == CAquiferData::kFetkovichPseudoSteadyState;
  const CString a = Constant(vornCase, EAquiferParameter::kA);
  if (geometry == CAquiferData::kRadial && unsteady) {
    return CStringEx::FormatS("%s,  %s", a.GetString(), Constant(vornCase, EAquiferParameter::kRD).GetString());
  }
  if ((geometry == CAquiferData::kRadial || geometry == CAquiferData::kLinear) && withJ) {
    return Constant(vornCase, EAquiferParameter::kJ);
  }
  if (geometry == CAquiferData::kLinear && unsteady) return a;
  if (geometry == CAquiferData::kBottomwater && unsteady) {
    return CStringEx::FormatS("%s,  %s,  %s", a.GetString(), Constant(vornCase, EAquiferParameter::kRD).GetString(),
                              Constant(vornCase, EAquiferParameter::kZD).GetString());
  }
  return CString();
}

void CommitSensitivityEdit(CApparentOHIP& analysis, const CSensitivityData& edited) {
  CSensitivityData& study = analysis.GetSensitivityData();
  const bool firstChanged = study.GetParameter1().CompareNoCase(edited.GetParameter1()) != 0;
  const bool secondChanged = study.GetParameter2().CompareNoCase(edited.GetParameter2()) != 0;
  study.Copy(edited);
  if (firstChanged) {
    const double x = analysis.GetSensitivityBaseValue();
    study.SetParameter1Value(x);
    analysis.SetSensitivityValue(x);
  }
  if (secondChanged) {
    analysis.ApplySensitivityCurve(0, vorn::kNoValue);
    study.SetActiveCurve(0);
  }
}

void ResetSensitivityDefaults(CVornCase& vornCase) {
  const CAquiferData& aquifer = vornCase.GetAquiferData();
  ForEachStudy(vornCase, [&](CSensitivityData& study) {
    vorn::analyses::SetSensitivityDefaults(vornCase, study, aquifer.GetFlowModel(), aquifer.GetGeometry());
  });
}

void DeactivateSensitivities(CVornCase& vornCase) {
  ForEachStudy(vornCase, [](CSensitivityData& study) { study.SetActive(0); });
}

}  // namespace vorn::plots
