#include "engine/datapool.h"

#include "engine/config_records.h"
#include "engine/database_link.h"
#include "engine/link_values.h"
#include "engine/write_transaction.h"


namespace {

constexpr const char* kRuleId = "identifier_construction";

// The configuration row of the rule, or no row.
void OpenRule(CZEBInfoRec& rec) {
  rec.m_strSQL = "zeb_info";
  rec.m_strFilter = "info_id = ?";
  rec.SetParamCount(1);
  rec.m_strInfoIdParam = kRuleId;
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
}

}  // namespace

int CDatapool::LoadConnectionInfo(CConnectionInfoArray& rows) {
  rows.Clean();
  CDPConnectInfoRec rec(this, "");
  try {
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  } catch (CDBException* e) {
    // A Data Pool without the table has no filters connected.
    e->Delete();
    return 0;
  }
  for (; !rec.IsEOF(); rec.MoveNext()) {
    auto* row = new CConnectionInfo;
    row->m_strFilterCode = rec.m_strFilterCode;
    row->m_strFilterName = rec.m_strFilterName;
    row->m_strConnectDateTime = rec.m_strConnectDateTime;
    row->m_nEntityCount = rec.m_nEntityCount;
    rows.Add(row);
  }
  return 0;
}

int CDatapool::SaveConnectionInfo(const CConnectionInfoArray& rows) {
  CWriteTransaction transaction(*this);
  ExecuteSQL("DELETE FROM connect_info");
  CDPConnectInfoRec rec(this, "");
  rec.m_strFilter = "1 = 0";
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  for (int i = 0; i < rows.GetSize(); ++i) {
    const CConnectionInfo& row = *rows.GetAt(i);
    rec.AddNew();
    rec.m_strFilterCode = row.m_strFilterCode;
    rec.m_strFilterName = row.m_strFilterName;
    rec.m_strConnectDateTime = row.m_strConnectDateTime;
    rec.m_nEntityCount = row.m_nEntityCount;
    rec.Update();
  }
  rec.Close();
  transaction.Commit();
  return 0;
}

int CDatapool::LoadIdentifierDescription(CIdentifierDescription& rule) {
  CZEBInfoRec rec(this, "");
  OpenRule(rec);
  if (rec.IsEOF()) return -1;
  const CString stored = rec.m_strInfoValue;
  rec.Close();
  CStringArray known;
  if (m_pDatabaseLink) {
    const CXRefTableInfoArray& tables = *m_pDatabaseLink->GetXRefTableInfoArray();
    for (int i = 0; i < tables.GetSize(); ++i) known.Add(tables.GetAt(i)->GetDescription());
  }
  ParseIdentifierRule(stored, known, rule);
  return 0;
}

int CDatapool::SaveIdentifierDescription(const CIdentifierDescription& rule) {
  CWriteTransaction transaction(*this);
  ExecuteSQL("DELETE FROM zeb_info WHERE info_id = 'identifier_construction'");
  CZEBInfoRec rec(this, "");
  rec.m_strSQL = "zeb_info";
  rec.m_strFilter = "1 = 0";
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  rec.AddNew();
  rec.m_strInfoId = kRuleId;
  rec.m_strInfoValue = FormatIdentifierRule(rule);
  rec.Update();
  rec.Close();
  transaction.Commit();
  return 0;
}
