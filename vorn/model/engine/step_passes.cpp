// The passes that derive drive indices, interval rates and voidage from the solved steps.
// A step whose interval has no length (two steps of the same time) has no rates: every rate
// and ratio of that interval is the no-value marker.
#include "model/engine/engine.h"
#include "model/engine/step_pass_rules.h"
#include "model/engine/step_table.h"
#include "model/case/vorn_case.h"

namespace vorn::model {

namespace {

// The drive volumes of one step (no value where a drive does not act).
struct CDriveVolumes {
  double hw = kNoValue;
  double solution = kNoValue;
  double gas = kNoValue;
  double water = kNoValue;
  double formation = kNoValue;
};

struct CDriveRules {
  bool oil = false;
  bool gasDrive = false;
  bool waterDrive = false;
  bool gasCap = false;
};

CDriveVolumes DriveVolumes(const CApparentOHIPStep& s, const CDriveRules& rules, const CPredictionData& prediction) {
  const CCaseConstants& c = CalculationState().constants;
  const double gpg = rules.gasCap ? prediction.GetGasCapGpAt(s.time) : 0.0;
  CDriveVolumes v;
  v.hw = rules.oil ? s.Np * s.Bo : s.Gt * s.Bg;
  if (rules.oil) v.solution = c.n * s.Eo - (s.Gp - gpg - s.Np * s.Rs) * s.Bg;
  if (rules.gasDrive) v.gas = c.g * s.Eg + (rules.oil ? s.Bg * (s.Gi - gpg) : s.Gi * s.Bg);
  if (rules.waterDrive) v.water = s.We + (s.Wi - s.Wp) * s.Bw;
  v.formation = rules.oil ? c.n * s.Efwo + c.g * s.Efwg : c.g * s.Efwg;
  return v;
}

double Difference(double now, double before) { return !HasValue(now) ? kNoValue : now - before; }

// A drive volume over the withdrawal; no value for a drive that does not act.
double DriveIndex(double volume, double withdrawal) {
  return !HasValue(volume) ? kNoValue : Quotient(volume, withdrawal);
}

// x per day over the interval, in 1000 times the cumulative unit.
double Rate(double change, double dt) { return change * 1000.0 / dt; }

void SetNoRates(CApparentOHIPStep& s) {
  s.Qo = s.Qc = s.Qg = s.Qgt = s.Qw = s.Qgi = s.Qwi = kNoValue;
  s.GOR = s.netGOR = s.GLR = s.condensateRatio = kNoValue;
}

}  // namespace

void CalcDriveIndices(CVornCase& vornCase, CStepTable& table) {
  const CCaseConstants& c = CalculationState().constants;
  CDriveRules rules;
  rules.oil = IsOilRun();
  rules.gasCap = rules.oil && c.gasCap != 0;
  rules.gasDrive = !rules.oil || rules.gasCap || HasGasInjection(vornCase);
  rules.waterDrive = c.aquiferActive || HasWaterInjection(vornCase);
  const CPredictionData& prediction = vornCase.GetPredictionData();
  for (int i = 1; i < table.GetSize(); ++i) {
    CApparentOHIPStep& s = *table.GetAt(i);
    const CDriveVolumes now = DriveVolumes(s, rules, prediction);
    const CDriveVolumes before = DriveVolumes(*table.GetAt(i - 1), rules, prediction);
    s.HW = now.hw;
    s.solutionDrive = now.solution;
    s.gasDrive = now.gas;
    s.waterDrive = now.water;
    s.formationDrive = now.formation;
    s.cumSDI = DriveIndex(now.solution, now.hw);
    s.cumGDI = DriveIndex(now.gas, now.hw);
    s.cumWDI = DriveIndex(now.water, now.hw);
    s.cumFDI = DriveIndex(now.formation, now.hw);
    s.incHW = now.hw - before.hw;
    s.incSolutionDrive = Difference(now.solution, before.solution);
    s.incGasDrive = Difference(now.gas, before.gas);
    s.incWaterDrive = Difference(now.water, before.water);
    s.incFormationDrive = Difference(now.formation, before.formation);
    s.incSDI = DriveIndex(s.incSolutionDrive, s.incHW);
    s.incGDI = DriveIndex(s.incGasDrive, s.incHW);
    s.incWDI = DriveIndex(s.incWaterDrive, s.incHW);
    s.incFDI = DriveIndex(s.incFormationDrive, s.incHW);
  }
}

void CalcStepRates(CStepTable& table) {
  const double ge = CalculationState().constants.ge;
  const bool oil = IsOilRun();
  const bool wetGas = IsWetGasRun();
  for (int i = 1; i < table.GetSize(); ++i) {
    const CApparentOHIPStep& before = *table.GetAt(i - 1);
    CApparentOHIPStep& s = *table.GetAt(i);
    const double dt = s.time - before.time;
    if (IsZeroDivisor(dt)) {
      SetNoRates(s);
      continue;
    }
    s.Qo = oil ? Rate(s.Np - before.Np, dt) : 0.0;
    if (wetGas) {
      s.Qgt = s.Qc * ge + s.Qg;
      s.GOR = Quotient(s.Qg, s.Qc);
      s.condensateRatio = 1.0 + s.Qgt != 1.0 ? s.Qc / s.Qgt * 1000.0 : 0.0;
    } else {
      s.Qc = 0.0;
      s.Qg = Rate(s.Gp - before.Gp, dt);
      s.Qgt = s.Qg;
      s.GOR = Quotient(s.Qg, s.Qo);
    }
    s.Qw = Rate(s.Wp - before.Wp, dt);
    s.Qgi = Rate(s.Gi - before.Gi, dt);
    s.Qwi = Rate(s.Wi - before.Wi, dt);
    if (oil) {
      s.netGOR = Quotient(s.Qg - s.Qgi, s.Qo);
      s.GLR = Quotient(s.Qg, s.Qo + s.Qw);
    } else {
      s.GLR = Quotient(s.Qg, s.Qc + s.Qw);
    }
  }
}

void CalcStepVoidage(CStepTable& table) {
  for (int i = 1; i < table.GetSize(); ++i) {
    const CApparentOHIPStep& before = *table.GetAt(i - 1);
    CApparentOHIPStep& s = *table.GetAt(i);
    s.avgBo = (s.Bo + before.Bo) / 2.0;
    s.avgRs = (s.Rs + before.Rs) / 2.0;
    s.avgBg = (s.Bg + before.Bg) / 2.0;
    s.avgBw = (s.Bw + before.Bw) / 2.0;
    const double dt = s.time - before.time;
    if (IsZeroDivisor(dt)) {
      s.Qwe = s.voidageRate = s.influxInjectionRate = kNoValue;
      continue;
    }
    s.Qwe = Rate(s.We - before.We, dt);
    s.voidageRate = (s.avgBo - s.avgRs * s.avgBg) * s.Qo + s.avgBg * s.Qgt + s.Qw * s.avgBw;
    s.influxInjectionRate = s.avgBg * s.Qgi + s.Qwe + s.avgBw * s.Qwi;
  }
  for (int i = 0; i < table.GetSize(); ++i) {
    CApparentOHIPStep& s = *table.GetAt(i);
    s.cumVoidage = WithdrawnOil(s) * (s.Bo - s.Rs * s.Bg) + s.Bg * WithdrawnGas(s) + s.Wp * s.Bw;
    s.cumInfluxInjection = s.Bg * s.Gi + s.We + s.Bw * s.Wi;
  }
}

}  // namespace vorn::model
