// The prediction run: step 0 at the initial pressure, then one solved pressure per history
// date before the prediction start and per prediction increment, then the passes.
#include <memory>

#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "model/engine/calc_state.h"
#include "model/plotdata/default_curve.h"
#include "model/engine/engine.h"
#include "model/engine/pressure_functions.h"
#include "model/engine/step_table.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace vorn::model {

namespace {

// The step date as "mm/dd/yyyy".
CString StepDateText(double days) {
  const CVornDoc* doc = GetProjectDoc();
  const double start = doc ? doc->GetStartDate()->JulianValue() : CDate(1).JulianValue();
  CString text;
  CDate::FmtMMsDDsYYYY(start + days, text);
  return text;
}

void ReportNegativePressure(double days) {
  CString text = CStringEx::LoadStringS(kNegativePressureMessage);
  text.Replace("%1", StepDateText(days));
  ReportEngineMessage(text);
}

void SetCurvePoint(CCurveObj& curve, int i, double x, double p) {
  CURVEPOINT point{1, x, p};
  curve.SetCurvePoint(i, point);
}

// The step of the current state.
std::unique_ptr<CApparentOHIPStep> StepFromState(double x) {
  const CCurrentStep& s = CalculationState().step;
  auto step = std::make_unique<CApparentOHIPStep>();
  step->xValue = x;
  step->time = s.time;
  step->pressure = s.pressure;
  step->influxSum = s.influxSum;
  step->We = s.we;
  step->Rs = s.rs;
  step->Bo = s.bo;
  step->Bw = s.bw;
  step->Bg = s.bg;
  step->Wp = s.wp;
  step->Gi = s.gi;
  step->Wi = s.wi;
  step->Np = s.np;
  step->Gp = s.gp;
  step->Gt = s.gt;
  step->F = s.f;
  step->Eo = s.eo;
  step->Efwo = s.efwo;
  step->Eg = s.eg;
  step->Efwg = s.efwg;
  return step;
}

// Step 0: the initial state at the first production time. Its fluid properties are those at
// Pi, so that the averages of the first interval are not halved.
std::unique_ptr<CApparentOHIPStep> InitialStep(CVornCase& vornCase, double x, double t0, double pi) {
  auto step = std::make_unique<CApparentOHIPStep>();
  step->xValue = x;
  step->time = t0;
  step->pressure = pi;
  step->influxSum = step->We = 0.0;
  step->Np = step->Gp = step->Gt = step->Wp = step->Gi = step->Wi = 0.0;
  step->F = step->Eo = step->Efwo = step->Eg = step->Efwg = 0.0;
  CPVTData& pvt = vornCase.GetPVTData();
  const bool oil = CalculationState().constants.reservoirType == CVornDoc::kBlackOil;
  step->Bg = pvt.GetBg(pi);
  step->Bw = pvt.GetBw(pi);
  step->Bo = oil ? pvt.GetBo(pi) : 0.0;
  step->Rs = oil ? pvt.GetRs(pi) : 0.0;
  return step;
}

// The time of prediction step k (q history steps before it): the start date, or the first
// increment after it when the step before is the history record at the start date.
double PredictionStepTime(const CVornCase& vornCase, int k, int q) {
  const CPredictionData& prediction = vornCase.GetPredictionData();
  const int offset = StartsAtHistoryStep(vornCase, q) ? 1 : 0;
  return prediction.GetStartDate() + (k - q + offset) * prediction.GetIncrement();
}

// Solves steps 1 to n-1 into the table and the curve; the number of curve points made.
int SolveSteps(CVornCase& vornCase, CStepTable& table, CCurveObj& curve, int n, int q) {
  CCalculationState& state = CalculationState();
  CCurrentStep& s = state.step;
  const CProductionArray& history = vornCase.GetProductionArray();
  const CPredictionData& prediction = vornCase.GetPredictionData();
  const CCalculationBracket bracket(vornCase);
  const std::unique_ptr<CRealFunctionPressure> function = CreatePressureFunction(vornCase);
  if (!function) return 1;
  s.np = 0.0;
  s.gp = 0.0;
  const double t0 = s.time;
  double p = s.pressure;
  for (int k = 1; k < n; ++k) {
    const bool historyStep = k < q;
    const double previousTime = s.time;
    if (historyStep) {
      if (k == 1) function->Init(t0, p, 0.0, 0.0, true);
      s.time = history.GetAt(k)->GetTime();
    } else {
      if (k == q || k == 1) function->Init(previousTime, p, s.np, s.gp, false);
      s.time = PredictionStepTime(vornCase, k, q);
    }
    s.index = k;
    const double x = prediction.ToTimeValue(s.time);
    if (historyStep) LoadHistoryStep(vornCase, x);
    double solved = kNoValue;
    if (!function->Solve(solved, historyStep)) {
      ReportEngineMessage(function->GetErrorText());
      return k;
    }
    if (solved < 0.0) {
      ReportNegativePressure(s.time);
      return k;
    }
    p = solved;
    CApparentOHIPStep* step = table.Add(StepFromState(x));
    SetCurvePoint(curve, k, x, p);
    table.SetCalculatedPressure(k, s.time, p);
    if (historyStep) {
      step->Qg = history.GetQg(k - 1);
      step->Qc = history.GetQo(k - 1);
    } else {
      step->history = 0;
      // Both in the rate unit of the history steps: 1000 times the cumulative unit per day.
      step->Qc = 1000.0 * function->GetCondensateRate();
      step->Qg = 1000.0 * function->GetGasRate();
      step->So = function->GetOilSaturation();
    }
  }
  return n;
}

void RunPasses(CVornCase& vornCase, CStepTable& table) {
  CalcDriveIndices(vornCase, table);
  CalcStepRates(table);
  CalcStepVoidage(table);
  CalcFluidVolumes(table);
  if (CalculationState().constants.reservoirType == CVornDoc::kBlackOil) CalcWaterSweep(vornCase, table);
  CalcSweeps(vornCase, table);
}

// The run itself, with the calculation state held by the caller.
int RunPredictionHeld(CVornCase& vornCase) {
  int q = 0;
  const int n = CountSteps(vornCase, q);
  CPredictionData& prediction = vornCase.GetPredictionData();
  CStepTable& table = prediction.GetStepTable();
  table.Clear();
  if (n < 2) return 0;
  UpdatePredictionAquiferFlag(vornCase);
  LoadStepConstants(vornCase);
  CCalculationState& state = CalculationState();
  const double pi = state.constants.pi;
  const CProductionArray& history = vornCase.GetProductionArray();
  const double t0 = history.GetCount() > 0 ? history.GetAt(0)->GetTime() : 0.0;
  const double x0 = prediction.ToTimeValue(t0);
  state.step.time = t0;
  state.step.pressure = pi;
  std::unique_ptr<CCurveObj> curve(CreateDefaultCurve(n));
  SetCurvePoint(*curve, 0, x0, pi);
  table.SetCalculatedPressure(0, t0, pi);
  table.Add(InitialStep(vornCase, x0, t0, pi));
  const int points = SolveSteps(vornCase, table, *curve, n, q);
  if (points < n) curve->SetNumPoints(points);
  curve->ScaleCurve();
  table.SetCalculatedPressureCurve(curve.release());
  RunPasses(vornCase, table);
  return 1;
}

int BuildHistoryTable(CVornCase& vornCase) {
  const CProductionArray& history = vornCase.GetProductionArray();
  const int n = history.GetCount();
  if (n < 2) return 0;
  CPredictionData& prediction = vornCase.GetPredictionData();
  CStepTable& table = prediction.GetStepTable();
  // A table of data since changed is built again.
  if (!table.IsEmpty() && !vornCase.GetRecalculationFlag()) return 1;
  table.Clear();
  LoadStepConstants(vornCase);
  const double t0 = history.GetAt(0)->GetTime();
  auto first = std::make_unique<CApparentOHIPStep>();
  first->time = t0;
  first->xValue = prediction.ToTimeValue(t0);
  first->Np = first->Gp = first->Gt = first->Wp = first->Gi = first->Wi = 0.0;
  table.Add(std::move(first));
  {
    const CCalculationBracket bracket(vornCase);
    const CCurrentStep& s = CalculationState().step;
    for (int k = 1; k < n; ++k) {
      auto step = std::make_unique<CApparentOHIPStep>();
      step->time = history.GetAt(k)->GetTime();
      step->xValue = prediction.ToTimeValue(step->time);
      LoadHistoryStep(vornCase, step->xValue);
      step->Np = s.np;
      step->Gp = s.gp;
      step->Gt = s.gt;
      step->Wp = s.wp;
      step->Gi = s.gi;
      step->Wi = s.wi;
      step->Qg = history.GetQg(k - 1);
      step->Qc = history.GetQo(k - 1);
      table.Add(std::move(step));
    }
  }
  CalcStepRates(table);
  return 1;
}

}  // namespace

