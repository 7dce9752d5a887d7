#include "engine/annot_text_rec.h"

#include "dataobjects/annotation.h"

IMPLEMENT_DYNAMIC(CAnnotTextRec, CODBCRecordSet)

namespace {
// X anchors below this are day counts from it.
constexpr double kDayCountOrigin = 2415020;
}  // namespace

CAnnotTextRec::CAnnotTextRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 6;
  m_nParams = 0;
  m_nIntervalFlag = 0;
}

void CAnnotTextRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strAnnotKey);
  if (m_nIntervalFlag == 1) RFX_Text(pFX, "zone_code", m_strZoneCode);
  RFX_Text(pFX, "annot_name", m_strAnnotName);
  RFX_Double(pFX, "X_anchor", m_dXAnchor);
  RFX_Double(pFX, "Y_anchor", m_dYAnchor);
  RFX_Text(pFX, "annot_subsection", m_strSubsection);
  RFX_Text(pFX, "annot_text", m_strText, 1000);
  m_Stamp.Exchange(pFX);
  if (m_nParams != 0) {
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Text(pFX, "completion_key", m_strCompletionKeyParam);
    if (!m_strZoneCodeParam.IsEmpty()) RFX_Text(pFX, "zone_code", m_strZoneCodeParam);
    if (!m_strAnnotNameParam.IsEmpty()) RFX_Text(pFX, "annot_name", m_strAnnotNameParam);
  }
}

void CAnnotTextRec::OpenForKey(const CString& completionKey, const CString& zoneCode, const CString& annotationName,
                               const CString& tableName, int keyType) {
  if (IsOpen()) Close();
  SetTableName(tableName);
  m_strSort = "completion_key ASC, X_anchor ASC";
  m_strFilter = "completion_key = ?";
  SetCompletionKeyParam(completionKey);
  SetZoneCodeParam(CString());
  m_nParams = 1;
  if (keyType == 1) {
    m_strFilter += " AND zone_code = ?";
    SetZoneCodeParam(zoneCode);
    m_nParams = 2;
  }
  // The texts of the one annotation asked for, not of every annotation of the identifier.
  m_strAnnotNameParam = annotationName;
  if (!annotationName.IsEmpty()) {
    m_strFilter += " AND annot_name = ?";
    ++m_nParams;
  }
  Open(snapshot, nullptr, readOnly);
  if (!IsOpened()) {
    AfxThrowDBException(AFX_SQL_ERROR_CONNECT_FAIL, "08001", "The annotation texts could not be opened.");
  }
}

BOOL CAnnotTextRec::ReadAnnotation(CDBKeyID* id, CString* annotationName, CAnnotation* annotation,
                                   const CString& tableName, int keyType) {
  OpenForKey(id->GetCompletionKey(), id->GetZoneCode(), annotationName ? *annotationName : CString(), tableName,
             keyType);
  int read = 0;
  for (; !IsEOF(); MoveNext()) {
    auto* text = new CText;
    const double x = m_dXAnchor < kDayCountOrigin ? m_dXAnchor + kDayCountOrigin : m_dXAnchor;
    const double y = m_dYAnchor == AFX_RFX_DOUBLE_PSEUDO_NULL ? 0 : m_dYAnchor;
    text->SetPosition(DPOINT{x, y});
    text->SetText(m_strText);
    text->SetSubsection(m_strSubsection);
    annotation->Add(text);
    ++read;
  }
  if (annotation->GetSize() > 0) {
    if (annotationName) annotation->SetName(*annotationName);
    annotation->SetIdentifier(id->GetIdentifier());
    annotation->SetCompletionKey(id->GetCompletionKey());
    annotation->SetZoneCode(id->GetZoneCode());
    annotation->SetDBKeyType(id->GetDBKeyType());
  }
  return read > 0;
}

BOOL CAnnotTextRec::WriteAnnotation(CAnnotation* annotation) {
  const CString key = annotation->GetCompletionKey();
  const CString zone = annotation->GetZoneCode();
  const CString name = annotation->GetName();
  for (int i = 0; i < annotation->GetSize(); ++i) {
    const CText* text = annotation->GetAt(i);
    AddNew();
    m_strAnnotKey = key;
    m_strZoneCode = zone;
    m_strAnnotName = name;
    m_dXAnchor = text->GetPosition().x;
    m_dYAnchor = text->GetPosition().y;
    m_strSubsection = text->GetSubsection();
    m_strText = text->GetText();
    m_Stamp.Fill();
    Update();
  }
  return TRUE;
}

void CAnnotTextRec::SetFilterColumn(const CString& column, const CString& value) {
  m_Stamp.SetFilterColumn(column, value);
}

void CAnnotTextRec::SetUpdateInfo(const CString& source, const CDateTime& date) { m_Stamp.SetUpdateInfo(source, date); }
