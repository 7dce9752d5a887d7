#include "engine/zeb_info_table.h"

#include "engine/config_records.h"

void CZEBInfoTable::Add(const CString& id, const CString& value) {
  m_Ids.Add(id);
  m_Values.Add(value);
}

void CZEBInfoTable::GetAt(int index, CString& id, CString& value) const {
  id = m_Ids.GetAt(index);
  value = m_Values.GetAt(index);
}

CString CZEBInfoTable::GetValue(const CString& id) const {
  for (int i = 0; i < m_Ids.GetSize(); ++i) {
    if (m_Ids[i] == id) return m_Values[i];
  }
  return CString();
}

void CZEBInfoTable::RemoveAll() {
  m_Ids.RemoveAll();
  m_Values.RemoveAll();
}

void CZEBInfoTable::Load(CDatabase& database, const CString& table) {
  RemoveAll();
  try {
    CZEBInfoRec rows(&database, nullptr);
    rows.SetTableName(table);
    rows.m_strSQL = table;
    rows.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    for (; !rows.IsEOF(); rows.MoveNext()) Add(rows.m_strInfoId, rows.m_strInfoValue);
    rows.Close();
  } catch (CException*) {
    RemoveAll();
    throw;
  }
}
