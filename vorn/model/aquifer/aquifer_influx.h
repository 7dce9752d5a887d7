#pragma once
// The aquifer of a case as numbers: its constants (U, J, rD, zD and the dimensionless-time
// constant a) from the physical data, and the cumulative water influx at a pressure point by
// superposition over the pressure history (kinds 1 to 30: the measured points the analysis of
// that kind uses) or over the calculated pressures of a prediction run (kind 0). We = U x the
// influx sum. Constants that need an input given as no value have no value.
#include <vector>

class CVornCase;

namespace vorn::model {

// ---- Calculators (U and J divided by 10^6 in large units, 10^3 in small units).
double CalcAquiferU(int flowModel, int geometry, double cw, double cfAquifer, double porosity, double thickness,
                    double outerRadius, double innerRadius, double angle, double width, double length,
                    double permeability, double viscosity, double rD);
double CalcAquiferJ(int flowModel, int geometry, double permeability, double viscosity, double rD, double thickness,
                    double width, double length, double angle);
// re / ro for a radial or bottom-water aquifer.
double CalcAquiferRD(int geometry, double outerRadius, double innerRadius);
// h / (ro x sqrt(KvKh)); -1 when the divisor is 0.
double CalcAquiferZD(double thickness, double innerRadius, double kvkh);
// tD = a x t (days), for the unsteady-state model only.
double CalcAquiferA(int geometry, int flowModel, double cw, double cfAquifer, double permeability, double porosity,
                    double viscosity, double innerRadius, double length);

// ---- The case's constants.
double CalcAquiferUFromData(const CVornCase& vornCase);
// Computed from the data when flag is 0 or "Calculate Consts" is on, else the stored "U".
double GetAquiferU(const CVornCase& vornCase, int flag);
// The stored values while a sensitivity run overrides them, else computed from the data.
double GetAquiferRD(const CVornCase& vornCase);
double GetAquiferZD(const CVornCase& vornCase);
double GetAquiferJ(const CVornCase& vornCase);
double GetAquiferA(const CVornCase& vornCase);
// Cw + the aquifer rock's Cf; no value without an active aquifer.
double GetAquiferTotalCompressibility(const CVornCase& vornCase);
// Report values of an active aquifer: the initial aquifer water ("WINIT") and the aquifer
// productivity index ("TAQF"), from the case's stored (or calculated) constants.
double GetInitialAquiferWater(const CVornCase& vornCase);
double GetAquiferProductivityIndex(const CVornCase& vornCase);

// What the influx needs of an analysis' results.
class IAnalysisAquiferValues {
 public:
  virtual ~IAnalysisAquiferValues() = default;
  // The fitted slope of the analysis line (kinds whose slope is U).
  virtual double GetSlope() const = 0;
  // The fitted U of a Tehrani analysis.
  virtual double GetFittedU() const = 0;
  // The U of the case's CARET analysis.
  virtual double GetCaretU() const = 0;
};

// The U an analysis kind uses: 0 for kinds without an aquifer term, the analysis' own result
// for the kinds that fit it (no value without the analysis), else GetAquiferU with flag 0.
double GetAnalysisAquiferU(const CVornCase& vornCase, const IAnalysisAquiferValues* analysis, int kind);

// ---- Superposition.
// The influx sum at point n of the kind's points.
double CalcWaterInflux(CVornCase& vornCase, int kind, int n);
// The pressure step of point i in the superposition.
double GetInfluxPressureDrop(CVornCase& vornCase, int kind, int i);
// The pressure steps of every point, in one pass (a table of them needs no pass per point).
std::vector<double> GetInfluxPressureDrops(CVornCase& vornCase, int kind);
// During a prediction run: the influx sums of step n (kind 0) at two trial pressures of the
// step, as CalcWaterInflux gives them with the step at each, the same terms added in the same
// order. The run keeps its solved points, the WD values of the last step (the next step's time
// differences are mostly the same ones) and the steady-state or Fetkovich sum through its last
// step, so a step costs one pass over the earlier steps (unsteady) or none. False outside a run.
bool CalcRunInflux(CVornCase& vornCase, int n, const double (&trial)[2], double (&sums)[2]);

}  // namespace vorn::model
