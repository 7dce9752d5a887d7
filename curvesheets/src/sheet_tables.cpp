#include "curvesheets/sheet_tables.h"

#include <algorithm>
#include <set>

#include "engine/curve_name.h"
#include "engine/link_values.h"

void SortConnectionRecords(CConnectionInfoArray& records) {
  std::vector<CConnectionInfo*> sorted;
  for (int i = 0; i < records.GetSize(); ++i) sorted.push_back(records.GetAt(i));
  std::stable_sort(sorted.begin(), sorted.end(), [](const CConnectionInfo* a, const CConnectionInfo* b) {
    return a->m_strFilterName.str() < b->m_strFilterName.str();
  });
  for (int i = 0; i < records.GetSize(); ++i) records.SetAt(i, sorted[static_cast<std::size_t>(i)]);
}

std::vector<CCurveDescriptionRow> CurveDescriptionRows(const CCurveNameArray& names, bool calculated) {
  std::vector<CCurveDescriptionRow> rows;
  std::set<std::string> taken;
  for (int i = 0; i < names.GetSize(); ++i) {
    const CCurveName* name = names.GetAt(i);
    if ((name->GetType() == 'C') != calculated) continue;
    if (!taken.insert(name->GetName().str()).second) continue;
    rows.push_back({name->GetName(), name->GetDescription()});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.name.str() < b.name.str(); });
  return rows;
}
