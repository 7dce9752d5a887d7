#include "engine/link_values.h"

#include "engine/single_value_records.h"

namespace {

bool IsKnown(const CStringArray& known, const CString& name) {
  for (int i = 0; i < known.GetSize(); ++i) {
    if (known[i] == name) return true;
  }
  return false;
}

}  // namespace

CSingleValue::CSingleValue(const CString& completionKey, const CString& zoneCode, const CString& valueName,
                           double value, int keyType)
    : CBaseDataObj(3),
      m_strCompletionKey(completionKey),
      m_strZoneCode(zoneCode),
      m_strValueName(valueName),
      m_dValue(value),
      m_nKeyType(keyType) {}

CSingleValue::CSingleValue(const CSingleValueRec& row, int keyType)
    : m_strCompletionKey(row.m_strValueKey),
      m_strZoneCode(row.m_strValueZone),
      m_strValueName(row.m_strValueName),
      m_dValue(row.m_dValue),
      m_nKeyType(keyType) {}

CString FormatIdentifierRule(const CIdentifierDescription& rule) {
  CString text = rule.m_strFirstPart;
  for (const CString* part : {&rule.m_strSecondPart, &rule.m_strThirdPart}) {
    if (!part->IsEmpty()) text += "|" + *part;
  }
  return text + (rule.m_nUseLocalNames ? ";1" : ";0");
}

void ParseIdentifierRule(const CString& stored, const CStringArray& knownDescriptions, CIdentifierDescription& rule) {
  const int flagAt = stored.ReverseFind(';');
  const CString parts = flagAt < 0 ? stored : stored.Left(flagAt);
  CString* const slots[] = {&rule.m_strFirstPart, &rule.m_strSecondPart, &rule.m_strThirdPart};
  for (CString* slot : slots) slot->Empty();
  int taken = 0;
  for (int start = 0; start <= parts.GetLength() && taken < 3;) {
    int end = parts.Find('|', start);
    if (end < 0) end = parts.GetLength();
    const CString token = parts.Mid(start, end - start);
    if (!token.IsEmpty() && IsKnown(knownDescriptions, token)) *slots[taken++] = token;
    start = end + 1;
  }
  rule.m_nUseLocalNames = flagAt >= 0 && stored.Mid(flagAt + 1) == "1" ? 1 : 0;
}
