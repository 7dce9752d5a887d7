#include "model/dataentry/gas_critical_model.h"

#include "model/dataentry/missing_value.h"
#include "model/pvt/pvt_data.h"

namespace vorn::model {

namespace {

constexpr double kPercent = 100.0;

double Percent(double fraction) { return IsMissing(fraction) ? 0.0 : fraction * kPercent; }

// The composition's fields in the page's order.
using CFractionGetter = double (CPVTObj::*)() const;
using CFractionSetter = void (CPVTObj::*)(double);
struct CComponent {
  CFractionGetter get;
  CFractionSetter set;
};
constexpr CComponent kComponents[] = {
    {&CPVTObj::GetN2, &CPVTObj::SetN2},   {&CPVTObj::GetH2S, &CPVTObj::SetH2S}, {&CPVTObj::GetCO2, &CPVTObj::SetCO2},
    {&CPVTObj::GetC1, &CPVTObj::SetC1},   {&CPVTObj::GetC2, &CPVTObj::SetC2},   {&CPVTObj::GetC3, &CPVTObj::SetC3},
    {&CPVTObj::GetCi4, &CPVTObj::SetCi4}, {&CPVTObj::GetCn4, &CPVTObj::SetCn4}, {&CPVTObj::GetCi5, &CPVTObj::SetCi5},
    {&CPVTObj::GetCn5, &CPVTObj::SetCn5}, {&CPVTObj::GetC6, &CPVTObj::SetC6},   {&CPVTObj::GetC7, &CPVTObj::SetC7},
    {&CPVTObj::GetC8, &CPVTObj::SetC8},   {&CPVTObj::GetC9, &CPVTObj::SetC9},   {&CPVTObj::GetC10Plus, &CPVTObj::SetC10Plus},
};

}  // namespace

bool ContaminantsTooHigh(double n2, double h2s, double co2) { return n2 + h2s + co2 >= 82.0; }

CGasGravityEntry GasGravityOf(const CPVTData& pvt) {
  return {pvt.GetGasType(), IsMissingOrZero(pvt.GetSGg()) ? vorn::kNoValue : pvt.GetSGg(), Percent(pvt.GetN2()),
          Percent(pvt.GetH2S()), Percent(pvt.GetCO2())};
}

CTpcPpc GravityTpcPpc(double tempF, const CGasGravityEntry& entry) {
  CTpcPpc result{vorn::kNoValue, vorn::kNoValue, 0};
  result.status = CPVTObj::TCPC(tempF, 0.0, entry.gravity, static_cast<GAS_TYPE>(entry.gasType), entry.h2s,
                                entry.co2, entry.n2, result.tpc, result.ppc);
  if (result.status != 0) result.tpc = result.ppc = vorn::kNoValue;
  return result;
}

CString TpcPpcRejection(int status) {
  switch (status) {
    case 0: return CString();
    case 2: return "Tpc and Ppc cannot be calculated: the temperature must be between 0 and 800 degrees F.";
    case 4: return "Tpc and Ppc cannot be calculated: the gas gravity must be between 0.55 and 1.2.";
    case 5: return "Tpc and Ppc cannot be calculated: choose one of the gas gravity correlations.";
    case 6: return "Tpc and Ppc cannot be calculated: H2S may not exceed 54.46% for this correlation.";
    case 7: return "Tpc and Ppc cannot be calculated: CO2 may not exceed 73.85% for this correlation.";
    case 8: return "Tpc and Ppc cannot be calculated: N2 may not exceed 81.81% for this correlation.";
    case 9: return "Tpc and Ppc cannot be calculated: the contaminants leave no hydrocarbon gas.";
    default: return "Tpc and Ppc cannot be calculated from these values.";
  }
}

CPageCommit StoreGasGravity(CPVTData& work, const CGasGravityEntry& entry) {
  if (ContaminantsTooHigh(entry.n2, entry.h2s, entry.co2)) return CPageCommit::Refused(kContaminantsMessage);
  const CTpcPpc critical = GravityTpcPpc(work.GetTempF(), entry);
  if (critical.status != 0) return CPageCommit::Refused(TpcPpcRejection(critical.status));
  work.SetGasType(static_cast<GAS_TYPE>(entry.gasType));
  work.SetSGg(entry.gravity);
  work.SetN2(entry.n2 / kPercent);
  work.SetH2S(entry.h2s / kPercent);
  work.SetCO2(entry.co2 / kPercent);
  work.SetTc(critical.tpc);
  work.SetPc(critical.ppc);
  return CPageCommit::Done();
}

CGasComposition CompositionOf(const CPVTData& pvt) {
  CGasComposition percent{};
  for (size_t i = 0; i < percent.size(); ++i) percent[i] = (pvt.*kComponents[i].get)() * kPercent;
  return percent;
}

double CompositionTotal(const CGasComposition& percent) {
  double total = 0.0;
  for (const double p : percent) total += vorn::HasValue(p) ? p : 0.0;
  return total;
}

CTpcPpc CompositionTpcPpc(const CGasComposition& p) {
  CTpcPpc result{vorn::kNoValue, vorn::kNoValue, 0};
  auto f = [&p](size_t i) { return vorn::HasValue(p[i]) ? p[i] / kPercent : 0.0; };
  // The correlation takes N2, CO2, H2S first: the page lists N2, H2S, CO2.
  result.status = CPVTObj::CalcTcPcComposition(f(0), f(2), f(1), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10),
                                               f(11), f(12), f(13), f(14), result.tpc, result.ppc);
  return result;
}

CPageCommit StoreComposition(CPVTData& work, const CGasComposition& percent) {
  if (ContaminantsTooHigh(percent[0], percent[1], percent[2])) return CPageCommit::Refused(kContaminantsMessage);
  for (size_t i = 0; i < percent.size(); ++i) {
    (work.*kComponents[i].set)(vorn::HasValue(percent[i]) ? percent[i] / kPercent : 0.0);
  }
  const CTpcPpc critical = CompositionTpcPpc(percent);
  work.SetTc(critical.tpc);
  work.SetPc(critical.ppc);
  return CPageCommit::Done();
}

void StoreSpecifiedTpcPpc(CPVTData& work, double tpc, double ppc) {
  work.SetTc(IsMissing(tpc) ? -1.0 : tpc);
  work.SetPc(IsMissing(ppc) ? -1.0 : ppc);
}

}  // namespace vorn::model
