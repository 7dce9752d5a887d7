// The analysis steps: one per pressure entry, with the entry's fluid properties, cumulatives
// and material-balance terms where the entry is eligible for the kind.
#include "analyses/apparent_ohip.h"
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "model/pvt/pvt_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace {

// Closes the case's calculation bracket however the build ends.
class CCalculationScope {
 public:
  explicit CCalculationScope(CVornCase& vornCase) : m_Case(vornCase) { m_Case.StartCalculation(); }
  ~CCalculationScope() { m_Case.EndCalculation(); }
  CCalculationScope(const CCalculationScope&) = delete;
  CCalculationScope& operator=(const CCalculationScope&) = delete;

 private:
  CVornCase& m_Case;
};

bool CountsCondensate(int reservoirType) {
  return reservoirType == CVornDoc::kWetGas || reservoirType == CVornDoc::kRetrogradeGas;
}

}  // namespace

int CApparentOHIP::CalculateSteps(int kind, BOOL includeFirst, BOOL includeAtPi) {
  ClearSteps();
  if (m_pCase == nullptr) return 1;
  CVornCase& vornCase = *m_pCase;
  const int reservoirType = vorn::model::ProjectReservoirType();
  const bool blackOil = reservoirType == CVornDoc::kBlackOil;
  CCalculationScope bracket(vornCase);
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  CPVTData& pvt = vornCase.GetPVTData();
  const double ge = pvt.GetCondensateGE();
  const CProductionArray& production = vornCase.GetProductionArray();
  const CPressureArray& history = vornCase.GetPressureArray();

  for (int i = 0; i < history.GetCount(); ++i) {
    CPressure& entry = *history.GetAt(i);
    auto step = std::make_unique<CApparentOHIPStep>();
    step->index = i;
    const double p = entry.GetPressure();
    step->pressure = p;
    step->Bg = pvt.GetBg(p);
    step->Z = pvt.GetZ(p);
    step->Bw = pvt.GetBw(p);
    if (blackOil) {
      step->Bo = pvt.GetBo(p);
      step->Rs = pvt.GetRs(p);
    }
    const bool eligible = !((!includeFirst && i == 0) || (!includeAtPi && p == pi));
    entry.SetEligible(kind, eligible ? 1 : 0);
    if (eligible) {
      step->eligible = 1;
      step->selected = entry.IsPointSelected(kind) != 0 ? 1 : 0;
      const double x = entry.GetTimeValue();
      step->xValue = x;
      step->time = entry.GetDate();
      step->Np = production.GetNpAt(x);
      step->Gp = production.GetGpAt(x);
      step->Wp = production.GetWpAt(x);
      step->Gi = production.GetGiAt(x);
      step->Wi = production.GetWiAt(x);
      step->Gt = CountsCondensate(reservoirType) ? step->Gp + ge * step->Np : step->Gp;
      step->F = entry.GetF(vornCase);
      step->Eg = entry.GetEg(vornCase);
      step->Efwg = entry.GetEfwg(vornCase);
      step->apparentOGIP = entry.GetApparentOGIP(vornCase);
      if (blackOil) {
        step->apparentOOIP = entry.GetApparentOOIP(vornCase);
        step->Efwo = entry.GetEfwo(vornCase);
        step->Eo = entry.GetEo(vornCase);
        step->totalOilExpansion = entry.GetTotalExpansion(vornCase);
      }
    }
    m_Steps.push_back(std::move(step));
  }
  return 1;
}
