#include "engine/single_value_records.h"

#include <vector>

#include "engine/sql_names.h"

IMPLEMENT_DYNAMIC(CSingleValueRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CSQLAnnotTextRec, CODBCRecordSet)

CSingleValueRec::CSingleValueRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 3;
  m_nParams = 1;
}

void CSingleValueRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  if (m_nFields == 1) {
    RFX_Text(pFX, "data_value_name", m_strValueName);
  } else {
    if (m_nFields == 4) RFX_Text(pFX, "zone_code", m_strValueZone);
    RFX_Text(pFX, "completion_key", m_strValueKey);
    RFX_Text(pFX, "data_value_name", m_strValueName);
    RFX_Double(pFX, "data_value", m_dValue);
  }
  pFX->SetFieldType(CFieldExchange::param);
  if (m_nParams != 0) RFX_Text(pFX, "completion_key", m_strKeyParam);
  if (m_nParams == 2) RFX_Text(pFX, "zone_code", m_strZoneParam);
}

void CSingleValueRec::GetRowKey(CStringArray& columns) const {
  columns.Add("completion_key");
  if (m_nFields == 4) columns.Add("zone_code");
  columns.Add("data_value_name");
}

void CSingleValueRec::GetAllValueNames(CStringArray& names) {
  names.RemoveAll();
  const UINT fields = m_nFields;
  // DISTINCT names can only be ordered by the name itself.
  m_strSort = "data_value_name ASC";
  m_nFields = 1;
  try {
    RequireSQLName(m_strTableName, "single-value table");
    Open(snapshot, "SELECT DISTINCT data_value_name FROM " + m_strTableName, readOnly);
    for (; !IsEOF(); MoveNext()) names.Add(m_strValueName);
  } catch (CException*) {
    m_nFields = fields;
    Close();
    throw;
  }
  m_nFields = fields;
  Close();
}

void CSingleValueRec::MergeValueNames(CDBKeyIDArray& ids, CStringArray& names) {
  std::vector<CString> keys, valueNames;
  for (; !IsEOF(); MoveNext()) {
    keys.push_back(m_strValueKey);
    valueNames.push_back(m_strValueName);
  }
  const std::size_t rows = keys.size();
  if (rows == 0 || ids.GetSize() == 0) return;
  auto holds = [&](const CString& name) {
    for (int k = 0; k < names.GetSize(); ++k) {
      if (names[k] == name) return true;
    }
    return false;
  };
  std::size_t j = 0;
  int i = 0;
  int database = ids[0]->GetDatabaseNum();
  bool stop = false;
  while (!stop && i < ids.GetSize()) {
    if (j >= rows) {
      ++database;
      i = ids.Find(database, 1);
      j = 0;
      if (i < 0) break;
      continue;
    }
    const int order = keys[j].Compare(ids[i]->GetCompletionKey());
    if (order == 0) {
      if (!holds(valueNames[j])) names.Add(valueNames[j]);
      if (static_cast<std::size_t>(names.GetSize()) >= rows) {
        stop = true;
      } else {
        ++j;
      }
    } else if (order < 0) {
      ++j;
    } else {
      ++i;
      if (i < ids.GetSize() && ids[i]->GetDatabaseNum() != ids[i - 1]->GetDatabaseNum()) j = 0;
    }
  }
}

CSQLAnnotTextRec::CSQLAnnotTextRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 1;
  m_nParams = 0;
}

CString CSQLAnnotTextRec::GetDefaultSQL() {
  if (m_strFilterColumn.IsEmpty()) return m_strTableName;
  RequireSQLName(m_strTableName, "annotation table");
  m_strStatement = "SELECT distinct annot_name FROM " + m_strTableName + " WHERE " + m_strFilterClause;
  return m_strStatement;
}

void CSQLAnnotTextRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "annot_name", m_strAnnotName);
  if (m_nParams != 0) {
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Text(pFX, "completion_key", m_strCompletionKeyParam);
    if (!m_strZoneCodeParam.IsEmpty()) RFX_Text(pFX, "zone_code", m_strZoneCodeParam);
  }
}
