// The pressure functions of the gas reservoirs: the wells' gas rate, and for wet and
// retrograde gas the condensate that comes with it.
#include "model/engine/calc_state.h"
#include "model/engine/engine.h"
#include "model/engine/pressure_functions.h"
#include "model/pvt/pvt_data.h"
#include "model/case/vorn_case.h"

namespace vorn::model {

void CRealFunctionPressureGas::LoadPVT(double p) {
  CRealFunctionPressure::LoadPVT(p);
  CCalculationState& state = CalculationState();
  CCurrentStep& s = state.step;
  const CCaseConstants& c = state.constants;
  s.bo = 0.0;
  s.rs = 0.0;
  s.eo = 0.0;
  s.efwo = 0.0;
  s.eg = s.bg - c.bgi;
  s.efwg = Quotient((c.pi - p) * (c.swg * c.cw + s.cf), 1.0 - c.swg) * c.bgi;
}

// A water influx that never depletes (a steady-state aquifer) can hold the pressure up until
// the water has filled the whole gas zone: then no pressure balances the step, and the
// solver's best answers would be pressures near 0 with the wells injecting.
bool CRealFunctionPressureGas::IsPossibleStep() {
  const CCalculationState& state = CalculationState();
  const double remaining = state.constants.g - (state.step.gt - state.step.gi);
  if (!IsZeroDivisor(remaining) && remaining > 0.0) return true;
  SetError(kGasZoneSweptMessage);
  return false;
}

double CRealFunctionPressureGas::CondensateRate(double qg) const {
  const double gor = m_Case.GetPVTData().GetGOR();
  return IsZeroDivisor(gor) ? 0.0 : qg / gor;
}

void CRealFunctionPressureGas::InitRates() {
  m_dPrevQo = 0.0;
  m_dPrevQg = WellRate(m_dPrevPressure, m_dPrevTime);
  m_dPrevQc = CondensateRate(m_dPrevQg);
}

void CRealFunctionPressureGas::ComputeRates(double p) {
  CCurrentStep& s = CalculationState().step;
  m_dQg = WellRate(p, s.time);
  m_dQo = 0.0;
  s.gp = Trapezoid(m_dQg, m_dPrevQg, StepLength(), m_dPrevGp);
  s.gt = s.gp;
}

void CRealFunctionPressureWetGas::ComputeRates(double p) {
  CRealFunctionPressureGas::ComputeRates(p);
  CCalculationState& state = CalculationState();
  CCurrentStep& s = state.step;
  m_dQc = CondensateRate(m_dQg);
  m_dNc = Trapezoid(m_dQc, m_dPrevQc, StepLength(), m_dPrevNc);
  // The step's Np is the condensate produced, history included, so Gt, F and the passes
  // count it the same way at history and prediction steps.
  s.np = m_dNc;
  s.gt = m_dNc * state.constants.ge + s.gt;
}

void CRealFunctionPressureDryGas::ComputeRates(double p) {
  CRealFunctionPressureGas::ComputeRates(p);
  m_dQc = 0.0;
}

}  // namespace vorn::model
