// The first fill of a new Data Pool: a Data Pool that holds no identifier of the permanent
// databases and has no filter connected has never been refreshed, so its selection lists would
// be empty. It is filled once, as it connects, from every filter the permanent databases list,
// and those filters are recorded as connected (which also marks it filled). A Data Pool with
// identifiers or connected filters is its users' and is never filled again here.
#include <ctime>

#include "core/messages.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/link_values.h"
#include "engine/write_transaction.h"
#include "link/lookup_objects.h"
#include "link_guard.h"

using link_guard::Guarded;
using link_guard::kConfig;

namespace {

// "2026-01-05 10:00:00", the local time of the connection.
CString ConnectTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// One connection row per filter code, in the order the databases list them; a code two
// databases share counts the wells of both.
void AddFilters(const CFilterInfoObjArray& filters, const CString& time, CConnectionInfoArray& rows,
                CStringArray& codes) {
  for (int i = 0; i < filters.GetSize(); ++i) {
    const CFilterInfoObj& filter = *filters.GetAt(i);
    if (filter.GetFilterCode().IsEmpty()) continue;
    int at = 0;
    while (at < codes.GetSize() && codes[at] != filter.GetFilterCode()) ++at;
    if (at == codes.GetSize()) {
      codes.Add(filter.GetFilterCode());
      auto* row = new CConnectionInfo;
      row->m_strFilterCode = filter.GetFilterCode();
      row->m_strFilterName = filter.GetFilterName();
      row->m_strConnectDateTime = time;
      rows.Add(row);
    }
    rows.GetAt(at)->m_nEntityCount += static_cast<int>(filter.GetWellCount());
  }
}

}  // namespace

void CDatabaseLink::FillNewDatapool() {
  if (m_PermanentDBs.IsEmpty() || !m_FilterCodes.IsEmpty()) return;
  for (int i = 0; i < m_DBKeyIDs.GetSize(); ++i) {
    if (m_DBKeyIDs.GetAt(i)->GetDatabaseNum() > 0) return;
  }
  const CString failed = "The Data Pool could not be filled from the permanent databases; it is left as it was.";
  CConnectionInfoArray rows;
  CStringArray codes;
  const CString time = ConnectTimeText();
  for (int n = 1; n <= GetNumberOfPermanentDB(); ++n) {
    CFilterInfoObjArray filters;
    if (GetFilterInfoArray(filters, n) != 0) {
      AfxMessageBox(failed + "\n\nThe filters of permanent database " + FormatString("%d", n) + " cannot be read.",
                    MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    AddFilters(filters, time, rows, codes);
  }
  // Permanent databases without filters have nothing to give.
  if (codes.IsEmpty()) return;
  const int result = Guarded(kConfig, __LINE__, -10, [&] {
    CWriteTransaction transaction(*m_pDatapool);
    CString filterColumn = GetFilterColumnName();
    const int refreshed = m_pDatapool->RefreshDBKeyID(&m_PermanentDBs, &filterColumn, codes, nullptr);
    if (refreshed != 0) return refreshed;
    m_pDatapool->SaveConnectionInfo(rows);
    transaction.Commit();
    return 0;
  });
  // The link lists what the Data Pool now holds, filled or as it was.
  LoadConnectedFilterCodes();
  Guarded(kConfig, __LINE__, 0, [&] {
    LoadIntervalList();
    return 0;
  });
  RefreshDBKeyIDList();
  if (result != 0) {
    AfxMessageBox(failed, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CString list;
  for (int i = 0; i < codes.GetSize(); ++i) list += (i ? ", " : "") + codes[i];
  int identifiers = 0;
  for (int i = 0; i < m_DBKeyIDs.GetSize(); ++i) identifiers += m_DBKeyIDs.GetAt(i)->GetDatabaseNum() > 0 ? 1 : 0;
  m_strFillNote = FormatString("The new Data Pool was filled from the permanent databases: %d identifiers of ",
                               identifiers) +
                  list + ".";
}
