// Annotations: the names of a database's annotations, reading one, the existence test and
// writing one.
#include "core/messages.h"
#include "dataobjects/annotation.h"
#include "engine/annot_text_rec.h"
#include "engine/database_link.h"
#include "engine/db_library.h"
#include "engine/single_value_records.h"
#include "engine/write_transaction.h"
#include "engine/zeb_db.h"
#include "engine_support.h"

namespace {

void AddDistinct(CStringArray& names, const CString& name) {
  for (int i = 0; i < names.GetSize(); ++i) {
    if (names[i] == name) return;
  }
  names.Add(name);
}

// The name lists give nothing of a failed call, not even what earlier databases added.
template <class F>
void FillingNames(CStringArray& names, F&& fill) {
  try {
    fill();
  } catch (CException*) {
    for (int i = 0; i < names.GetSize(); ++i) names[i].Empty();
    names.RemoveAll();
    throw;
  }
}

}  // namespace

void CZebDb::GetAllAnnotationNames(CStringArray& names, int) {
  FillingNames(names, [&] {
    CSQLAnnotTextRec rec(this, "");
    rec.m_strSort = "annot_name ASC";
    rec.SetTableName(m_pDatabaseLink->GetAnnotationTableName(m_nDatabaseNum));
    if (IsPermanent()) {
      rec.m_strFilterColumn = m_pDatabaseLink->GetFilterColumnName();
      rec.m_strFilterClause = m_pDatabaseLink->BuildFilterList(rec);
    }
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    engine::RequireOpened(rec, "annotation names");
    for (; !rec.IsEOF(); rec.MoveNext()) AddDistinct(names, rec.m_strAnnotName);
  });
}

int CZebDb::GetAnnotationNamesSelected(CStringArray& names, CDBKeyIDArray& ids, int) {
  if (ids.IsEmpty()) return 0;
  FillingNames(names, [&] {
    const bool zones = m_pDatabaseLink->AreIntervalTablesPresent();
    CSQLAnnotTextRec rec(this, "");
    rec.SetTableName(m_pDatabaseLink->GetAnnotationTableName(m_nDatabaseNum));
    rec.m_strFilter = "completion_key = ?";
    rec.SetParamCount(1);
    if (zones) {
      rec.m_strFilter += " AND zone_code = ?";
      rec.SetParamCount(2);
      rec.SetIntervalFlag(1);
    }
    auto select = [&](const CDBKeyID* id) {
      rec.SetCompletionKeyParam(id->GetCompletionKey());
      if (zones) rec.SetZoneCodeParam(id->GetZoneCode());
    };
    select(ids[0]);
    rec.m_strSort = "annot_name ASC";
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    for (int i = 0; i < ids.GetSize();) {
      if (rec.IsEOF()) {
        if (++i < ids.GetSize()) {
          select(ids[i]);
          rec.Requery();
        }
        continue;
      }
      AddDistinct(names, rec.m_strAnnotName);
      rec.MoveNext();
    }
  });
  return 0;
}

int CZebDb::GetAnnotationData(CDBKeyID& id, CString& annotationName, CAnnotation& annotation) {
  // Read by the rule the write goes by: an interval by its zone, a completion by "N/A" where
  // the installation keeps intervals, so the texts of one annotation are never mixed with others.
  const int selectByZone = id.GetDBKeyType() == 1 || m_pDatabaseLink->AreIntervalTablesPresent() ? 1 : 0;
  CAnnotTextRec rec(this, "");
  const BOOL read = rec.ReadAnnotation(&id, &annotationName, &annotation,
                                       m_pDatabaseLink->GetAnnotationTableName(m_nDatabaseNum), selectByZone);
  rec.Close();
  annotation.RecalcLimits();
  return read ? 1 : 0;
}

