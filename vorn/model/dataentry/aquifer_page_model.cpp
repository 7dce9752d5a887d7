#include "model/dataentry/aquifer_page_model.h"

#include <algorithm>

#include "model/aquifer/aquifer_data.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/project_views.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/missing_value.h"
#include "model/pvt/pvt_data.h"
#include "rockdata/reservoir_data.h"

namespace vorn::model {

namespace {

using Q = EAquiferQuantity;
using A = CAquiferData;

constexpr unsigned kUnsteadyStateText = 2245;
constexpr unsigned kFetkovichPseudoText = 2385;
constexpr unsigned kFetkovichSteadyText = 2386;
constexpr unsigned kSchilthuisText = 2387;
constexpr unsigned kPotText = 2247;
constexpr const char* kAquiferChanged =
    "Aquifer data has changed. Open analysis windows\r\naffected by this change will be closed.";

struct CQuantityRule {
  CQuantityText text;
  double (A::*get)() const;
  void (A::*set)(double);
  // Above `low` (or at least it), at most `high`.
  double low;
  bool lowIncluded;
  double high;
  const char* line;
};

constexpr double kNoLimit = 1e300;

// In the order the check lists them. R Aq's low limit is R Res (see CheckLine).
constexpr CQuantityRule kRules[kAquiferQuantityCount] = {
    {{"Width", "Feet", -1}, &A::GetWidth, &A::SetWidth, 0.0, false, kNoLimit, "\n\tWidth"},
    {{"Flow Angle", "Degrees", -1}, &A::GetFlowAngle, &A::SetFlowAngle, 0.0, false, 360.0, "\n\tFlow Angle must be between 0 and 360"},
    {{"R Res", "Feet", -1}, &A::GetInnerRadius, &A::SetInnerRadius, 0.0, false, kNoLimit, "\n\tReservoir Radius must be greater than zero"},
    {{"R Aq", "Feet", -1}, &A::GetOuterRadius, &A::SetOuterRadius, 0.0, true, kNoLimit,
     "\n\tAquifer Radius must be greater than or equal to the Reservoir Radius"},
    {{"L Res", "Feet", -1}, &A::GetReservoirLength, &A::SetReservoirLength, 0.0, false, kNoLimit, "\n\tReservoir Length must be greater than zero"},
    {{"L Aq", "Feet", -1}, &A::GetAquiferLength, &A::SetAquiferLength, 0.0, false, kNoLimit, "\n\tAquifer Length must be greater than zero"},
    {{"h Res", "Feet", -1}, &A::GetReservoirThickness, &A::SetReservoirThickness, 0.0, false, kNoLimit,
     "\n\tReservoir Thickness must be greater than zero"},
    {{"h Aq", "Feet", -1}, &A::GetAquiferThickness, &A::SetAquiferThickness, 0.0, false, kNoLimit, "\n\tAquifer Thickness must be greater than zero"},
    {{"Porosity", "fraction", -1}, &A::GetPorosity, &A::SetPorosity, 0.0, false, 1.0, "\n\tPorosity must be between 0 and 1"},
    {{"Visc Brine...", "cp", 4}, &A::GetBrineViscosity, &A::SetBrineViscosity, 0.0, false, kNoLimit, "\n\tViscosity must be greater than zero"},
    {{"Perm Brine", "md", -1}, &A::GetBrinePermeability, &A::SetBrinePermeability, 0.0, false, kNoLimit, "\n\tPerm Brine must be greater than zero"},
    {{"Kv/Kh", "fraction", -1}, &A::GetKvKh, &A::SetKvKh, 0.0, false, 1.0, "\n\tKv/Kh must be between 0 and 1"},
};

const CQuantityRule& RuleOf(Q q) { return kRules[static_cast<int>(q)]; }

bool Breaks(const CAquiferData& data, Q q) {
  const CQuantityRule& rule = RuleOf(q);
  const double v = (data.*rule.get)();
  if (IsMissing(v)) return true;
  const double low = q == Q::kRAq ? data.GetInnerRadius() : rule.low;
  if (rule.lowIncluded ? v < low : v <= low) return true;
  return v > rule.high;
}

}  // namespace

bool CAquiferLayout::Shows(EAquiferQuantity q) const {
  switch (q) {
    case Q::kViscBrine:
    case Q::kPermBrine:
      return flowData;
    case Q::kKvKh:
      return kvKh;
    default:
      for (int i = 0; i < kVolumetricSlots; ++i) {
        if (shown[static_cast<size_t>(i)] && slots[static_cast<size_t>(i)] == q) return true;
      }
      return false;
  }
}

CAquiferLayout AquiferLayout(int flowModel, int geometry) {
  CAquiferLayout layout;
  const bool fetkovich = flowModel == A::kFetkovichSteadyState || flowModel == A::kFetkovichPseudoSteadyState;
  if (geometry == A::kLinear) {
    layout.slots = {Q::kWidth, Q::kLRes, Q::kLAq, Q::kHRes, Q::kHAq, Q::kPorosity};
    layout.shown.fill(true);
  } else if (geometry == A::kBottomwater && flowModel == A::kSchilthuisSteadyState) {
    layout.slots = {Q::kFlowAngle, Q::kRRes, Q::kHRes, Q::kHAq, Q::kPorosity, Q::kPorosity};
    layout.shown = {true, true, true, true, true, false};
  } else if (!(geometry == A::kBottomwater && fetkovich)) {
    layout.slots = {Q::kFlowAngle, Q::kRRes, Q::kRAq, Q::kHRes, Q::kHAq, Q::kPorosity};
    layout.shown.fill(true);
  }
  const bool unsteady = flowModel == A::kUnsteadyState;
  layout.flowData = flowModel != A::kPot;
  layout.kvKh = unsteady && geometry == A::kBottomwater;
  layout.a = unsteady;
  layout.j = fetkovich;
  layout.rD = unsteady && geometry != A::kLinear;
  layout.zD = unsteady && geometry == A::kBottomwater;
  return layout;
}

std::vector<CFlowModelItem> FlowModelList(int geometry) {
  if (geometry == A::kBottomwater) {
    return {{kUnsteadyStateText, A::kUnsteadyState}, {kSchilthuisText, A::kSchilthuisSteadyState}, {kPotText, A::kPot}};
  }
  return {{kUnsteadyStateText, A::kUnsteadyState},
          {kFetkovichPseudoText, A::kFetkovichPseudoSteadyState},
          {kFetkovichSteadyText, A::kFetkovichSteadyState},
          {kSchilthuisText, A::kSchilthuisSteadyState},
          {kPotText, A::kPot}};
}

int FlowModelIndexAfterGeometryChange(int previousIndex, int oldGeometry, int newGeometry) {
  const std::vector<CFlowModelItem> before = FlowModelList(oldGeometry);
  const std::vector<CFlowModelItem> after = FlowModelList(newGeometry);
  if (previousIndex >= 0 && previousIndex < static_cast<int>(before.size())) {
    const int model = before[static_cast<size_t>(previousIndex)].model;
    const auto same = std::find_if(after.begin(), after.end(), [model](const CFlowModelItem& i) { return i.model == model; });
    if (same != after.end()) return static_cast<int>(same - after.begin());
  }
  return previousIndex >= 0 && previousIndex < static_cast<int>(after.size()) ? previousIndex : 0;
}

int ImpliedBoundary(int flowModel, int geometry) {
  switch (flowModel) {
    case A::kUnsteadyState:
      return geometry == A::kLinear ? -1 : A::kNoFlow;
    case A::kSchilthuisSteadyState:
    case A::kFetkovichSteadyState:
      return A::kConstantPressure;
    default:
      return A::kNoFlow;
  }
}

CQuantityText QuantityText(EAquiferQuantity q) { return RuleOf(q).text; }

double QuantityOf(const CAquiferData& data, EAquiferQuantity q) { return (data.*RuleOf(q).get)(); }

void SetQuantity(CAquiferData& data, EAquiferQuantity q, double value) { (data.*RuleOf(q).set)(value); }

CAquiferConstants AquiferConstants(const CVornCase& vornCase, const CAquiferData& working) {
  const int model = working.GetFlowModel();
  const int geometry = working.GetGeometry();
  const CAquiferLayout layout = AquiferLayout(model, geometry);
  const auto in = [&](Q q) { return layout.Shows(q) ? QuantityOf(working, q) : 0.0; };
  const double cw = vornCase.GetReservoirData().GetCw();
  const double cfAquifer = vornCase.GetReservoirData().GetCfAquifer();
  CAquiferConstants c{vorn::kNoValue, vorn::kNoValue, vorn::kNoValue, vorn::kNoValue, vorn::kNoValue};
  if (layout.rD) c.rD = CalcAquiferRD(geometry, in(Q::kRAq), in(Q::kRRes));
  const double rD = vorn::HasValue(c.rD) ? c.rD : 0.0;
  if (layout.a) {
    c.a = CalcAquiferA(geometry, model, cw, cfAquifer, in(Q::kPermBrine), in(Q::kPorosity), in(Q::kViscBrine), in(Q::kRRes),
                       in(Q::kLAq));
  }
  if (layout.j) {
    c.j = CalcAquiferJ(model, geometry, in(Q::kPermBrine), in(Q::kViscBrine), rD, in(Q::kHAq), in(Q::kWidth), in(Q::kLAq),
                       in(Q::kFlowAngle));
  }
  // U takes the radii's ratio whether or not the page shows rD (a pot's volume needs it), so it
  // is the U the analyses compute from the same data.
  const double uRD = CalcAquiferRD(geometry, in(Q::kRAq), in(Q::kRRes));
  c.u = CalcAquiferU(model, geometry, cw, cfAquifer, in(Q::kPorosity), in(Q::kHAq), in(Q::kRAq), in(Q::kRRes),
                     in(Q::kFlowAngle), in(Q::kWidth), in(Q::kLAq), in(Q::kPermBrine), in(Q::kViscBrine),
                     vorn::HasValue(uRD) ? uRD : rD);
  if (layout.zD && !IsMissing(in(Q::kHAq)) && !IsMissing(in(Q::kRRes)) && !IsMissing(in(Q::kKvKh))) {
    c.zD = CalcAquiferZD(in(Q::kHAq), in(Q::kRRes), in(Q::kKvKh));
  }
  return c;
}

CString AquiferCheckMessage(const CVornCase&, const CAquiferData& working) {
  const CAquiferLayout layout = AquiferLayout(working.GetFlowModel(), working.GetGeometry());
  CString lines;
  for (int i = 0; i < kAquiferQuantityCount; ++i) {
    const auto q = static_cast<Q>(i);
    if (layout.Shows(q) && Breaks(working, q)) lines += RuleOf(q).line;
  }
  if (layout.zD) {
    const double zD = CalcAquiferZD(working.GetAquiferThickness(), working.GetInnerRadius(), working.GetKvKh());
    if (vorn::HasValue(zD) && !IsMissing(working.GetKvKh()) && (zD < 0.05 || zD > 1.0)) {
      lines += "\n\tZd (Calculated) must be between 0.05 and 1.0";
    }
  }
  if (layout.rD) {
    const double rD = CalcAquiferRD(working.GetGeometry(), working.GetOuterRadius(), working.GetInnerRadius());
    if (vorn::HasValue(rD)) {
      if (working.GetGeometry() == A::kRadial && rD < 2.0) lines += "\n\tRd can not be less than 2.0";
      if (working.GetGeometry() == A::kBottomwater && rD < 4.0) lines += "\n\tRd can not be less than 4.0";
    }
  }
  if (lines.IsEmpty()) return lines;
  return CString("The following information must be updated on the Data tab:") + lines;
}

CPageCommit CommitAquifer(CVornCase& vornCase, CAquiferData working, int active, int brineViscosityMode,
                          const CCorrelationInputs& inputs) {
  if (active) {
    working.SetActive(1);
    if (const CString message = AquiferCheckMessage(vornCase, working); !message.IsEmpty()) {
      return CPageCommit::Refused(message);
    }
  }
  CAquiferData& stored = vornCase.GetAquiferData();
  const bool modelChanged = stored.GetGeometry() != working.GetGeometry() || stored.GetFlowModel() != working.GetFlowModel();
  const bool changed = modelChanged || stored.GetActive() != active;
  working.SetActive(active);
  stored.Copy(working);
  // The studies vary the old model's constants.
  if (modelChanged) {
    vornCase.DeactivateSensitivities();
    vornCase.ResetSensitivityDefaults();
  }
  if (brineViscosityMode >= 0) {
    vornCase.GetPVTData().SetWtrVisCor(static_cast<WTR_VIS_COR>(brineViscosityMode == 1 ? 1 : -1));
  }
  WriteCorrelationInputs(vornCase, inputs);
  if (!active) vornCase.GetPredictionData().SetWaterInflux(0);
  NoteCaseEdited(vornCase);
  if (CVornDoc* doc = GetProjectDoc()) {
    if (changed) doc->CloseAquiferDependentWindows(&vornCase, kAquiferChanged);
    doc->ResetOutline();
    doc->UpdateOutline();
    doc->UpdateAllViews(kHintCurrentCase, &vornCase);
  }
  return CPageCommit::Done();
}

}  // namespace vorn::model
