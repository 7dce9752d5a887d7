#include "model/dataentry/well_data_model.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "core/no_value.h"
#include "model/case/vorn_case.h"
#include "model/dataentry/value_rules.h"
#include "model/history/well_data.h"

namespace vorn::model {

namespace {

constexpr double kRateScale = 1000.0;

// The first row value that breaks its column's rule, as "Row n: <rule>".
CPageCommit CheckRows(int rows, std::initializer_list<std::pair<CValueRule, std::function<double(int)>>> columns) {
  for (int i = 0; i < rows; ++i) {
    for (const auto& [rule, value] : columns) {
      if (Holds(rule, value(i))) continue;
      CString message;
      message.Format("Row %d: %s", i + 1, RuleMessage(rule).GetString());
      return CPageCommit::Refused(message);
    }
  }
  return CPageCommit::Done();
}

// Viscosities take no sign and no zero (a rate divides by them); pressures as everywhere.
constexpr CValueRule ViscosityRule(const char* field) { return {field, "a viscosity", 0.0, false, kNoLimit, false, " cp"}; }

}  // namespace

double ShownFluidRate(double qf) { return qf * kRateScale; }
double StoredFluidRate(double shown) { return shown / kRateScale; }

double ShownPI(double pi, int volumeType) {
  if (!vorn::HasValue(pi)) return pi;
  if (volumeType == 0) return pi * 1000000.0;
  if (volumeType == 1) return pi * 1000.0;
  return pi;
}

CPageCommit CheckWellTable(CWellData& data, EWellTable table, double swo) {
  UINT id = 0;
  CString text;
  BOOL valid = TRUE;
  switch (table) {
    case EWellTable::kWellCount:
      data.SortWellCountHistory();
      valid = data.ValidateWellCountHistory(id, text);
      break;
    case EWellTable::kFBHP:
      data.SortFBHPHistory();
      valid = data.ValidateFBHPHistory(id, text);
      if (valid) {
        return CheckRows(data.GetFBHPHistorySize(), {{PressureRule("FBHP"), [&](int i) { return data.GetFBHPValue(i); }}});
      }
      break;
    case EWellTable::kRelPerm:
      data.SortRelPerm();
      valid = data.ValidateRelPerm(id, text, swo);
      break;
    case EWellTable::kViscosity:
      data.SortViscosity();
      valid = data.ValidateViscosity(id, text);
      if (valid) {
        return CheckRows(data.GetViscosityRowCount(),
                         {{PressureRule("P"), [&](int i) { return data.GetViscosityP(i); }},
                          {ViscosityRule("Uo"), [&](int i) { return data.GetViscosityUo(i); }},
                          {ViscosityRule("Ug"), [&](int i) { return data.GetViscosityUg(i); }}});
      }
      break;
  }
  return valid ? CPageCommit::Done() : CPageCommit::Refused(text);
}

CPageCommit CommitWellData(CVornCase& vornCase, const CWellData& workingCopy) {
  vornCase.GetWellData() = workingCopy;
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

}  // namespace vorn::model