int CountSteps(const CVornCase& vornCase, int& historySteps) {
  const CProductionArray& history = vornCase.GetProductionArray();
  const CPredictionData& prediction = vornCase.GetPredictionData();
  const int h = history.GetCount();
  historySteps = h;
  if (!prediction.GetPredictions()) return h;
  // A record at the start date itself stays history: the prediction goes on from it.
  for (int i = 0; i < h; ++i) {
    if (history.GetAt(i)->GetTime() > prediction.GetStartDate()) {
      historySteps = i;
      break;
    }
  }
  const double increment = prediction.GetIncrement();
  const double span = prediction.GetEndDate() - prediction.GetStartDate();
  if (IsZeroDivisor(increment) || increment < 0.0 || !(span >= 0.0)) return historySteps;
  // The start date (unless a history step stands there) and every whole increment after it up
  // to the end date.
  const double increments = span / increment;
  const int atStart = StartsAtHistoryStep(vornCase, historySteps) ? 0 : 1;
  if (increments >= static_cast<double>(kMaxPredictionSteps)) return historySteps + kMaxPredictionSteps;
  return historySteps + static_cast<int>(increments) + atStart;
}

bool StartsAtHistoryStep(const CVornCase& vornCase, int q) {
  const CProductionArray& history = vornCase.GetProductionArray();
  if (q <= 0 || q > history.GetCount()) return false;
  return history.GetAt(q - 1)->GetTime() == vornCase.GetPredictionData().GetStartDate();
}

