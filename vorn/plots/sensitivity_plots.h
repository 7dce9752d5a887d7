#pragma once
// The sensitivity plots of the analyses that take their aquifer from aquifer constants (kinds
// 7 to 11 and 18 to 29): the analysis is run once per value of the first parameter, for each
// value of the second, and the fit errors become one curve per second value. The builders are
// registered with the case's sensitivity plot builders at load.
class CApparentOHIP;
class CSensitivityPlotData;
class CVornCase;

namespace vorn::plots {

inline constexpr int kSensitivityKinds[] = {7, 8, 9, 10, 11, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// The analysis' fit error with the first parameter at x and the second at its value, the
// user's aquifer values, the study and the analysis' line as they were before.
double RunSensitivityPoint(CVornCase& vornCase, CApparentOHIP& analysis, double x, double secondValue);

// The common builder: with the study active, curve 0 (second parameter at value 0) and, with
// a second parameter, one curve per value 1 to curves; the title "Sensitivities", a
// logarithmic X axis titled by the first parameter and a Y axis titled "Error". With the study
// off only the analysis is attached. The case's study, aquifer values and the analysis' line
// are restored after the run, also when a run throws.
void BuildSensitivityPlot(CVornCase& vornCase, int kind, CSensitivityPlotData& data);

}  // namespace vorn::plots
