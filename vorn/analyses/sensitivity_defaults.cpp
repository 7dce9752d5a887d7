#include "analyses/sensitivity_defaults.h"

#include <initializer_list>

#include "controls/stringex.h"
#include "model/aquifer/aquifer_data.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/prediction/sensitivity_data.h"
#include "model/case/vorn_case.h"
#include "vorn_resources.h"

namespace vorn::analyses {

namespace {

constexpr const char* kNoSecondParameter = "<none>";

struct ParameterName {
  EAquiferParameter parameter;
  UINT stringId;
};

constexpr ParameterName kParameterNames[] = {
    {EAquiferParameter::kA, IDS_PARAMETER_A},
    {EAquiferParameter::kRD, IDS_PARAMETER_RD},
    {EAquiferParameter::kZD, IDS_PARAMETER_ZD},
    {EAquiferParameter::kJ, IDS_PARAMETER_J},
};

// One row of defaults: the models it serves, the parameter list, the first parameter, whether
// the second becomes "<none>", the range and the constants taken from the aquifer.
struct DefaultsRow {
  std::initializer_list<int> geometries;
  std::initializer_list<int> flowModels;
  std::initializer_list<EAquiferParameter> list;
  EAquiferParameter first;
  bool noSecond;
  double min;
  double max;
};

bool Contains(std::initializer_list<int> values, int value) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

const DefaultsRow* DefaultsFor(int flowModel, int geometry) {
  using P = EAquiferParameter;
  static const DefaultsRow kRows[] = {
      {{CAquiferData::kRadial}, {CAquiferData::kUnsteadyState}, {P::kRD, P::kA}, P::kRD, true, 2.0, 24.9},
      {{CAquiferData::kRadial, CAquiferData::kLinear},
       {CAquiferData::kFetkovichSteadyState, CAquiferData::kFetkovichPseudoSteadyState},
       {P::kJ}, P::kJ, false, 0.00001, 500.0},
      {{CAquiferData::kLinear}, {CAquiferData::kUnsteadyState}, {P::kA}, P::kA, false, 0.00001, 100.0},
      {{CAquiferData::kBottomwater}, {CAquiferData::kUnsteadyState}, {P::kRD, P::kA, P::kZD}, P::kRD, true, 4.0, 100.0},
  };
  for (const DefaultsRow& row : kRows)
    if (Contains(row.geometries, geometry) && Contains(row.flowModels, flowModel)) return &row;
  return nullptr;
}

double CaseValue(const CVornCase& vornCase, EAquiferParameter parameter) {
  switch (parameter) {
    case EAquiferParameter::kA: return vorn::model::GetAquiferA(vornCase);
    case EAquiferParameter::kRD: return vorn::model::GetAquiferRD(vornCase);
    case EAquiferParameter::kZD: return vorn::model::GetAquiferZD(vornCase);
    case EAquiferParameter::kJ: return vorn::model::GetAquiferJ(vornCase);
    case EAquiferParameter::kNone: break;
  }
  return vorn::model::kNoValue;
}

void SetSlot(CSensitivityData& data, EAquiferParameter parameter, double value) {
  switch (parameter) {
    case EAquiferParameter::kA: data.SetA(value); break;
    case EAquiferParameter::kRD: data.SetRD(value); break;
    case EAquiferParameter::kZD: data.SetZD(value); break;
    case EAquiferParameter::kJ: data.SetJ(value); break;
    case EAquiferParameter::kNone: break;
  }
}

}  // namespace

EAquiferParameter AquiferParameterOf(const char* name) {
  for (const ParameterName& entry : kParameterNames)
    if (CStringEx::LoadStringS(entry.stringId).CompareNoCase(name) == 0) return entry.parameter;
  return EAquiferParameter::kNone;
}

const char* AquiferParameterName(EAquiferParameter parameter) {
  static CString names[std::size(kParameterNames)];
  for (std::size_t i = 0; i < std::size(kParameterNames); ++i) {
    if (kParameterNames[i].parameter != parameter) continue;
    if (names[i].IsEmpty()) names[i] = CStringEx::LoadStringS(kParameterNames[i].stringId);
    return names[i];
  }
  return kNoSecondParameter;
}

double GetAquiferParameterValue(const CVornCase& vornCase, EAquiferParameter parameter) {
  return CaseValue(vornCase, parameter);
}

void SetSensitivitySlot(CSensitivityData& data, EAquiferParameter parameter, double value) {
  SetSlot(data, parameter, value);
}

void SetSensitivityDefaults(const CVornCase& vornCase, CSensitivityData& data, int flowModel, int geometry) {
  if (!vornCase.GetAquiferData().IsActive()) return;
  data.GetParameterNames().RemoveAll();
  data.ResetValues();
  const DefaultsRow* row = DefaultsFor(flowModel, geometry);
  if (row == nullptr) return;
  for (EAquiferParameter parameter : row->list) {
    data.GetParameterNames().Add(AquiferParameterName(parameter));
    SetSlot(data, parameter, CaseValue(vornCase, parameter));
  }
  data.SetParameter1(AquiferParameterName(row->first));
  if (row->noSecond) data.SetParameter2(kNoSecondParameter);
  data.SetMin(row->min);
  data.SetMax(row->max);
  data.SetParameter1Value(CaseValue(vornCase, row->first));
  data.SetParameter2Value(0.0);
}

}  // namespace vorn::analyses
