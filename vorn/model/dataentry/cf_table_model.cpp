#include "model/dataentry/cf_table_model.h"

#include <utility>

#include "model/case/vorn_case.h"
#include "model/dataentry/missing_value.h"
#include "rockdata/reservoir_data.h"

namespace vorn::model {

namespace {

constexpr double kPerMMpsi = 1000000.0;
// The grid's columns (for the focus of a refusal).
constexpr int kNetOverburdenColumn = 1;
constexpr int kPorosityColumn = 2;

}  // namespace

double OverburdenPressure(double tvdss, double gradient) {
  return IsMissing(tvdss) || IsMissing(gradient) ? vorn::kNoValue : tvdss * gradient;
}

CCfTableRow CalculatedCfRow(double pob, double pi, double netOverburden, double porosityFraction) {
  CCfTableRow row{netOverburden, porosityFraction, vorn::kNoValue, vorn::kNoValue};
  if (!vorn::HasValue(netOverburden) || !vorn::HasValue(porosityFraction) || !vorn::HasValue(pob)) return row;
  row.pressure = pob - netOverburden;
  if (pi != row.pressure) row.cumCf = (1.0 - porosityFraction) / (pi - row.pressure) * kPerMMpsi;
  return row;
}

CString CumCfText(double cumCf) {
  if (!vorn::HasValue(cumCf)) return "--";
  CString text;
  text.Format("%g", cumCf);
  return text;
}

CCfTableEntry CfTableEntryOf(const CReservoirData& data) {
  const double cfAquifer = data.GetCfAquifer();
  CCfTableEntry entry{ShownValue(data.GetTVDSS()), ShownValue(data.GetOverburdenGradient()),
                      IsMissing(cfAquifer) ? vorn::kNoValue : cfAquifer * kPerMMpsi, {}};
  for (int q = 0; q < data.GetCfTableSize(); ++q) {
    const CReservoirCumCf* record = data.GetCfTableRow(q);
    entry.rows.push_back({record->GetNetOverburden(), record->GetPorosity(), vorn::kNoValue, vorn::kNoValue});
  }
  return entry;
}

std::vector<CCfTableRow> CfTableRowsOf(const CCfTableEntry& entry, double pi) {
  const double pob = OverburdenPressure(entry.tvdss, entry.gradient);
  std::vector<CCfTableRow> rows;
  for (size_t q = 0; q < entry.rows.size(); ++q) {
    const CCfTableRow& row = entry.rows[q];
    if (q == 0) {
      rows.push_back({row.netOverburden, row.porosityFraction, pi, vorn::kNoValue});
    } else {
      rows.push_back(CalculatedCfRow(pob, pi, row.netOverburden, row.porosityFraction));
    }
  }
  if (rows.empty()) rows.push_back({vorn::HasValue(pob) ? pob - pi : vorn::kNoValue, 1.0, pi, vorn::kNoValue});
  return rows;
}

std::vector<CCfTableRow> CfTableRowsOf(const CReservoirData& data, double pi) { return CfTableRowsOf(CfTableEntryOf(data), pi); }

CPageCommit CheckCfTable(CCfTableEntry& entry) {
  std::vector<CCfTableRow> filled;
  for (const CCfTableRow& row : entry.rows) {
    const bool ob = vorn::HasValue(row.netOverburden);
    const bool por = vorn::HasValue(row.porosityFraction);
    if (!ob && !por) continue;
    if (!ob) return CPageCommit::Refused("Net OB must be entered in every row.", kNetOverburdenColumn);
    if (!por) return CPageCommit::Refused("Por Frac must be entered in every row.", kPorosityColumn);
    if (!filled.empty() && row.netOverburden <= filled.back().netOverburden) {
      return CPageCommit::Refused("Net OB must increase from row to row.", kNetOverburdenColumn);
    }
    if (!filled.empty() && row.porosityFraction >= filled.back().porosityFraction) {
      return CPageCommit::Refused("Por Frac must decrease from row to row.", kPorosityColumn);
    }
    filled.push_back(row);
  }
  entry.rows = std::move(filled);
  return CPageCommit::Done();
}

void WriteCfTable(CReservoirData& data, const CCfTableEntry& entry) {
  data.SetTVDSS(IsMissing(entry.tvdss) ? CReservoirData::kNotEntered : entry.tvdss);
  data.SetOverburdenGradient(IsMissing(entry.gradient) ? CReservoirData::kNotEntered : entry.gradient);
  data.SetCfAquifer(IsMissing(entry.cfAquifer) ? CReservoirData::kNotEntered : entry.cfAquifer / kPerMMpsi);
  data.RemoveAllCfTableRows();
  for (const CCfTableRow& row : entry.rows) data.AddCfTableRow(row.netOverburden, row.porosityFraction);
}

}  // namespace vorn::model
