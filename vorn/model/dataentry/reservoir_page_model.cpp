#include "model/dataentry/reservoir_page_model.h"

#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/correlation_pages_model.h"
#include "model/dataentry/missing_value.h"
#include "model/dataentry/saturation_rules.h"
#include "model/engine/engine.h"
#include "model/pvt/pvt_data.h"
#include "rockdata/reservoir_data.h"

namespace vorn::model {

namespace {

constexpr double kPerMMpsi = 1000000.0;
// The range of every pressure the case holds (the pressure history's).
constexpr double kMaximumPressure = 30000.0;

double ShownPerMMpsi(double v) { return IsMissing(v) ? vorn::kNoValue : v * kPerMMpsi; }
// What the rock data keep for a value left blank; a saturation the reservoir type has no use
// for (its edit disabled) is 0, which the completeness checks and the terms take as none.
double Stored(double v, bool offered = true) {
  if (!offered) return 0.0;
  return IsMissing(v) ? CReservoirData::kNotEntered : v;
}

CSaturationLayout ProjectSaturationLayout() {
  const CVornDoc* project = GetProjectDoc();
  return project ? SaturationLayout(project->GetReservoirType(), project->GetGasCap()) : CSaturationLayout{};
}

}  // namespace

CSaturationLayout SaturationLayout(int reservoirType, int gasCap) {
  if (reservoirType != CVornDoc::kBlackOil) return {false, false, true};
  if (!gasCap) return {true, false, false};
  return {};
}

CInitialConditions InitialConditionsOf(const CReservoirData& data) {
  const double pi = data.GetInitialPressure();
  return {IsMissingOrZero(pi) ? vorn::kNoValue : pi, ShownValue(data.GetSwo()), ShownValue(data.GetSog()), ShownValue(data.GetSwg())};
}

CPageCommit CheckInitialPressure(double pi) {
  if (IsMissingOrZero(pi)) return CPageCommit::Refused("Must enter a valid initial pressure.", kInitialPressureEdit);
  // The start row of the pressure history takes Pi: it must be a pressure that row accepts.
  if (pi < 0.0 || pi > kMaximumPressure) {
    return CPageCommit::Refused("Initial pressure is out of range!\n\rPlease enter a value between 0. and 30000.!",
                                kInitialPressureEdit);
  }
  return CPageCommit::Done();
}

CPageCommit CheckSaturations(const CInitialConditions& values) {
  const auto broken = BrokenSaturationRule({values.swo, values.sog, values.swg});
  if (!broken) return CPageCommit::Done();
  const int focus = broken->field == ESaturation::kSwo ? kSwoEdit : broken->field == ESaturation::kSog ? kSogEdit : kSwgEdit;
  return CPageCommit::Refused(broken->message, focus);
}

CPageCommit CommitInitialConditions(CVornCase& vornCase, const CInitialConditions& values) {
  if (CPageCommit check = CheckInitialPressure(values.pi); !check.committed) return check;
  if (CPageCommit check = CheckSaturations(values); !check.committed) return check;
  CReservoirData& data = vornCase.GetReservoirData();
  data.SetInitialPressure(values.pi);
  const CSaturationLayout layout = ProjectSaturationLayout();
  data.SetSwo(Stored(values.swo, layout.swo));
  data.SetSog(Stored(values.sog, layout.sog));
  data.SetSwg(Stored(values.swg, layout.swg));
  // The pressure history starts at Pi: a new case gets its start record here.
  CPressureArray& history = vornCase.GetPressureArray();
  if (CPressure* first = history.GetAt(0)) {
    if (first->GetPressure() != values.pi) first->SetPressure(values.pi);
  } else {
    history.Add(new CPressure(0.0, values.pi));
  }
  vornCase.GetPredictionData().GetStepTable().RemoveAll();
  BuildStepTable(vornCase);
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

CCompressibilities CompressibilitiesOf(const CReservoirData& data) {
  return {data.GetCfType(), data.GetCfCorrelation(), ShownPerMMpsi(data.GetConstantCf()), data.GetCwType(),
          ShownPerMMpsi(data.GetCw()), {}, std::nullopt};
}

CPageCommit CommitCompressibilities(CVornCase& vornCase, const CCompressibilities& values) {
  const bool variable = values.cfType == CReservoirData::kCfVariable;
  if (!variable && !vorn::HasValue(values.cf)) return CPageCommit::Refused("Invalid Cf value.", kCfEdit);
  if (!vorn::HasValue(values.cw)) return CPageCommit::Refused("Invalid Cw value.", kCwEdit);
  CReservoirData& data = vornCase.GetReservoirData();
  data.SetCfType(values.cfType);
  data.SetCfCorrelation(values.cfCorrelation);
  if (vorn::HasValue(values.cf)) data.SetConstantCf(values.cf / kPerMMpsi);
  if (values.cfTable) WriteCfTable(data, *values.cfTable);
  data.SetCwType(values.cwType);
  data.SetCw(values.cw / kPerMMpsi);
  WriteCorrelationInputs(vornCase, values.inputs);
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

double CorrelatedCf(double porosity, int correlation) {
  if (IsMissingOrZero(porosity)) return vorn::kNoValue;
  const double cf = CalcFormationCompressibility(porosity, correlation);
  return vorn::HasValue(cf) ? cf * kPerMMpsi : vorn::kNoValue;
}

double CorrelatedCw(const CPVTData& pvt, double pi) {
  return CorrelatedCw(pvt.GetNaCl(), pvt.GetTempF(), pi, pvt.GetRSWCalc());
}

}  // namespace vorn::model
