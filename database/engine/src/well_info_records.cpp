#include "engine/well_info_records.h"

#include "controls/stringex.h"
#include "engine/sql_names.h"

IMPLEMENT_DYNAMIC(CWellInfoRec, CBaseWell)
IMPLEMENT_DYNAMIC(CCompletionKeyIdentifierRec, CBaseWell)
IMPLEMENT_DYNAMIC(CXRefInfoRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CWellSelectionCriteriaRec, CODBCRecordSet)

namespace {

// A text is blank when it holds nothing but spaces.
bool IsBlank(const CString& text) { return text.SpanIncluding(" ").GetLength() == text.GetLength(); }

// The first of the texts that is not blank; empty when all are.
CString FirstNonBlank(std::initializer_list<const CString*> texts) {
  for (const CString* text : texts) {
    if (!IsBlank(*text)) return *text;
  }
  return CString();
}

constexpr int kIdentifierLength = 80;

}  // namespace

CWellInfoRec::CWellInfoRec(CDatabase* database, LPCTSTR connect) : CBaseWell(database, connect) {
  m_nFields = 2;
  m_nParams = 0;
}

CString CWellInfoRec::GetDefaultSQL() {
  RequireSQLNameList(m_strFrom, "well-information table");
  return m_strFrom;
}

void CWellInfoRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strWellKey);
  RequireSQLName(m_strColumns[0], "well-information column");
  RFX_Text(pFX, m_strColumns[0], m_strValues[0]);
  for (int slot = 1; slot < 4; ++slot) {
    if (!m_nUseColumn[slot - 1]) continue;
    RequireSQLName(m_strColumns[slot], "well-information column");
    RFX_Text(pFX, m_strColumns[slot], m_strValues[slot]);
  }
  if (m_nParams != 0) {
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
  }
}

CCompletionKeyIdentifierRec::CCompletionKeyIdentifierRec(CDatabase* database, LPCTSTR connect)
    : CBaseWell(database, connect) {
  m_nFields = 2;
  m_nParams = 0;
}

CString CCompletionKeyIdentifierRec::GetDefaultSQL() {
  m_strStatement.Empty();
  const CString& t = m_strTableName;
  RequireSQLName(t, "well-information table");
  RequireSQLNameList(m_strFrom, "table");
  m_strStatement = "SELECT " + t + ".completion_key, " + t + ".well_name";
  if (m_nLocalNames) m_strStatement += ", " + t + ".local_well_name";
  if (!m_strExtraColumns.IsEmpty()) {
    RequireSQLNameList(m_strExtraColumns, "identifier column");
    m_strStatement += "," + m_strExtraColumns;
  }
  const CString keys = BuildInClause(t + "." + m_strKeyColumn, m_KeyValues);
  m_strStatement += " FROM " + m_strFrom + " WHERE " + (keys.IsEmpty() ? CString("1 = 0") : keys);
  if (!m_strExtraCondition.IsEmpty()) m_strStatement += " AND " + m_strExtraCondition;
  return m_strStatement;
}

void CCompletionKeyIdentifierRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strWellKey);
  RFX_Text(pFX, "well_name", m_strWellName);
  if (m_nLocalNames) RFX_Text(pFX, "local_well_name", m_strLocalWellName);
  for (int i = 0; i < m_nExtraColumns; ++i) RFX_Text(pFX, m_ExtraColumnNames[i], m_ExtraValues[i]);
}

void CCompletionKeyIdentifierRec::PrepareColumns(int localNames) {
  m_nLocalNames = localNames;
  m_ExtraColumnNames.RemoveAll();
  if (m_strExtraColumns.GetLength() > 1) {
    for (int at = 0;;) {
      CString name;
      at = CStringEx::csParseIt(&m_strExtraColumns, &name, ",", at, TRUE);
      if (name.IsEmpty()) break;
      m_ExtraColumnNames.Add(name);
    }
  }
  m_nExtraColumns = m_ExtraColumnNames.GetSize();
  m_nFields = static_cast<UINT>((localNames ? 3 : 2) + m_nExtraColumns);
  m_ExtraValues.SetSize(m_nExtraColumns);
  m_nParams = 0;
}

