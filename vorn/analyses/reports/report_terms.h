#pragma once
// The material-balance terms the calculation tables of the Havlena & Odeh, Tehrani and CARET
// reports show, and the table of F and a kind's terms that the Tehrani and CARET reports share
// (columns "D1", "D2", ... under units "U2", ..., headings "H1", ... and, from the fourth
// column on, underlines "L1", ...).
#include <span>

#include "analyses/reports/step_table.h"
#include "core/cstring.h"
#include "core/wintypes.h"

class CApparentOHIP;
class CBandedReport;

namespace vorn::analyses {

enum class EReportTerm {
  kF,
  kEg,
  kEfwg,
  kEgEfwg,     // Eg + Efwg
  kEo,
  kEfwo,
  kEoEfwo,     // Eo + Efwo
  kEog,        // the oil zone with its gas cap
  kS,          // the influx sum
  kWe,         // U S
  kFMinusWe,   // F - U S
  kEcaretGas,  // the E-CARET term of a gas
  kEcaretOil,  // the E-CARET term of an oil
};

// The term at a step; u is the aquifer constant of We. No value where a part has none.
StepValue TermValue(EReportTerm term, double u);

struct CTermColumn {
  EReportTerm term;
  int decimals;
};

struct CTermTable {
  UINT templateId;
  // The columns the template has ("D1" to "D<n>").
  int columns;
  // The first row's zeros: with this many decimals in every column, or with each column's own
  // decimals when negative.
  int firstRowDecimals;
};

// Band "Header" with "U1" the reservoir unit and each column's unit, heading and underline, one
// row per step; the first row shows zeros, the columns past the kind's last are blank.
void WriteTermTable(CBandedReport& writer, const CApparentOHIP& analysis, const CTermTable& table,
                    std::span<const CTermColumn> columns, double u);

}  // namespace vorn::analyses
