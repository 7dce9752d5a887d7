// What users keep in the Data Pool: user-defined curves, named single values and annotations,
// with the key rows of the identifiers they belong to; and the reads that go with them.
#include <vector>

#include "dataobjects/annotation.h"
#include "dataobjects/curve_obj.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/link_values.h"
#include "engine/pi_xref_records.h"
#include "engine/single_value_records.h"
#include "engine/userdef_curve_records.h"
#include "engine/write_transaction.h"
#include "engine_support.h"

namespace {

// The single-value table of a key kind; empty for a kind that has none.
CString SingleValueTable(int keyKind) {
  if (keyKind == 0) return "completion_userdef_snglvals";
  if (keyKind == 1) return "interval_userdef_snglvals";
  return CString();
}

// The row of one named value of one identifier, the name bound like the keys.
void SelectSingleValue(CSingleValueRec& rec, const CString& completionKey, const CString& zoneCode,
                       const CString& valueName, int keyKind) {
  rec.SetTableName(SingleValueTable(keyKind));
  rec.m_strKeyParam = completionKey;
  rec.m_strFilter = "completion_key = ?";
  rec.SetParamCount(1);
  rec.SetFieldCount(3);
  if (keyKind == 1) {
    rec.m_strFilter += " AND zone_code = ?";
    rec.SetParamCount(2);
    rec.SetFieldCount(4);
    rec.m_strZoneParam = zoneCode;
  }
  rec.m_strFilter += " AND " + engine::BindEqual(rec, "data_value_name", valueName);
}

struct CurveOwner {
  CString completionKey;
  CString zoneCode;
  CString identifier;
  int keyType;
  bool permanent = false;
};

}  // namespace

int CDatapool::WriteCurveDataToDP(CCurveObjectArray& curves, IStatusBox* status) {
  if (curves.GetSize() == 0) return 0;
  // The distinct identifiers of the curves, and which of them are a permanent database's.
  std::vector<CurveOwner> owners;
  auto ownerOf = [&](const CCurveObj& curve) -> CurveOwner* {
    for (CurveOwner& owner : owners) {
      if (owner.completionKey == curve.GetPrimaryKey() && owner.zoneCode == curve.GetSecondaryKey()) return &owner;
    }
    return nullptr;
  };
  for (int i = 0; i < curves.GetSize(); ++i) {
    const CCurveObj& curve = *curves[i];
    if (ownerOf(curve)) continue;
    CurveOwner owner{curve.GetPrimaryKey(), curve.GetSecondaryKey(), curve.GetIdentifier(), curve.GetDBKeyType()};
    owner.permanent = PermanentDatabaseOf(owner.completionKey, owner.zoneCode, owner.keyType) > 0;
    owners.push_back(owner);
  }
  // A system curve of a permanent identifier is that database's own: refused before anything
  // is registered or written.
  for (int i = 0; i < curves.GetSize(); ++i) {
    const CCurveObj& curve = *curves[i];
    if (ownerOf(curve)->permanent && m_pDatabaseLink->IsSystemCurveName(curve.GetName())) return -100;
  }
  // The new identifiers are registered with their curves: a write that fails keeps neither.
  CWriteTransaction transaction(*this);
  for (const CurveOwner& owner : owners) {
    if (!owner.permanent) RegisterKey(owner.completionKey, owner.zoneCode, owner.identifier, owner.keyType);
  }
  if (!WriteUserDefinedDataToDatabase(curves, status)) return -1;
  transaction.Commit();
  return 0;
}

int CDatapool::WriteSingleValueToDP(CSingleValue& value) {
  const int keyKind = value.GetDBKeyType();
  if (SingleValueTable(keyKind).IsEmpty()) return 0;
  CSingleValueRec rec(this, "");
  SelectSingleValue(rec, value.GetPrimaryKey(), value.GetSecondaryKey(), value.GetDataValueName(), keyKind);
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  if (rec.IsEOF()) {
    rec.AddNew();
    rec.m_strValueKey = value.GetPrimaryKey();
    if (keyKind == 1) rec.m_strValueZone = value.GetSecondaryKey();
    rec.m_strValueName = value.GetDataValueName();
  } else {
    rec.Edit();
  }
  rec.m_dValue = value.GetDataValue();
  rec.SetFieldDirty(&rec.m_dValue);
  return rec.Update() ? 1 : 0;
}

int CDatapool::WriteAnnotationToDP(CAnnotation& annotation) {
  if (!IsOpen()) return -1;
  // The key row goes with the texts: an annotation not written registers nothing.
  CWriteTransaction transaction(*this);
  int added = 0;
  delete AddDBKeyID(annotation.GetCompletionKey(), annotation.GetZoneCode(), annotation.GetIdentifier(),
                    annotation.GetDBKeyType(), &added);
  if (WriteAnnotation(annotation, FALSE) == 0) return -101;
  transaction.Commit();
  return 0;
}

void CDatapool::GetAllSingleValueNames(CStringArray& names, int keyKind) {
  CSingleValueRec rec(this, "");
  rec.SetTableName(SingleValueTable(keyKind == 0 ? 0 : 1));
  rec.GetAllValueNames(names);
}

void CDatapool::GetSingleValueNamesSelected(CDBKeyIDArray& ids, CStringArray& names, int keyKind) {
  CSingleValueRec rec(this, "");
  rec.SetTableName(SingleValueTable(keyKind == 0 ? 0 : 1));
  rec.m_strSort = "completion_key ASC, data_value_name ASC";
  rec.SetParamCount(0);
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  rec.MergeValueNames(ids, names);
}

int CDatapool::GetSingleValueData(const CString& completionKey, const CString& zoneCode, const CString& valueName,
                                  double& value, int keyKind) {
  if (SingleValueTable(keyKind).IsEmpty()) return 0;
  CSingleValueRec rec(this, "");
  SelectSingleValue(rec, completionKey, zoneCode, valueName, keyKind);
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  if (rec.IsEOF()) return 0;
  value = rec.m_dValue;
  return 1;
}

void CDatapool::GetAllDataPoolCurveNames(CCurveNameArray& names, int keyKind) {
  auto pass = [&](int kind) {
    {
      CDistinctUserCurvesRec rec(this, "");
      rec.SetIntervalFlag(kind);
      rec.SetTableName(m_pDatabaseLink->GetUserDefinedTableName(kind, 0));
      rec.SetWithCompletionKey(FALSE);
      rec.SetParamCount(0);
      rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
      rec.AddCurveNames(names, 0);
    }
    CSumXRefRec rec(&m_pDatabaseLink->GetPIXRefColumnNames(), m_pDatabaseLink->GetPeriodicTableInfoArray(), kind, this,
                    "");
    rec.SetTableName(m_pDatabaseLink->GetPIDataXRefTableName(kind, 0));
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    if (!rec.IsEOF()) rec.AddFlaggedCurves(names, 0);
  };
  if (keyKind == 0 || keyKind == 2) pass(0);
  if (keyKind == 1 || (keyKind == 2 && m_pDatabaseLink->AreIntervalTablesPresent())) pass(1);
}
