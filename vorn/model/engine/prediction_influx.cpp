// The water influx of a prediction step at a trial pressure. The influx sum at the step is a
// straight line in the step's own pressure (the superposition weights the earlier points'
// fixed pressures and, once, the step's), so it is found at two pressures when the step is
// first met, in one pass that goes on from the run's earlier steps, and read off the line for
// every further trial of the solve.
#include "model/aquifer/aquifer_influx.h"
#include "model/engine/calc_state.h"
#include "model/engine/pressure_functions.h"
#include "model/engine/step_table.h"
#include "model/case/vorn_case.h"

namespace vorn::model {

namespace {

double InfluxSumAt(CVornCase& vornCase, CStepTable& table, const CCurrentStep& s, double p) {
  table.SetCalculatedPressure(s.index, s.time, p);
  return CalcWaterInflux(vornCase, 0, s.index);
}

}  // namespace

void LoadPredictionInflux(CVornCase& vornCase, double p) {
  CCalculationState& state = CalculationState();
  CCurrentStep& s = state.step;
  CInfluxLine& line = state.influxLine;
  const CPredictionData& prediction = vornCase.GetPredictionData();
  CStepTable& table = vornCase.GetPredictionData().GetStepTable();
  if (!line.valid || line.index != s.index || line.time != s.time) {
    line.u = prediction.GetAquiferData() ? prediction.GetUAnalysis() : GetAquiferU(vornCase, 0);
    const double high = state.constants.pi > 1.0 ? state.constants.pi : 1.0;
    table.SetCalculatedPressure(s.index, s.time, high);
    double sums[2] = {0.0, 0.0};
    if (!CalcRunInflux(vornCase, s.index, {0.0, high}, sums)) {
      sums[0] = InfluxSumAt(vornCase, table, s, 0.0);
      sums[1] = InfluxSumAt(vornCase, table, s, high);
    }
    const double atZero = sums[0];
    const double atHigh = sums[1];
    line.valid = true;
    line.index = s.index;
    line.time = s.time;
    line.intercept = atZero;
    line.slope = (atHigh - atZero) / high;
  }
  table.SetCalculatedPressure(s.index, s.time, p);
  s.influxSum = line.slope == 0.0 ? line.intercept : line.intercept + line.slope * p;
  s.we = line.u * s.influxSum;
}

}  // namespace vorn::model
