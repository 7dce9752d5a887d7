// The passes that derive reservoir fluid volumes and sweeps from the solved steps. A sweep
// whose formula meets a divisor that counts as zero has no value; so has a sweep no formula
// applies to.
#include "model/engine/engine.h"
#include "model/common/guarded_quotient.h"
#include "model/pvt/pvt_data.h"
#include "model/engine/step_pass_rules.h"
#include "model/engine/step_table.h"
#include "model/case/vorn_case.h"

namespace vorn::model {

namespace {

// The aquifer sweep of a gas reservoir (percent of pore volume).
double GasAquiferSweep(const CApparentOHIPStep& s, double cf, double sgt) {
  const CCaseConstants& c = CalculationState().constants;
  const double dp = c.pi - s.pressure;
  CGuardedQuotient divide;
  const double remaining = (1.0 - divide(s.Gt, c.g)) * divide(s.Bg, c.bgi);
  const double swept = (1.0 - c.swg) * (1.0 - remaining) - dp * (cf + c.swg * c.cw);
  const double invadable = 1.0 - sgt - c.swg - dp * (cf * (1.0 - sgt) + c.swg * c.cw);
  return divide.Result(100.0 * divide(swept, invadable));
}

// The part of an oil zone's pore volume the gas cap has invaded (percent).
double GasCapSweep(const CApparentOHIPStep& s, double cf, double m, double gpg, const CPredictionData& prediction) {
  const CCaseConstants& c = CalculationState().constants;
  const double dp = c.pi - s.pressure;
  CGuardedQuotient divide;
  const double capRemaining =
      divide(1.0 - cf * dp - (1.0 + c.cw * dp) * c.swg - divide(s.Bo, c.boi) * c.sog, 1.0 - c.swg - c.sog);
  const double capGas = (divide(s.Bg, c.bgi) - capRemaining) * m + divide(s.Bg * (s.Gi - gpg), c.boi * c.n);
  const double invadable = (1.0 - cf * dp) * (1.0 - prediction.GetSorg()) - (1.0 + c.cw * dp) * c.swo;
  return divide.Result(100.0 * divide(capGas * (1.0 - c.swo), invadable));
}

// The part of an oil zone's pore volume the water has invaded (percent).
double OilAquiferSweep(const CApparentOHIPStep& s, double cf, const CPredictionData& prediction) {
  const CCaseConstants& c = CalculationState().constants;
  const double dp = c.pi - s.pressure;
  CGuardedQuotient divide;
  const double water = divide((1.0 - c.swo) * ((s.Wi - s.Wp) * s.Bw + s.We), c.n * c.boi);
  const double invadable =
      (1.0 - cf * dp) * (1.0 - prediction.GetSorw() - prediction.GetSgows()) - c.swo * (1.0 + c.cw * dp);
  return divide.Result(100.0 * divide(water, invadable));
}

}  // namespace

void CalcFluidVolumes(CStepTable& table) {
  const CCaseConstants& c = CalculationState().constants;
  const bool oil = IsOilRun();
  for (int i = 1; i < table.GetSize(); ++i) {
    CApparentOHIPStep& s = *table.GetAt(i);
    const double np = WithdrawnOil(s);
    const double gas = WithdrawnGas(s);
    s.Vo = oil ? (c.n - np) * s.Bo : 0.0;
    s.Vg = ((c.rsi - s.Rs) * c.n + c.g + np * s.Rs + (s.Gi - gas)) * s.Bg;
    const double connateWater =
        Quotient(c.n * c.boi * c.swo, 1.0 - c.swo) + Quotient(c.g * c.bgi * c.swg, 1.0 - c.swg - c.sog);
    s.Vw = ((c.pi - s.pressure) * c.cw + 1.0) * connateWater + (s.Wi - s.Wp) * s.Bw + s.We;
    s.Vt = s.Vo + s.Vg + s.Vw;
  }
}

void CalcWaterSweep(CVornCase& vornCase, CStepTable& table) {
  const CCaseConstants& c = CalculationState().constants;
  CPredictionData& prediction = vornCase.GetPredictionData();
  const double sorw = prediction.GetSorw();
  const bool influx = prediction.GetWaterInflux() != 0;
  for (int i = 1; i < table.GetSize(); ++i) {
    CApparentOHIPStep& s = *table.GetAt(i);
    const double we = influx ? s.We : 0.0;
    CGuardedQuotient divide;
    const double movable = c.n * c.boi * (1.0 - divide(sorw, 1.0 - c.swo));
    const double net = divide((s.Wi - s.Wp) * s.Bw + we, movable);
    const double gross = divide(s.Wi * s.Bw + we, movable);
    s.netWaterSweep = divide.Result(net);
    s.grossWaterSweep = divide.Result(gross);
  }
  CGuardedQuotient divide;
  const double boAbandonment = vornCase.GetPVTData().GetBo(prediction.GetAbandonmentPressure());
  const double recovery = (1.0 - divide(c.boi, boAbandonment) * divide(sorw, 1.0 - c.swo)) * 100.0;
  prediction.GetStepTable().SetMaximumRecovery(divide.Result(recovery));
}

void CalcSweeps(CVornCase& vornCase, CStepTable& table) {
  const CCaseConstants& c = CalculationState().constants;
  const CPredictionData& prediction = vornCase.GetPredictionData();
  const CReservoirData& rock = vornCase.GetReservoirData();
  const bool oil = IsOilRun();
  const double m = vornCase.GetMRatio();
  for (int i = 1; i < table.GetSize(); ++i) {
    CApparentOHIPStep& s = *table.GetAt(i);
    const double cf = c.cfVariable ? rock.GetVariableCf(s.pressure) : c.constantCf;
    if (!oil) {
      s.aquiferSweep = GasAquiferSweep(s, cf, prediction.GetSgt());
      continue;
    }
    if (c.gasCap) s.gasCapSweep = GasCapSweep(s, cf, m, prediction.GetGasCapGpAt(s.time), prediction);
    if (c.aquiferActive) s.aquiferSweep = OilAquiferSweep(s, cf, prediction);
  }
}

}  // namespace vorn::model
