#pragma once
// CApparentOHIPStep: one row of a material-balance step table, the state of the reservoir at
// one time. The prediction run fills one per history date and prediction increment; the
// analyses fill one per pressure-history point. Fields that no pass sets keep the no-value
// marker (or 0 for the rates, averages, volumes and ratios).
#include "core/wintypes.h"
#include "model/common/numerics.h"

class CApparentOHIPStep {
 public:
  CApparentOHIPStep() = default;
  CApparentOHIPStep(const CApparentOHIPStep&) = default;
  CApparentOHIPStep& operator=(const CApparentOHIPStep&) = default;
  virtual ~CApparentOHIPStep() = default;

  static constexpr double kNoValue = vorn::model::kNoValue;

  // Position in its table; 0 is the initial state.
  int index = 0;
  // The time as the project shows it (a Julian date or elapsed days), and days since the start.
  double xValue = kNoValue;
  double time = kNoValue;
  // psia: calculated by a prediction run, measured in an analysis table.
  double pressure = kNoValue;
  // Analyses only: the point's eligible and selected halves of its flag word.
  int eligible = 0;
  int selected = 0;
  // 1 at a history date, 0 for a prediction increment.
  BYTE history = 1;
  // The p/z analysis' expansion correction A of its (1 - A) p/z values.
  double analysisA = kNoValue;

  // Fluid properties at the step pressure (Z: analyses only).
  double Bg = kNoValue;
  double Z = kNoValue;
  double Bw = kNoValue;
  double Bo = kNoValue;
  double Rs = kNoValue;

  // Cumulatives at the step time; Gt is Gp with the condensate's gas equivalent.
  double Np = kNoValue;
  double Gp = kNoValue;
  double Gt = kNoValue;
  double Wp = kNoValue;
  double Gi = kNoValue;
  double Wi = kNoValue;

  // Underground withdrawal and expansion terms.
  double F = kNoValue;
  double Eg = kNoValue;
  double Eo = kNoValue;
  double Efwg = kNoValue;
  double Efwo = kNoValue;

  // Analyses only.
  double totalOilExpansion = kNoValue;
  double apparentOGIP = kNoValue;
  double apparentOOIP = kNoValue;

  // The dimensionless superposition sum of the water influx; We = U x influxSum.
  double influxSum = kNoValue;
  // The CARET analysis' E-CARET term.
  double analysisC = kNoValue;
  double We = kNoValue;

  // Drive indices, cumulative and over the interval that ends here.
  double cumGDI = kNoValue;
  double cumSDI = kNoValue;
  double cumWDI = kNoValue;
  double cumFDI = kNoValue;
  double incGDI = kNoValue;
  double incSDI = kNoValue;
  double incWDI = kNoValue;
  double incFDI = kNoValue;

  // Hydrocarbon withdrawal and the drive volumes behind the indices.
  double HW = kNoValue;
  double gasDrive = kNoValue;
  double solutionDrive = kNoValue;
  double waterDrive = kNoValue;
  double formationDrive = kNoValue;
  double incHW = kNoValue;
  double incGasDrive = kNoValue;
  double incSolutionDrive = kNoValue;
  double incWaterDrive = kNoValue;
  double incFormationDrive = kNoValue;

  // Oil saturation of a black-oil prediction step.
  double So = kNoValue;

  // Reservoir rates of the interval that ends here.
  double voidageRate = 0.0;
  double influxInjectionRate = 0.0;

  // Surface rates of the interval (per day, 1000 times the cumulative unit).
  double Qo = 0.0;
  double Qc = 0.0;
  double Qg = 0.0;
  double Qgt = 0.0;
  double Qw = 0.0;
  double Qwe = 0.0;
  double Qgi = 0.0;
  double Qwi = 0.0;

  // Interval averages of the fluid properties.
  double avgBo = 0.0;
  double avgRs = 0.0;
  double avgBg = 0.0;
  double avgBw = 0.0;

  double cumVoidage = 0.0;
  double cumInfluxInjection = 0.0;

  // Reservoir volumes of oil, free gas and water, and their sum.
  double Vo = 0.0;
  double Vg = 0.0;
  double Vw = 0.0;
  double Vt = 0.0;

  double condensateRatio = 0.0;
  double GOR = 0.0;
  double netGOR = 0.0;
  double GLR = 0.0;

  // Sweeps (percent of pore volume for the aquifer and gas cap); no value where no formula
  // applies.
  double aquiferSweep = kNoValue;
  double gasCapSweep = kNoValue;
  double netWaterSweep = kNoValue;
  double grossWaterSweep = kNoValue;
};
