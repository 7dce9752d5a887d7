#pragma once
// The analysis plot builders: one function runs an analysis for its plot, driven by the row of
// its kind, and the result lines the plots share. Each kind's file registers its row.
//
// A build: a default curve (and, with plot data, a default annotation) is made; the case's
// analysis of the kind is made if it has none; an active sensitivity study is applied for the
// rows that take one; the row fills the curve; the line is fitted with intercept, through the
// origin or by the analysis itself; with plot data the analysis, curve and annotation are
// attached, the title, axis titles and limits set and the result lines written; without plot
// data the curve is deleted and the analysis keeps the results.
#include <functional>
#include <initializer_list>

#include "analyses/axis_units.h"
#include "core/collections.h"
#include "core/cstring.h"
#include "core/wintypes.h"

class CApparentOHIP;
class CApparentOHIPPlotData;
class CCurveObj;
class CGraphAnnotation;
class CVornCase;

namespace vorn::analyses {

// How a kind's line is fitted.
enum class EPlotFit { kIntercept, kOrigin, kAnalysis };

struct CAnalysisPlotRow {
  int kind;
  // The plot title; "%1" becomes "Plot".
  UINT titleId;
  EPlotFit fit;
  // Whether an active sensitivity study changes the aquifer values of the run.
  bool sensitivity;
  // Fills the curve (and the labels, when given) from the analysis.
  std::function<void(CApparentOHIP& analysis, CCurveObj* curve, CGraphAnnotation* labels)> calculate;
  // Appends the result lines.
  std::function<void(const CApparentOHIP& analysis, CVornCase& vornCase, CStringArray& lines)> results;
  // Optional: changes the axes after the default ones were set (0 to 1.15 times the largest
  // x and y, titled by the analysis with the units below).
  std::function<void(const CApparentOHIP& analysis, const CCurveObj& curve, CApparentOHIPPlotData& data)> axes;
  // What the plotted x and y are in.
  CAxisUnits units;
};

// Runs the row's analysis on the case and, with plot data, fills it. Nothing happens when the
// kind has no analysis class.
void BuildAnalysisPlot(CVornCase& vornCase, const CAnalysisPlotRow& row, CApparentOHIPPlotData* data);

// Makes the row the builder of its kind in the case's analysis plot registry.
void RegisterAnalysisPlot(const CAnalysisPlotRow& row);

// Registers rows at load time: `static CAnalysisPlotRegistration r({row, ...});`.
class CAnalysisPlotRegistration {
 public:
  CAnalysisPlotRegistration(std::initializer_list<CAnalysisPlotRow> rows);
};

// ---- Result lines and units.
// The project's gas ("Bscf" or "MMscf") and oil ("MMSTB" or "MSTB") volume units.
CString GasUnit();
CString OilUnit();
// " OGIP = 250.000 Bscf", " OOIP = ... MSTB"; "??" for no value.
CString OGIPLine(double value);
CString OOIPLine(double value);
// " Error = 0.5%"; " Error = ??" for no value.
CString ErrorLine(double error);
// The end of an axis that starts at 0: 1.15 times the largest value; 1 without a value.
double AxisMaximum(double largest);
// A number of a result line with the program's formatter, fixed or scientific ("1.500e-005");
// no value and what is not finite give "??".
CString ResultNumber(double value, int decimals, bool scientific = false);
// The in-place line (OGIP for a gas, else OOIP) and the error line.
void AppendInPlaceResults(CStringArray& lines, bool gas, double inPlace, double error);

}  // namespace vorn::analyses
