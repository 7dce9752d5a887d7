#include "curvesheets/page_model.h"

#include "core/messages.h"
#include "curvesheets/sheet_hooks.h"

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

bool CSheetPageModel::AcceptCurveData(CCurveObj& curve, bool newCurve) {
  if (ShowCurveDataDialog(curve) != 1) return false;
  const CString which = newCurve ? " the new curve!" : " the curve!";
  for (;;) {
    CString invalid;
    if (curve.GetXType() == 'J' && !curve.ValidateXValues()) {
      invalid = "Invalid X Date Increment(s) encountered in" + which;
    } else if (curve.GetYType() == 'J' && !curve.ValidateYValues()) {
      invalid = "Invalid Y Date Increment(s) encountered in" + which;
    }
    if (invalid.IsEmpty()) return true;
    MessageBox(invalid, "Error", MB_ICONERROR);
    if (ShowCurveDataDialog(curve) != 1) return false;
  }
}
