#pragma once
// A permanent database: one of the installation's corporate data sources, numbered from 1,
// which the system only reads. Besides the engine's operations it answers what only a well
// database knows: where the wells are, their identifying texts and codes, which completions a
// selection picks, a completion's filter code, and the well status and type codes in use.
#include "dataobjects/general_array.h"
#include "engine/well_objects.h"
#include "engine/zeb_db.h"

class CPermanentDb : public CZebDb {
  DECLARE_DYNAMIC(CPermanentDb)
 public:
  CPermanentDb() = default;

  // One location per identifier, appended, from the rows of the active filter codes.
  void GetWellLocations(CWellLocationArray& locations, CStringArray& filterCodes, CDBKeyIDArray& ids,
                        IStatusBox* status);
  void GetSelectedWellLocations(CWellLocationArray& locations, CDBKeyIDArray& ids, CStringArray& filterCodes,
                                IStatusBox* status);
  // The identifying text of one item (a description of the identifier kinds) for a completion:
  // 0, or -1 when the item is not described.
  int GetWellXRefInfoData(CDBKeyID& id, const CString& itemName, CString& text);
  // Always 0; fills nothing.
  int GetWellXRefInfoData(CDBKeyID& id, CStringArray& values, CStringArray& names, int unused);
  // The values of one item and their display names, for the selection lists: 0, or -1.
  int GetWellXRefInfoData(const CString& itemName, CStringArray& values, CStringArray& names);
  // Appends the completion keys the condition selects. The condition is built of configured
  // column names and "?" markers, one per value; its values are bound. A condition holding
  // anything else (a quote, a literal text, a statement separator, a comment) is refused
  // (CDBException).
  void GetWellSelectionSQL(CStringArray& completionKeys, const CString& condition, const CStringArray& values,
                           IStatusBox* status);
  // The completion's filter code; empty when the completion is not found.
  void GetFilterCodeForDBKey(const CDBKeyID& id, CString& code);
  void GetWellStatusCodes(CStringArray& codes);
  void GetWellTypeCodes(CStringArray& codes);
  void GetWellStatusNames(CStringArray& names);
  void GetWellTypeNames(CStringArray& names);
  void GetWellStatusList(CWellStatusArray& list);
  void GetWellTypeList(CWellTypeArray& list);
};

// The link's permanent databases, owned.
class CPermDbArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CPermDbArray)
 public:
  int Add(CPermanentDb* db) { return CObArray::Add(db); }
  // An index outside the array raises CInvalidArgException.
  void SetAt(int index, CPermanentDb* db) { CObArray::SetAt(index, db); }
  void SetAtGrow(int index, CPermanentDb* db) { CObArray::SetAtGrow(index, db); }
  CPermanentDb* GetAt(int index) const { return static_cast<CPermanentDb*>(CObArray::GetAt(index)); }
  void InsertAt(int index, CPermanentDb* db, int count = 1) { CObArray::InsertAt(index, db, count); }
  void InsertAt(int index, CPermDbArray* other) { CObArray::InsertAt(index, other); }
};
