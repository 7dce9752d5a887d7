// The link's identifiers and wells: lookups in the identifier list, the selection dialogs, the
// filters of a permanent database, well selections, locations, cross-reference texts and the
// production and injection histories of identifiers.
#include "core/messages.h"
#include "dataobjects/pi_history.h"
#include "engine/config_records.h"
#include "engine/datapool.h"
#include "engine/link_values.h"
#include "general/status_box.h"
#include "link/db_key_string.h"
#include "link/db_messages.h"
#include "link/lookup_objects.h"
#include "link/selection_dialogs.h"
#include "link_guard.h"

using link_guard::Guarded;
using link_guard::kWells;

namespace {

constexpr UINT kNotAPermanentNumber = 26;
constexpr const char* kZoneSeparator = "::";

// Whether the identifier is of a connected permanent database: 0 with the database; -1 for
// another number (whether connected or not), -40 when not connected.
int PermanentDBOf(const CDatabaseLink& link, const CDBKeyID& id, CPermanentDb*& db) {
  const int number = id.GetDatabaseNum();
  if (number < 1 || number > link.GetNumberOfPermanentDB()) return -1;
  db = link.GetPermanentDB(number);
  return db ? 0 : -40;
}

}  // namespace

CDBKeyID* CDatabaseLink::GetDBKeyIDFromIdentifier(const CString& identifier) {
  return Guarded(kWells, __LINE__, static_cast<CDBKeyID*>(nullptr), [&]() -> CDBKeyID* {
    if (!IsConnected()) return nullptr;
    if (const CDBKeyIDArray* ids = GetDBKeyIDArray()) {
      for (int i = 0; i < ids->GetSize(); ++i) {
        if (ids->GetAt(i)->GetIdentifier() == identifier) return new CDBKeyID(ids->GetAt(i));
      }
    }
    const int separator = identifier.Find(kZoneSeparator);
    const bool interval = separator >= 0;
    const CString zone = interval ? identifier.Mid(separator + 2) : CString("N/A");
    return new CDBKeyID(CreateNewDBKeyStr(GetDBKeyIDArray()), zone, identifier, interval ? 1 : 0, 0);
  });
}

CDBKeyID* CDatabaseLink::GetDBKeyIDObj(const CString& completionKey, const CString& zoneCode) {
  return Guarded(kWells, __LINE__, static_cast<CDBKeyID*>(nullptr), [&]() -> CDBKeyID* {
    CDBKeyIDArray* ids = GetDBKeyIDArray();
    if (!ids) return nullptr;
    const int found = ids->Find(completionKey, zoneCode);
    return found < 0 ? nullptr : ids->GetAt(found);
  });
}

int CDatabaseLink::IdentifierSelectionDlg(CDBKeyIDArray& selection) {
  return Guarded(kWells, __LINE__, -10, [&] {
    const IdentifierSelectionDialog dialog = GetIdentifierSelectionDialog();
    if (!dialog) return -3;
    CIdentifierDescription description;
    GetIdentifierDescription(description);
    CIdentifierSelection request;
    request.link = this;
    request.intervals = AreIntervalTablesPresent();
    request.identifiers = GetDBKeyIDArray();
    request.selection = &selection;
    request.description = &description;
    return dialog(request) == IDOK ? 0 : -3;
  });
}

void CDatabaseLink::ConnectionInfoDlg(CWnd* parent) {
  if (const ConnectionInfoDialog dialog = GetConnectionInfoDialog()) dialog(*this, parent);
}