BOOL CZebDb::IsAnnotationAvailable(const CString& completionKey, const CString& zoneCode,
                                   const CString& annotationName) {
  try {
    CDBKeyIDArray* ids = m_pDatabaseLink->GetDBKeyIDArray();
    const int found = ids ? ids->Find(completionKey, zoneCode) : -1;
    if (found < 0) return FALSE;
    CAnnotTextRec rec(this, "");
    rec.SetTableName(m_pDatabaseLink->GetAnnotationTableName(m_nDatabaseNum));
    rec.m_strFilter = "completion_key = ?";
    rec.SetParamCount(1);
    rec.SetCompletionKeyParam(completionKey);
    if (ids->GetAt(found)->GetDBKeyType() == 1) {
      rec.m_strFilter += " AND zone_code = ?";
      rec.SetZoneCodeParam(zoneCode);
    } else if (m_pDatabaseLink->AreIntervalTablesPresent()) {
      rec.m_strFilter += " AND zone_code = ?";
      rec.SetZoneCodeParam(engine::kCompletionZone);
    }
    rec.m_strFilter += " AND " + engine::BindEqual(rec, "annot_name", annotationName);
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    return !rec.IsEOF();
  } catch (CException* e) {
    ReportDBException(e, "CZEBDB1", __LINE__);
    throw;
  }
}

int CZebDb::WriteAnnotationToDatabase(CAnnotation& annotation) {
  if (!IsOpen()) return -1;
  CDBKeyIDArray* ids = m_pDatabaseLink->GetDBKeyIDArray();
  const int found = ids ? ids->Find(annotation.GetCompletionKey(), annotation.GetZoneCode()) : -1;
  if (found < 0) {
    MessageBeep(MB_ICONEXCLAMATION);
    AfxMessageBox("Annotation Key NOT located in the Permanent Database", MB_OK);
    return -1;
  }
  if (ids->GetAt(found)->GetDatabaseNum() != m_nDatabaseNum) return -1;
  return WriteAnnotation(annotation, TRUE) == 0 ? -101 : 0;
}

int CZebDb::WriteAnnotation(CAnnotation& annotation, BOOL permanent) {
  if (annotation.GetSize() == 0) return 1;
  CAnnotTextRec rec(this, "");
  rec.SetTableName(m_pDatabaseLink->GetAnnotationTableName(m_nDatabaseNum));
  UINT fields = 6;
  rec.m_strFilter = "completion_key = ?";
  rec.SetParamCount(1);
  rec.SetCompletionKeyParam(annotation.GetCompletionKey());
  if (annotation.GetDBKeyType() == 1 || m_pDatabaseLink->AreIntervalTablesPresent()) {
    rec.m_strFilter += " AND zone_code = ?";
    rec.SetZoneCodeParam(annotation.GetDBKeyType() == 1 ? annotation.GetZoneCode() : CString(engine::kCompletionZone));
    rec.SetIntervalFlag(1);
    ++fields;
  }
  rec.m_strFilter += " AND " + engine::BindEqual(rec, "annot_name", annotation.GetName());
  // Everything the new rows carry is collected before a stored row is touched.
  if (permanent) {
    const CDBKeyID id(annotation.GetCompletionKey(), annotation.GetZoneCode(), annotation.GetIdentifier(),
                      annotation.GetDBKeyType(), m_nDatabaseNum);
    CString code;
    m_pDatabaseLink->GetFilterCodeForDBKey(id, code);
    CString user;
    GetUserIDFromZEBINI(user, m_nDatabaseNum);
    rec.SetFilterColumn(m_pDatabaseLink->GetFilterColumnName(), code);
    rec.SetUpdateInfo(user, engine::CurrentMinute());
    fields += 3;
  }
  rec.SetFieldCount(fields);
  CWriteTransaction transaction(*this);
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  if (!rec.IsEOF()) {
    MessageBeep(MB_ICONQUESTION);
    const char* question = permanent
                               ? "Annotation EXISTS in the Permanent Database.\n\nDo you wish to Overwrite the Data ?"
                               : "Annotation EXISTS in the Data Pool.\n\nDo you wish to Overwrite the Data ?";
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
    rec.DeleteAll();
  }
  const BOOL written = rec.WriteAnnotation(&annotation);
  rec.Close();
  transaction.Commit();
  return written ? 1 : 0;
}
