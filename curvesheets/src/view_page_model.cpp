#include "curvesheets/view_page_model.h"

#include "core/messages.h"
#include "core/wintypes.h"
#include "dataobjects/curve_array.h"
#include "dataobjects/curve_obj.h"
#include "engine/database_link.h"

void CViewPageModel::ClearChoices() {
  canView = false;
  description = " ";
}

void CViewPageModel::ListCurvesOf(const CDBKeyID& id) {
  CCurveNameArray names;
  CDBKeyID asked(id);
  link_->GetCurveNamesSelected(names, asked, id.GetDBKeyType(), 2);
  names.SortByName();
  for (int i = 0; i < names.GetSize(); ++i) {
    if (filterCalculated && names[i]->GetType() == 'C') continue;
    right.AddDistinct(names[i]->GetName());
  }
}

void CViewPageModel::ListCurveNames() {
  CCurveNameArray names;
  link_->GetAllCurveNames(names, 2);
  names.SortByName();
  for (int i = 0; i < names.GetSize(); ++i) {
    if (names[i]->GetType() != 'C') left.AddDistinct(names[i]->GetName());
  }
}

void CViewPageModel::ListIdentifiersWith(const CString& name) {
  CDBKeyIDArray keys;
  link_->GetDBKeyIDsForGivenCurve(keys, name, 2, 2);
  for (int i = 0; i < keys.GetSize(); ++i) right.Add(keys[i]->GetIdentifier(), keys[i]);
  description = link_->GetAvailableCurveDescription(name, 2);
}

void CViewPageModel::OnSelchangeRight() {
  canView = right.Selected() != nullptr;
  if (mode == kIdentifiers) description = canView ? link_->GetAvailableCurveDescription(right.SelectedText(), 2) : " ";
}

int CViewPageModel::GetCurrentlySelectedCurve(CCurveObj& curve) {
  const CSheetItem* picked = PickedIdentifier();
  const CString name = PickedCurve();
  if (!picked || !picked->id || name.IsEmpty()) return 0;
  CDBKeyID id(*picked->id);
  CDBKeyIDArray ids;
  ids.Add(&id);
  CCurveObjectArray curves;
  int result = link_->GetCurveData(ids, name, curves, nullptr);
  if (result == -10) result = link_->TryReconnectingMsg() ? link_->GetCurveData(ids, name, curves, nullptr) : -1;
  if (curves.GetSize() > 0) curve = *static_cast<CCurveObj*>(curves.GetAt(0));
  ids.RemoveAll();
  curves.Clean();
  if (result != 0) {
    MessageBox("The requested curve was not found!", "Error", MB_ICONERROR);
    return 0;
  }
  return 1;
}

bool CViewPageModel::ReadForView(CCurveObj& curve) {
  if (!GetCurrentlySelectedCurve(curve)) return false;
  curve.SetDataDialog(1);
  return true;
}

bool CViewPageModel::ReadForPlot(CCurveObj& curve) {
  if (!ReadForView(curve)) return false;
  curve.SetLineColor(RGB(255, 0, 0));
  curve.SetSymbolColor(RGB(0, 0, 255));
  curve.SetSymbolType(14);
  curve.SetSymbolOn(1);
  return true;
}
