#include "curvesheets/page_model.h"

#include "curvesheets/sheet_list.h"
#include "dataobjects/curve_obj.h"
#include "engine/database_link.h"

int CSheetPageModel::ReadCurve(CDBKeyID& id, const CString& name, CCurveObj& curve) {
  int result = link_->GetCurveData(id, name, curve);
  if (result == -10 && link_->TryReconnectingMsg()) result = link_->GetCurveData(id, name, curve);
  return result;
}

void CSheetPageModel::ListIdentifiers(CSheetList& list, bool completionsOnly) const {
  list.Clear();
  const CDBKeyIDArray* ids = link_->GetDBKeyIDArray();
  if (!ids) return;
  const int single = ids->Find("SINGLE", "N/A");
  if (single >= 0) list.Add("SINGLE", ids->GetAt(single));
  for (int i = 0; i < ids->GetSize(); ++i) {
    const CDBKeyID* id = ids->GetAt(i);
    if (!id) break;
    if (i == single || (completionsOnly && id->GetDBKeyType() == 1)) continue;
    list.Add(id->GetIdentifier(), id);
  }
}
