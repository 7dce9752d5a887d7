// The step residual, the bracket and Brent, and what every reservoir type shares.
#include "model/engine/pressure_functions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/stringex.h"
#include "core/exceptions.h"
#include "model/engine/calc_state.h"
#include "model/engine/engine.h"
#include "model/pvt/pvt_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace vorn::model {

double CRealFunctionPressure::Evaluate(double p) {
  LoadPVT(p);
  if (!m_bHistory) ComputeRates(p);
  CCalculationState& state = CalculationState();
  CCurrentStep& s = state.step;
  const CCaseConstants& c = state.constants;
  s.pressure = p;
  s.f = (s.bo - s.rs * s.bg) * s.np + s.bg * (s.gt - s.gi) + (s.wp - s.wi) * s.bw;
  return s.f - ((s.eo + s.efwo) * c.n + (s.eg + s.efwg) * c.g + s.we);
}

void CRealFunctionPressure::LoadPVT(double p) {
  CCalculationState& state = CalculationState();
  CCurrentStep& s = state.step;
  CPVTData& pvt = m_Case.GetPVTData();
  if (state.constants.cfVariable) s.cf = m_Case.GetReservoirData().GetVariableCf(p);
  s.bw = pvt.GetBw(p);
  s.bg = pvt.GetBg(p);
  if (state.constants.aquiferActive) {
    LoadPredictionInflux(m_Case, p);
  } else {
    s.influxSum = 0.0;
    s.we = 0.0;
  }
}

void CRealFunctionPressure::Init(double time, double p, double np, double gp, bool historyMode) {
  m_dPrevTime = time;
  m_dPrevPressure = p;
  m_dPrevNp = np;
  m_dPrevGp = gp;
  // The condensate of a wet gas goes on from what the history produced.
  m_dPrevNc = np;
  m_bHistory = historyMode;
  if (!m_bHistory) UpdateSaturations(p);
  InitRates();
}

void CRealFunctionPressure::SetError(UINT stringId) { m_csError = CStringEx::LoadStringS(stringId); }

void CRealFunctionPressure::Fail(UINT stringId) {
  SetError(stringId);
  AfxThrowUserException();
}

double CRealFunctionPressure::WellRate(double p, double days) const {
  const CWellData& wells = m_Case.GetWellData();
  return wells.GetPI() * (p - wells.GetFBHPAt(days)) * wells.GetWellCountAt(days);
}

double CRealFunctionPressure::StepLength() const { return CalculationState().step.time - m_dPrevTime; }

bool CRealFunctionPressure::Bracket(double& lower, double& upper) {
  const double p0 = m_dPrevPressure;
  // h holds the residual at the lower end, l at the upper end.
  double h = Evaluate(p0);
  double l;
  if (h < 0.0) {
    lower = p0;
    upper = kBracketGrowth * p0;
    l = Evaluate(upper);
  } else {
    upper = p0;
    lower = kBracketShrink * p0;
    l = h;
    h = Evaluate(lower);
  }
  for (int round = 0; round < kBracketRounds; ++round) {
    if (l * h <= 0.0) return true;
    // An end that ran off the numbers brackets nothing.
    if (!std::isfinite(upper) || !(lower > 0.0)) break;
    if (std::fabs(h) > std::fabs(l)) {
      upper *= kBracketGrowth;
      l = Evaluate(upper);
    } else {
      lower *= kBracketShrink;
      h = Evaluate(lower);
    }
  }
  return false;
}

std::optional<double> CRealFunctionPressure::TryEvaluate(double p) {
  try {
    const double r = Evaluate(p);
    if (std::isfinite(r)) return r;
  } catch (CException* e) {
    e->Delete();
  }
  return std::nullopt;
}

