#include "model/dataentry/pvt_table_model.h"

#include <cfloat>

#include "controls/stringex.h"
#include "model/dataentry/missing_value.h"
#include "model/pvt/pvt_data.h"

namespace vorn::model {

namespace {

constexpr unsigned kPressureTitle = 2019;
constexpr unsigned kBgTitle = 2039;
constexpr unsigned kZTitle = 2043;
constexpr unsigned kBwTitle = 2214;
constexpr unsigned kBoTitle = 3170;
constexpr unsigned kRsTitle = 3171;
constexpr unsigned kBodTitle = 3172;
constexpr unsigned kRsdTitle = 3173;
constexpr unsigned kPbMissingText = 3104;

bool Positive(double v) { return vorn::HasValue(v) && v > 0.0; }

// The tables a grid stores into: its first value column, then its second (or none).
struct CGridTables {
  int first;
  int second;
};
CGridTables TablesOf(const CPVTData& work, EPVTGrid grid) {
  switch (grid) {
    case EPVTGrid::kGas: return {CALC_ZFACTOR, -1};
    case EPVTGrid::kOil: return {CALC_OIL_FORM_VOL, CALC_GOR};
    case EPVTGrid::kWater: return {CALC_WTR_FORM_VOL, -1};
    case EPVTGrid::kFlashDiff: return {CALC_OIL_FLASH_DIFF, CALC_GOR_FLASH_DIFF};
  }
  (void)work;
  return {-1, -1};
}

CTwoDimArray& TableOf(CPVTData& work, int slot) {
  CTwoDimArray* table = work.GetCalcData(slot);
  return table ? *table : *work.CreateCalcData(slot);
}

}  // namespace

std::vector<CPVTColumnLayout> PVTGridColumns(EPVTGrid grid, bool retrogradeGas) {
  const CPVTColumnLayout pressure{kPressureTitle, nullptr, vorn::kNoValue, DBL_MAX};
  switch (grid) {
    case EPVTGrid::kGas:
      if (retrogradeGas) {
        return {pressure, {0, "2-Phase Bg\n(RB/Mscf)", 0.2, 500.0}, {0, "2-Phase Z", 0.1, 3.0}};
      }
      return {pressure, {kBgTitle, nullptr, 0.2, 500.0}, {kZTitle, nullptr, 0.1, 3.0}};
    case EPVTGrid::kOil:
      return {{kPressureTitle, nullptr, vorn::kNoValue, 30000.0},
              {kBoTitle, nullptr, 1.0, 3.0},
              {kRsTitle, nullptr, vorn::kNoValue, 4.0}};
    case EPVTGrid::kWater: return {pressure, {kBwTitle, nullptr, 0.8, 1.2}};
    case EPVTGrid::kFlashDiff: return {pressure, {kBodTitle, nullptr, 1.0, 3.0}, {kRsdTitle, nullptr, 0.0, 4.0}};
  }
  return {};
}

EColumnSort PressureOrder(const std::vector<CPVTTableRow>& rows) {
  if (rows.size() < 2 || rows[1].pressure == rows[0].pressure) return kSortNoDuplicates;
  return rows[1].pressure < rows[0].pressure ? kSortDescendingNoDuplicates : kSortAscendingNoDuplicates;
}

std::vector<EColumnSort> PVTGridSorts(EPVTGrid grid, EColumnSort pressureOrder, int calcBo) {
  switch (grid) {
    case EPVTGrid::kGas: {
      EColumnSort bg = kSortNoDuplicates;
      if (pressureOrder == kSortDescendingNoDuplicates) bg = kSortAscendingNoDuplicates;
      if (pressureOrder == kSortAscendingNoDuplicates) bg = kSortDescendingNoDuplicates;
      return {pressureOrder, bg, kSortNone};
    }
    case EPVTGrid::kOil:
    case EPVTGrid::kFlashDiff: {
      // Bo and Rs fall with the pressure, whichever way the table is typed.
      const EColumnSort values = !calcBo ? kSortNone
                                 : pressureOrder == kSortAscendingNoDuplicates ? kSortAscendingNoDuplicates
                                                                               : kSortDescendingNoDuplicates;
      return {pressureOrder, values, values};
    }
    case EPVTGrid::kWater: return {pressureOrder, kSortNone};
  }
  return {};
}

double ZForBg(const CPVTData& pvt, double pressure, double bg) {
  if (!Positive(pressure) || !Positive(bg)) return vorn::kNoValue;
  double z = vorn::kNoValue;
  CPVTObj::CalcZforBg(pvt.GetTempF(), pressure, pvt.GetStdPressure(), bg, z);
  return Positive(z) && z != DBL_MIN ? z : vorn::kNoValue;
}

double BgForZ(const CPVTData& pvt, double pressure, double z) {
  if (!Positive(pressure) || !Positive(z)) return vorn::kNoValue;
  double bg = vorn::kNoValue;
  CPVTObj::Bg_Corr(pvt.GetTempF(), pressure, pvt.GetStdPressure(), z, bg);
  return Positive(bg) && bg != DBL_MIN ? bg : vorn::kNoValue;
}

std::vector<CPVTTableRow> PVTTableRows(CPVTData& work, EPVTGrid grid) {
  const CGridTables slots = TablesOf(work, grid);
  const CTwoDimArray& first = TableOf(work, slots.first);
  const CTwoDimArray* second = slots.second >= 0 ? &TableOf(work, slots.second) : nullptr;
  std::vector<CPVTTableRow> rows;
  for (int r = 0; r < first.GetRowCount(); ++r) {
    CPVTTableRow row{first.GetRowHdrValue(r), first.GetValue(r, 0), vorn::kNoValue};
    if (second && r < second->GetRowCount() && second->GetColCount() > 0) row.second = second->GetValue(r, 0);
    if (grid == EPVTGrid::kGas) {
      const double v = row.first;
      if (work.GetCalculateZ()) {
        row.second = ZForBg(work, row.pressure, v);
      } else {
        row.first = BgForZ(work, row.pressure, v);
        row.second = v;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

void WritePVTTable(CTwoDimArray& table, const std::vector<CPVTTableRow>& rows, bool second, bool ascending) {
  const CString name = table.GetArrayName();
  table.Init(static_cast<int>(rows.size()), 1);
  table.SetArrayName(name);
  table.SetRowHdrAscending(ascending);
  table.SetColHdrValue(0, 0.0);
  for (size_t r = 0; r < rows.size(); ++r) {
    table.SetRowHdrValue(static_cast<int>(r), rows[r].pressure);
    table.SetValue(static_cast<int>(r), 0, second ? rows[r].second : rows[r].first, false);
  }
}

CPageCommit CheckBubblePointRow(const std::vector<CPVTTableRow>& rows, double pb, const char* boName,
                                const char* rsName, int* pbRow) {
  int at = -1;
  for (size_t r = 0; r < rows.size() && at < 0; ++r) {
    if (rows[r].pressure == pb) at = static_cast<int>(r);
  }
  if (pbRow) *pbRow = at;
  if (at < 0) {
    CString message;
    message.Format(CStringEx::LoadStringS(kPbMissingText).GetString(), pb);
    return CPageCommit::Refused(message);
  }
  // The neighbour above Pb: the row before in a falling table, the row after in a rising one.
  const bool ascending = PressureOrder(rows) == kSortAscendingNoDuplicates;
  const int above = ascending ? at + 1 : at - 1;
  if (above < 0 || above >= static_cast<int>(rows.size())) return CPageCommit::Done();
  CString message;
  if (rows[above].first > rows[at].first) {
    message.Format("%s value at Pb[row %d] must be greater than previous value", boName, at + 1);
    return CPageCommit::Refused(message);
  }
  if (rows[above].second != rows[at].second) {
    message.Format("%s value at Pb[row %d] must be equal to previous value", rsName, at + 1);
    return CPageCommit::Refused(message);
  }
  return CPageCommit::Done();
}

CPageCommit StorePVTTable(CPVTData& work, EPVTGrid grid, const std::vector<CPVTTableRow>& rows) {
  if ((grid == EPVTGrid::kOil || grid == EPVTGrid::kFlashDiff) && rows.empty()) return CPageCommit::Done();
  const bool ascending = PressureOrder(rows) == kSortAscendingNoDuplicates;
  const CGridTables slots = TablesOf(work, grid);
  // The gas table keeps the column the user enters.
  const bool gasZ = grid == EPVTGrid::kGas && !work.GetCalculateZ();
  WritePVTTable(TableOf(work, slots.first), rows, gasZ, ascending);
  if (slots.second >= 0) WritePVTTable(TableOf(work, slots.second), rows, true, ascending);
  if (grid != EPVTGrid::kOil && grid != EPVTGrid::kFlashDiff) return CPageCommit::Done();
  const bool flash = grid == EPVTGrid::kFlashDiff;
  int pbRow = -1;
  const CPageCommit check = CheckBubblePointRow(rows, work.GetPb(), flash ? "Bof" : "Bo", flash ? "Rsf" : "Rs", &pbRow);
  if (flash && pbRow >= 0) {
    work.SetDiffBob(rows[size_t(pbRow)].first);
    work.SetDiffRsb(rows[size_t(pbRow)].second);
  }
  if (work.GetCalcBo()) return CPageCommit::Done();
  return check;
}

}  // namespace vorn::model
