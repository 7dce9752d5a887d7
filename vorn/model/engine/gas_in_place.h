#pragma once
// Gas in place, abandonment and recovery under water drive, as the p/z analyses, their plot
// annotations and reports use them. Every value is the no-value marker where an input it
// needs has none.
class CProduction;
class CVornCase;

namespace vorn::model {

// The straight line of an analysis (the p/z analysis: p/z against Gp).
struct CAnalysisLine {
  double slope = 0.0;
  double intercept = 0.0;
};

// m x N x Bo(Pi) / Bg(Pi).
double GetGasCapGasInPlace(CVornCase& vornCase, double n);
// The expansion correction of a gas zone, A(p) = (Pi - p) (Swg Cw + Cf(p)) / (1 - Swg), from
// the case's Pi or from a given one (the p/z analysis' estimate).
double GetGasZoneExpansion(const CVornCase& vornCase, double p);
double GetGasZoneExpansion(const CVornCase& vornCase, double p, double pi);
// pa / Z(pa) at the case's abandonment pressure.
double GetAbandonmentPoverZ(CVornCase& vornCase);
// The Gp at which the p/z line reaches the abandonment p/z; no value without the line.
double GetAbandonmentGpFromPoverZ(CVornCase& vornCase, const CAnalysisLine* poverZLine);
// flag nonzero: the stored "OGIPest". Flag 0: the calculated estimate when the stored value
// is 0 or "Use OGIPest" is on, else the stored value.
double GetOGIPEstimate(CVornCase& vornCase, int flag);
// Gt at the last point selected for the p/z analysis with water drive, over the recovery
// factor there.
double CalcOGIPEstimate(CVornCase& vornCase);
// The recovery factor at p/z = pz under water drive; pzi -1 stands for Pi / Z(Pi).
double GetWaterDriveRecovery(CVornCase& vornCase, double pz, double pzi);
double GetWaterDriveGp(CVornCase& vornCase, double g, double pzi, double pz);
// (1 - Sgt / (1 - Swg)) x Ev x the OGIP estimate.
double GetUltimateGpFullWaterDrive(CVornCase& vornCase);
// Gp with the condensate's gas equivalent of a wet or retrograde gas; 0 without a record.
double GetTotalGasProduced(const CVornCase& vornCase, const CProduction* record);

}  // namespace vorn::model