int CCompletionKeyIdentifierRec::BuildIdentifierText(CString& text, const CWordArray& partKinds,
                                                     const CWordArray& localFlags, const int* useLocalNames,
                                                     const CWellStatusArray& statuses, const CWellTypeArray& types) {
  text.Empty();
  if (partKinds.IsEmpty()) {
    text = m_strWellKey;
    return 0;
  }
  const bool useLocal = useLocalNames && *useLocalNames;
  const CString none;
  auto extra = [&](int index) -> const CString& { return index < m_ExtraValues.GetSize() ? m_ExtraValues[index] : none; };
  int c = 0;
  for (int i = 0; i < partKinds.GetSize(); ++i) {
    if (i > 0) text += "|";
    const int kind = partKinds[i];
    const bool local = i < localFlags.GetSize() && localFlags[i] != 0;
    if (kind == 2) {
      text += FirstNonBlank(useLocal ? std::initializer_list<const CString*>{&m_strLocalWellName, &m_strWellName}
                                     : std::initializer_list<const CString*>{&m_strWellName});
    } else if (kind == 3) {
      text += statuses.GetStatusName(extra(c++));
    } else if (kind == 4) {
      text += types.GetTypeName(extra(c++));
    } else {
      const CString& value = extra(c);
      const CString& name = kind != 0 ? extra(c + 1) : none;
      if (local && useLocal) {
        text += FirstNonBlank({&extra(c + 2), &name, &value});
      } else if (kind == 0) {
        text += FirstNonBlank({&value});
      } else {
        text += FirstNonBlank({&name, &value});
      }
      c += local ? 3 : (kind != 0 ? 2 : 1);
    }
  }
  if (text.GetLength() > kIdentifierLength) text.Truncate(kIdentifierLength);
  return 0;
}

CXRefInfoRec::CXRefInfoRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 2;
  m_nParams = 0;
}

CString CXRefInfoRec::GetDefaultSQL() {
  const CString& v = m_strValueColumn;
  const CString& n = m_strNameColumn;
  const CString& l = m_strLocalNameColumn;
  RequireSQLName(v, "cross-reference value column");
  RequireSQLName(m_strTable, "cross-reference table");
  if (!n.IsEmpty()) RequireSQLName(n, "cross-reference name column");
  if (m_nUseLocalNames) RequireSQLName(l, "cross-reference local-name column");
  CString keys;
  if (m_nHasKeyList) {
    keys = BuildInClause(m_strKeyColumn, m_KeyValues);
    if (keys.IsEmpty()) keys = "1 = 0";
  }
  m_strStatement = "SELECT DISTINCT " + v;
  if (!n.IsEmpty()) m_strStatement += "," + n;
  m_strStatement += " FROM " + m_strTable;
  if (m_nHasKeyList) m_strStatement += " WHERE " + keys;
  if (m_nUseLocalNames) {
    m_strStatement += (m_nHasKeyList ? " AND " : " WHERE ") + l + " IS NULL UNION";
    m_strStatement += " SELECT DISTINCT " + v + ", " + l + " FROM " + m_strTable;
    m_strStatement += m_nHasKeyList ? " WHERE " + keys + " AND " : CString(" WHERE ");
    m_strStatement += l + " IS NOT NULL";
  }
  m_strStatement += " ORDER BY " + (n.IsEmpty() ? v : n);
  return m_strStatement;
}

void CXRefInfoRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, m_strValueColumn, m_strValue);
  if (!m_strNameColumn.IsEmpty()) RFX_Text(pFX, m_strNameColumn, m_strDisplayName);
}

CWellSelectionCriteriaRec::CWellSelectionCriteriaRec(CDatabase* database, LPCTSTR connect)
    : CODBCRecordSet(database, connect) {
  m_nFields = 1;
  m_nParams = 0;
}

void CWellSelectionCriteriaRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strSelectedKey);
  pFX->SetFieldType(CFieldExchange::param);
  for (int i = 0; i < m_CriteriaValues.GetSize(); ++i) RFX_Text(pFX, "criteria_param", m_CriteriaValues[i]);
}
