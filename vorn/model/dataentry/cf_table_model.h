#pragma once
// The Cf against pressure page's rules: the overburden pressure, the rows as the grid shows
// them (row 1 the initial state), each row's reservoir pressure and cumulative Cf, and the
// check of the table; the compressibility page that opened it writes the table with its own
// commit (`CCompressibilities::cfTable`).
#include <vector>

#include "model/dataentry/page_commit.h"

class CReservoirData;
class CVornCase;

namespace vorn::model {

struct CCfTableRow {
  double netOverburden = 0.0;  // psia
  double porosityFraction = 0.0;
  double pressure = 0.0;       // psia, calculated
  double cumCf = 0.0;          // 1/MMpsi, calculated; no value when it cannot be computed
};

// TVDSS x gradient; no value when either is missing.
double OverburdenPressure(double tvdss, double gradient);
// Pres = Pob - Net OB and Cum Cf = (1 - Por Frac) / (Pi - Pres) x 10^6, for a row whose two
// entries are set; a row at Pi has no Cum Cf (shown "--") rather than a division by zero.
CCfTableRow CalculatedCfRow(double pob, double pi, double netOverburden, double porosityFraction);
// What the Cum Cf cell shows.
CString CumCfText(double cumCf);
struct CCfTableEntry {
  double tvdss = 0.0;
  double gradient = 0.0;
  double cfAquifer = 0.0;  // 1/MMpsi
  // The grid's rows, from row 1: Net OB and Por Frac (no value when empty).
  std::vector<CCfTableRow> rows;
};
// The page's values as the rock data hold them (missing ones as no value).
CCfTableEntry CfTableEntryOf(const CReservoirData& data);
// The grid's rows (row 1 the initial state at Pi), each calculated at the entry's depth and
// gradient; a table without rows shows the initial state alone.
std::vector<CCfTableRow> CfTableRowsOf(const CCfTableEntry& entry, double pi);
std::vector<CCfTableRow> CfTableRowsOf(const CReservoirData& data, double pi);

// Rows with both cells empty are left out; the rest must have both values, Net OB strictly
// rising and Por Frac strictly falling from row 1 on. Done: `entry` keeps the filled rows.
CPageCommit CheckCfTable(CCfTableEntry& entry);
// A checked entry into the rock data.
void WriteCfTable(CReservoirData& data, const CCfTableEntry& entry);

}  // namespace vorn::model
