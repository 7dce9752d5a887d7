#include "engine/well_records.h"

#include "engine/db_library.h"
#include "engine/sql_names.h"
#include "general/status_box.h"

IMPLEMENT_DYNAMIC(CWellLocationRec, CBaseWell)
IMPLEMENT_DYNAMIC(CWellCodeRec, CBaseWell)
IMPLEMENT_DYNAMIC(CWellStatusRec, CWellCodeRec)
IMPLEMENT_DYNAMIC(CWellTypeRec, CWellCodeRec)

CWellLocationRec::CWellLocationRec(CDatabase* database, LPCTSTR connect) : CBaseWell(database, connect) {
  m_nFields = 12;
  m_nParams = 0;
}

void CWellLocationRec::SetTables(const CString& wellInfoTable, const CString& wellLocationTable) {
  RequireSQLName(wellInfoTable, "well-information table");
  RequireSQLName(wellLocationTable, "well-location table");
  m_strWellInfoTable = wellInfoTable;
  m_strWellLocationTable = wellLocationTable;
}

void CWellLocationRec::SetLocalNames(int localNames) {
  m_nLocalNames = localNames;
  if (!localNames) m_nFields -= 1;
}

void CWellLocationRec::DoFieldExchange(CFieldExchange* pFX) {
  static const char* const kPositionColumns[CWellLocation::kPositions] = {"surf_lat", "surf_long", "bh_lat", "bh_long",
                                                                          "surf_X",   "surf_Y",    "bh_X",   "bh_Y"};
  m_strKeyColumn = m_strWellInfoTable + ".completion_key";
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, m_strKeyColumn, m_strCompletionKey);
  RFX_Text(pFX, "well_type_code", m_strWellTypeCode);
  if (m_nLocalNames) RFX_Text(pFX, "local_well_type_code", m_strLocalWellTypeCode);
  RFX_Text(pFX, "well_status_code", m_strWellStatusCode);
  for (int i = 0; i < CWellLocation::kPositions; ++i) RFX_Double(pFX, kPositionColumns[i], m_dPositions[i]);
  if (m_nParams != 0) {
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
  }
}

void CWellLocationRec::ShowProgress(IStatusBox* status, const CString& format, long count, long total) {
  if (!status || count % 10 != 0) return;
  CString line;
  line.Format(format, count, total);
  status->UpdateStatusLine(line, 2);
}

void CWellLocationRec::MergeLocations(CWellLocationArray& locations, CDBKeyIDArray& ids, IStatusBox* status) {
  CString format;
  if (status) LoadDllString(format, 41);
  const long total = ids.GetSize();
  long count = 0;
  int i = 0;
  CWellLocation* location = nullptr;
  try {
    while (i < ids.GetSize() && !IsEOF()) {
      const CDBKeyID* id = ids[i];
      const int order = id->GetCompletionKey().Compare(m_strCompletionKey);
      if (order == 0) {
        location = new CWellLocation(*this, id->GetZoneCode(), id->GetIdentifier(), m_nLocalNames);
        MoveNext();
      } else if (order < 0) {
        location = new CWellLocation(id->GetCompletionKey(), id->GetZoneCode(), id->GetIdentifier());
      } else {
        MoveNext();
        continue;
      }
      ++i;
      locations.Add(location);
      location = nullptr;
      ShowProgress(status, format, ++count, total);
    }
    for (; i < ids.GetSize(); ++i) {
      locations.Add(new CWellLocation(ids[i]->GetCompletionKey(), ids[i]->GetZoneCode(), ids[i]->GetIdentifier()));
    }
  } catch (CException*) {
    delete location;
    throw;
  }
}

void CWellLocationRec::ReadLocationsPerKey(CWellLocationArray& locations, CDBKeyIDArray& ids, IStatusBox* status) {
  CString format;
  if (status) LoadDllString(format, 41);
  const long total = ids.GetSize();
  long count = 0;
  CWellLocation* location = nullptr;
  try {
    for (int i = 0; i < ids.GetSize(); ++i) {
      const CDBKeyID* id = ids[i];
      location = IsEOF() ? new CWellLocation(id->GetCompletionKey(), id->GetZoneCode(), id->GetIdentifier())
                         : new CWellLocation(*this, id->GetZoneCode(), id->GetIdentifier(), m_nLocalNames);
      locations.Add(location);
      location = nullptr;
      ShowProgress(status, format, ++count, total);
      if (i + 1 < ids.GetSize()) {
        SetCompletionKeyParam(ids[i + 1]->GetCompletionKey());
        Requery();
      }
    }
  } catch (CException*) {
    delete location;
    throw;
  }
}

CWellCodeRec::CWellCodeRec(const Columns& columns, CDatabase* database, LPCTSTR connect)
    : CBaseWell(database, connect), columns_(columns) {
  m_nFields = 1;
  m_nParams = 0;
}

void CWellCodeRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  if (m_nFields != 1) {
    RFX_Text(pFX, columns_.code, m_strCode);
    RFX_Text(pFX, columns_.name, m_strName);
  } else {
    RFX_Text(pFX, columns_.distinctCode, m_strCode);
  }
  if (m_nParams == 1) {
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Text(pFX, columns_.param, m_strCodeParam);
  }
}

void CWellCodeRec::AddCodes(CStringArray& codes) {
  for (; !IsEOF(); MoveNext()) codes.Add(m_strCode);
}

void CWellCodeRec::AddNames(CStringArray& names) {
  for (; !IsEOF(); MoveNext()) names.Add(m_strName);
}

namespace {
const CWellCodeRec::Columns kStatusColumns{"well_status_code", "well_status_name", "DISTINCT well_status_code",
                                           "well_status_param"};
const CWellCodeRec::Columns kTypeColumns{"well_type_code", "well_type_name", "DISTINCT well_type_code",
                                         "well_type_param"};
}  // namespace

CWellStatusRec::CWellStatusRec(CDatabase* database, LPCTSTR connect) : CWellCodeRec(kStatusColumns, database, connect) {}

CWellTypeRec::CWellTypeRec(CDatabase* database, LPCTSTR connect) : CWellCodeRec(kTypeColumns, database, connect) {}