int CDatabaseLink::GetFilterInfoArray(CFilterInfoObjArray& filters, int permanentDB) {
  if (!IsConnected()) return -40;
  return Guarded(kWells, __LINE__, -10, [&] {
    CPermanentDb* db = GetPermanentDB(permanentDB);
    if (!db) {
      CString number;
      number.Format("%d", permanentDB);
      CResourceMessage(kNotAPermanentNumber, MB_OK, TRUE, number);
      return -2;
    }
    CFilterInfoRec rec(db, "");
    const int at = m_XRefInfos.FindXRefInfo(GetFilterColumnName(), 1);
    const bool localNames = at >= 0 && m_XRefInfos.GetAt(at)->HasLocalName();
    rec.SetColumnOptions(localNames ? 1 : 0, AreUpdateDatesPresent() ? 1 : 0);
    if (at >= 0) {
      const CXRefTableInfo& xref = *m_XRefInfos.GetAt(at);
      rec.SetTableColumns(xref.GetTableName(), xref.GetColumnName(), xref.GetIdentColumn(), xref.GetLocalNameColumn());
    }
    rec.m_strSort = GetFilterColumnName();
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    for (; !rec.IsEOF(); rec.MoveNext()) filters.Add(new CFilterInfoObj(rec));
    return 0;
  });
}

int CDatabaseLink::GetWellSelectionSQL(CStringArray& completionKeys, const CString& condition,
                                       const CStringArray& values, IStatusBox* status) {
  if (!IsConnected()) return -40;
  return Guarded(kWells, __LINE__, -10, [&] {
    completionKeys.RemoveAll();
    for (int n = 1; n <= GetNumberOfPermanentDB(); ++n) {
      GetPermanentDB(n)->GetWellSelectionSQL(completionKeys, condition, values, status);
    }
    return 0;
  });
}

int CDatabaseLink::GetWellXRefInfoData(CDBKeyID& id, const CString& itemName, CString& text) {
  CPermanentDb* db = nullptr;
  if (const int refused = PermanentDBOf(*this, id, db)) return refused;
  return Guarded(kWells, __LINE__, -10, [&] { return db->GetWellXRefInfoData(id, itemName, text); });
}

int CDatabaseLink::GetWellXRefInfoData(CDBKeyID& id, CStringArray& values, CStringArray& names, int unused) {
  CPermanentDb* db = nullptr;
  if (const int refused = PermanentDBOf(*this, id, db)) return refused;
  return Guarded(kWells, __LINE__, -10, [&] { return db->GetWellXRefInfoData(id, values, names, unused); });
}

int CDatabaseLink::GetWellXRefInfoData(const CString& itemName, CStringArray& values, CStringArray& names) {
  if (!IsConnected()) return -40;
  return Guarded(kWells, __LINE__, -10, [&] {
    // 0 when a database answered.
    int result = -1;
    for (int n = 1; n <= GetNumberOfPermanentDB(); ++n) {
      if (GetPermanentDB(n)->GetWellXRefInfoData(itemName, values, names) == 0) result = 0;
    }
    return result;
  });
}

int CDatabaseLink::GetPIWellHistoryData(CDBKeyIDArray& ids, CPIWellArray& wells, CStringArray& curveNames, int option,
                                        IStatusBox* status) {
  if (ids.IsEmpty()) return -1;
  return Guarded(kWells, __LINE__, -10, [&] {
    wells.Clean();
    const int count = ids.GetSize();
    if (status) {
      status->SetRange(1, count);
      status->SetStep(count / 10);
      status->StepIt();
      status->UpdateStatusLine("Creating Well History Records...", 1);
      status->UpdateStatusLine("Please Wait...", 2);
    }
    for (int i = 0; i < count; ++i) {
      if (status && i % 10 == 0) status->StepIt();
      const CDBKeyID* id = ids[i];
      auto* well = new CPIHistory;
      well->Set(id->GetCompletionKey(), id->GetZoneCode(), id->GetIdentifier(), new CPIDataArray);
      wells.Add(well);
    }
    if (status) status->SetPos(0);
    for (int n = 0; n <= GetNumberOfPermanentDB(); ++n) {
      if (GetDatabase(n)->GetPIWellHistoryData(ids, wells, curveNames, option, status) == CZebDb::kCancelled) {
        AfxMessageBox("User has Canceled the Data Extraction!", MB_OK);
        wells.Clean();
        return -3;
      }
    }
    return 0;
  });
}
