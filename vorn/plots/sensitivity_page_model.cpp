#include "plots/sensitivity_page_model.h"

#include "analyses/sensitivity_defaults.h"
#include "controls/double.h"
#include "controls/stringex.h"
#include "model/aquifer/aquifer_data.h"
#include "model/case/vorn_case.h"
#include "model/prediction/sensitivity_data.h"
#include "plots/sensitivity_values.h"
#include "vorn_data_entry_resources.h"

namespace vorn::plots {

namespace {

using vorn::analyses::AquiferParameterOf;
using vorn::analyses::EAquiferParameter;
using vorn::model::CPageCommit;

constexpr int kDecimals = 1;
// "<none>" of the program's string table.
constexpr UINT kNoParameterId = 2427;

// The range a chosen value of each parameter must lie in. The first parameter's rD defaults
// reach only 24.9 on a radial aquifer while its second values may reach 26: both as the
// program has always had them.
CRange AllowedRange(EAquiferParameter parameter) {
  switch (parameter) {
    case EAquiferParameter::kA: return {0.00001, 100.0};
    case EAquiferParameter::kRD: return {2.0, 26.0};
    case EAquiferParameter::kZD: return {0.05, 1.0};
    case EAquiferParameter::kJ: return {0.00001, 500.0};
    case EAquiferParameter::kNone: break;
  }
  return {};
}

CRange RDRange(int geometry) { return geometry == CAquiferData::kRadial ? CRange{2.0, 26.0} : CRange{4.0, 100.0}; }

CString Number(double value) { return CDouble::Format(value, kDecimals, 1); }


CPageCommit ValidateMinimum(double value, double minimum, int focus) {
  if (value >= minimum) return CPageCommit::Done();
  CString text = CStringEx::LoadStringS(IDS_SENSITIVITY_MINIMUM);
  text.Replace("%1", Number(minimum));
  return CPageCommit::Refused(text, focus);
}

CPageCommit ValidateRange(double value, const CRange& range, int focus) {
  if (value >= range.minimum && value <= range.maximum) return CPageCommit::Done();
  CString text = CStringEx::LoadStringS(IDS_SENSITIVITY_RANGE);
  text.Replace("%1", Number(range.minimum));
  text.Replace("%2", Number(range.maximum));
  return CPageCommit::Refused(text, focus);
}

CPageCommit ValidateOrder(const CSensitivityPageValues& v) {
  if (v.maximum > v.minimum) return CPageCommit::Done();
  return CPageCommit::Refused(CStringEx::LoadStringS(IDS_SENSITIVITY_ORDER), kMinimumEdit);
}

CPageCommit CheckFirst(const CVornCase& vornCase, const CSensitivityPageValues& v) {
  const CAquiferData& aquifer = vornCase.GetAquiferData();
  switch (AquiferParameterOf(v.first.GetString())) {
    case EAquiferParameter::kA: return ValidateOrder(v);
    case EAquiferParameter::kRD: {
      const bool bottomUnsteady = aquifer.GetGeometry() == CAquiferData::kBottomwater &&
                                  aquifer.GetFlowModel() == CAquiferData::kUnsteadyState;
      CPageCommit check = ValidateMinimum(v.minimum, bottomUnsteady ? 4.0 : 2.0, kMinimumEdit);
      return check.committed ? ValidateOrder(v) : check;
    }
    // zD and J check each end against the range, not one end against the other.
    case EAquiferParameter::kZD:
    case EAquiferParameter::kJ: {
      const CRange range = AllowedRange(AquiferParameterOf(v.first.GetString()));
      CPageCommit check = ValidateRange(v.minimum, range, kMinimumEdit);
      return check.committed ? ValidateRange(v.maximum, range, kMaximumEdit) : check;
    }
    case EAquiferParameter::kNone: break;
  }
  return CPageCommit::Done();
}

}  // namespace

bool CanEnableSensitivity(int geometry, int flowModel) {
  const bool knownGeometry = geometry >= CAquiferData::kRadial && geometry <= CAquiferData::kBottomwater;
  const bool noConstant = flowModel == CAquiferData::kSchilthuisSteadyState || flowModel == CAquiferData::kPot;
  return !(knownGeometry && noConstant);
}

std::vector<CString> SecondParameterNames(const CStringArray& names, const CString& first) {
  std::vector<CString> list{CStringEx::LoadStringS(kNoParameterId)};
  for (int i = 0; i < names.GetSize(); ++i) {
    if (names[i].CompareNoCase(first) != 0) list.push_back(names[i]);
  }
  return list;
}

CSecondGroupState SecondGroupState(const CString& second) {
  CSecondGroupState state;
  const EAquiferParameter parameter = AquiferParameterOf(second.GetString());
  state.enabled = parameter != EAquiferParameter::kNone;
  if (parameter == EAquiferParameter::kA) {
    state.spinMinimum = 2;
    state.pointsReadOnly = true;
  }
  return state;
}

int SpinAroundCount(int position, int requestedDelta) { return StepAroundCount(position, requestedDelta > 0 ? 1 : -1); }

CRange FirstParameterDefaults(const CString& first, int geometry) {
  switch (AquiferParameterOf(first.GetString())) {
    case EAquiferParameter::kA: return {0.00001, 100.0};
    case EAquiferParameter::kRD: return geometry == CAquiferData::kRadial ? CRange{2.0, 24.9} : CRange{4.0, 100.0};
    case EAquiferParameter::kZD: return {0.05, 1.0};
    case EAquiferParameter::kJ: return {0.00001, 500.0};
    case EAquiferParameter::kNone: break;
  }
  return {};
}

void SecondParameterDefaults(const CVornCase& vornCase, const CString& second, int count, CSensitivityData& study) {
  const EAquiferParameter parameter = AquiferParameterOf(second.GetString());
  if (parameter == EAquiferParameter::kNone) return;
  if (parameter == EAquiferParameter::kA) {
    SetSensitivityValuesAroundCurrent(study, vorn::analyses::GetAquiferParameterValue(vornCase, parameter), count);
    return;
  }
  const CRange range = parameter == EAquiferParameter::kRD ? RDRange(vornCase.GetAquiferData().GetGeometry())
                                                           : AllowedRange(parameter);
  SetSensitivityValuesLogSpaced(study, range.minimum, range.maximum);
}

CPageCommit CheckSensitivityPage(const CVornCase& vornCase, const CSensitivityPageValues& values) {
  CPageCommit check = CheckFirst(vornCase, values);
  if (!check.committed) return check;
  const EAquiferParameter second = AquiferParameterOf(values.second.GetString());
  if (second == EAquiferParameter::kNone) return CPageCommit::Done();
  for (double value : values.secondValues) {
    check = ValidateRange(value, AllowedRange(second), kPointsGrid);
    if (!check.committed) return check;
  }
  return CPageCommit::Done();
}

void StoreSensitivityPage(const CVornCase& vornCase, const CSensitivityPageValues& values, CSensitivityData& study) {
  study.SetParameter1(values.first);
  study.SetParameter2(values.second);
  study.SetPoints(values.firstPoints);
  study.SetCurves(values.secondPoints);
  study.SetMin(values.minimum);
  study.SetMax(values.maximum);
  const EAquiferParameter second = AquiferParameterOf(values.second.GetString());
  if (second == EAquiferParameter::kNone) return;
  for (std::size_t i = 0; i < values.secondValues.size(); ++i)
    study.SetCurveValue(static_cast<int>(i) + 1, values.secondValues[i]);
  if (second != EAquiferParameter::kJ)
    study.SetCurveValue(0, vorn::analyses::GetAquiferParameterValue(vornCase, second));
}

}  // namespace vorn::plots
