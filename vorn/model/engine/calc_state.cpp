// The calculation state, its constants and history cumulatives, and the run that holds it.
#include "model/engine/calc_state.h"

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/common/numerics.h"
#include "model/pvt/pvt_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace vorn::model {

namespace {

// Whether a run holds the state.
bool& Running() {
  static bool running = false;
  return running;
}

bool IsGas(int type) { return type != CVornDoc::kBlackOil; }
bool IsWetGas(int type) { return type == CVornDoc::kWetGas || type == CVornDoc::kRetrogradeGas; }

}  // namespace

CCalculationState& CalculationState() {
  static CCalculationState state;
  return state;
}

void LoadStepConstants(CVornCase& vornCase) {
  CCalculationState& state = CalculationState();
  state = CCalculationState();
  CCaseConstants& c = state.constants;
  const CReservoirData& rock = vornCase.GetReservoirData();
  CPVTData& pvt = vornCase.GetPVTData();
  c.aquiferActive = vornCase.GetAquiferData().IsActive() != FALSE;
  c.pi = rock.GetInitialPressure();
  if (!IsZeroDivisor(c.pi)) c.bgi = pvt.GetBg(c.pi);
  c.cfVariable = rock.GetCfType() == CReservoirData::kCfVariable;
  if (!c.cfVariable) c.constantCf = rock.GetCf(c.pi);
  state.step.cf = c.constantCf;
  c.swg = rock.GetSwg();
  c.cw = rock.GetCw();
  c.reservoirType = ProjectReservoirType();
  if (IsGas(c.reservoirType)) {
    c.g = vornCase.GetInitialOGIP();
    if (IsWetGas(c.reservoirType)) c.ge = pvt.GetCondensateGE();
    return;
  }
  c.swo = rock.GetSwo();
  c.sog = rock.GetSog();
  c.rsi = pvt.GetRs(c.pi);
  c.boi = pvt.GetBo(c.pi);
  c.n = vornCase.GetInitialOOIP();
  c.gasCap = ProjectGasCap();
  if (c.gasCap && !IsZeroDivisor(c.bgi)) c.g = vornCase.GetMRatio() * c.n * c.boi / c.bgi;
}

void LoadHistoryStep(CVornCase& vornCase, double x) {
  const CProductionArray& history = vornCase.GetProductionArray();
  CCalculationState& state = CalculationState();
  CCurrentStep& step = state.step;
  step.wp = history.GetWpAt(x);
  step.gi = history.GetGiAt(x);
  step.wi = history.GetWiAt(x);
  step.gp = history.GetGpAt(x);
  const int type = state.constants.reservoirType;
  step.np = type == CVornDoc::kDryGas ? 0.0 : history.GetNpAt(x);
  step.gt = IsWetGas(type) ? step.gp + state.constants.ge * step.np : step.gp;
}

void ReportEngineMessage(const CString& text) { AfxMessageBox(text, MB_OK); }

void ReportEngineMessage(UINT stringId) { ReportEngineMessage(CString(CStringEx::LoadStringS(stringId))); }

namespace {

IRunIndicator*& RunIndicator() {
  static IRunIndicator* indicator = nullptr;
  return indicator;
}

}  // namespace

void SetRunIndicator(IRunIndicator* indicator) { RunIndicator() = indicator; }

IRunIndicator* GetRunIndicator() { return RunIndicator(); }

CEngineRun::CEngineRun() : m_bAcquired(!IsRunning()) {
  if (!m_bAcquired) return;
  Running() = true;
  m_Messages.emplace();
  if (IRunIndicator* indicator = RunIndicator()) indicator->RunStarted();
}

CEngineRun::~CEngineRun() {
  if (!m_bAcquired) return;
  if (IRunIndicator* indicator = RunIndicator()) indicator->RunEnded();
  m_Messages.reset();
  Running() = false;
}

bool CEngineRun::IsRunning() { return Running(); }

}  // namespace vorn::model