int RunPrediction(CVornCase& vornCase) {
  const CEngineRun run;
  if (!run.Acquired()) return 0;
  return RunPredictionHeld(vornCase);
}

int BuildStepTable(CVornCase& vornCase) {
  const CEngineRun run;
  if (!run.Acquired()) return 0;
  if (!vornCase.GetPredictionData().GetPredictions()) return BuildHistoryTable(vornCase);
  // A table never built counts as out of date.
  if (!vornCase.GetRecalculationFlag() && !vornCase.GetPredictionData().GetStepTable().IsEmpty()) return 1;
  const int result = RunPredictionHeld(vornCase);
  vornCase.SetRecalculationFlag(0);
  return result;
}

bool PlotKindNeedsSteps(const CVornCase& vornCase, int plotKind) {
  const CPredictionData& prediction = vornCase.GetPredictionData();
  switch (plotKind) {
    case 126:
    case 128:
    case 130:
    case 160:
      return prediction.GetPredictions() != 0;
    case 133:
    case 157:
      return prediction.GetHistory() != 0 || prediction.GetPredictions() != 0;
    case 137:
    case 140:
    case 144:
    case 147:
    case 150:
    case 153:
    case 163:
      return true;
    default:
      return false;
  }
}

void UpdateStepsForPlot(CVornCase& vornCase, int plotKind) {
  CPredictionData& prediction = vornCase.GetPredictionData();
  if (!prediction.GetPredictions()) prediction.SetDefaultDates(vornCase);
  if (!vornCase.GetRecalculationFlag() || !PlotKindNeedsSteps(vornCase, plotKind)) return;
  const CEngineRun run;
  if (!run.Acquired()) return;
  RunPredictionHeld(vornCase);
  vornCase.SetRecalculationFlag(0);
}

namespace {

bool AnyRecordInjects(const CVornCase& vornCase, CProductionArray::Quantity quantity) {
  const CProductionArray& history = vornCase.GetProductionArray();
  for (int i = 0; i < history.GetCount(); ++i)
    if ((history.GetAt(i)->*quantity)() > 0.0) return true;
  return false;
}

}  // namespace

bool HasGasInjection(const CVornCase& vornCase) { return AnyRecordInjects(vornCase, &CProduction::GetGi); }

bool HasWaterInjection(const CVornCase& vornCase) { return AnyRecordInjects(vornCase, &CProduction::GetWi); }

}  // namespace vorn::model