bool CRealFunctionPressure::ScanForBracket(double& lower, double& upper) {
  const double p0 = m_dPrevPressure;
  lower = upper = 0.0;
  const std::optional<double> first = TryEvaluate(p0);
  if (!first) return false;
  // Withdrawal looks below the previous pressure, injection above it.
  const bool down = *first >= 0.0;
  double reached = p0;
  double previous = *first;
  for (int k = 1; k <= kScanSteps; ++k) {
    const double fraction = static_cast<double>(k) / kScanSteps;
    if (down && k == kScanSteps) break;
    const double p = down ? p0 * (1.0 - fraction) : p0 * (1.0 + (kScanReach - 1.0) * fraction);
    const std::optional<double> r = TryEvaluate(p);
    // The properties end here: nothing further down (or up) can be searched.
    if (!r) break;
    if (*r * previous <= 0.0) {
      lower = std::min(p, reached);
      upper = std::max(p, reached);
      return true;
    }
    reached = p;
    previous = *r;
  }
  // The state of the last pressure the search reached, for the reason.
  TryEvaluate(reached);
  lower = upper = reached;
  return false;
}

UINT CRealFunctionPressure::NoPressureReason(bool overWithdrawn) const {
  return overWithdrawn ? kOverWithdrawnMessage : kNoPressureMessage;
}

bool CRealFunctionPressure::FindBracket(double& lower, double& upper) {
  CString thrown;
  try {
    if (Bracket(lower, upper)) return true;
  } catch (CException* e) {
    e->Delete();
    thrown = m_csError;
  }
  // Where the residual is not monotone (the free gas the wells take grows with Bg as the
  // pressure falls) both roots of a dip can lie between the bracket's first two ends, or its
  // ends can run into pressures without properties: search from the previous pressure on.
  m_csError.Empty();
  if (ScanForBracket(lower, upper)) return true;
  m_csError.Empty();
  if (lower > 0.0) {
    // A search that went down met a positive residual at every pressure with properties. The
    // reasons speak of the wells' rates: a history step's production is the recorded one.
    SetError(m_bHistory ? kNoPressureMessage : NoPressureReason(lower < m_dPrevPressure));
  } else if (!thrown.IsEmpty()) {
    m_csError = thrown;
  } else {
    SetError(kNoPressureMessage);
  }
  return false;
}

bool CRealFunctionPressure::Solve(double& p, bool historyMode) {
  m_bHistory = historyMode;
  m_csError.Empty();
  try {
    if (!m_bHistory && !UpdateSaturations(m_dPrevPressure)) return false;
    double lower = 0.0;
    double upper = 0.0;
    if (!FindBracket(lower, upper)) return false;
    double root = kNoValue;
    if (!Analysis::FindZero_Brent(this, lower, upper, kPressureTolerance, root) || !std::isfinite(root)) {
      SetError(kUnexpectedErrorMessage);
      return false;
    }
    // Brent's last evaluation need not be at its answer: the state must hold the root's values.
    Evaluate(root);
    if (!m_bHistory && !IsPossibleStep()) return false;
    p = root;
  } catch (CException* e) {
    e->Delete();
    if (m_csError.IsEmpty()) SetError(kUnexpectedErrorMessage);
    return false;
  }
  const CCurrentStep& s = CalculationState().step;
  m_dPrevTime = s.time;
  m_dPrevPressure = p;
  m_dPrevGp = s.gp;
  m_dPrevNp = s.np;
  m_dPrevNc = m_dNc;
  m_dPrevQo = m_dQo;
  m_dPrevQc = m_dQc;
  m_dPrevQg = m_dQg;
  return true;
}

std::unique_ptr<CRealFunctionPressure> CreatePressureFunction(CVornCase& vornCase) {
  switch (CalculationState().constants.reservoirType) {
    case CVornDoc::kDryGas:
      return std::make_unique<CRealFunctionPressureDryGas>(vornCase);
    case CVornDoc::kWetGas:
    case CVornDoc::kRetrogradeGas:
      return std::make_unique<CRealFunctionPressureWetGas>(vornCase);
    case CVornDoc::kBlackOil:
      return std::make_unique<CRealFunctionPressureBlackOil>(vornCase);
    default:
      return nullptr;
  }
}

}  // namespace vorn::model
