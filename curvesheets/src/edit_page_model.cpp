#include "curvesheets/edit_page_model.h"

#include "core/messages.h"
#include "curvesheets/sheet_control.h"
#include "curvesheets/sheet_hooks.h"
#include "dataobjects/curve_array.h"
#include "dataobjects/curve_obj.h"
#include "engine/database_link.h"
#include "general/status_box.h"

namespace {

void ShowError(const char* text) { MessageBox(text, "Error", MB_ICONERROR); }
bool Confirm(const CString& text) { return MessageBox(text, "Confirm", MB_YESNO) == IDYES; }

}  // namespace

void CEditPageModel::ListCurvesOf(const CDBKeyID& id) {
  CCurveNameArray names;
  CDBKeyID asked(id);
  link_->GetCurveNamesSelected(names, asked, id.GetDBKeyType(), 0);
  names.SortByName();
  for (int i = 0; i < names.GetSize(); ++i) {
    if (names[i]->GetType() != 'C') right.AddDistinct(names[i]->GetName());
  }
  canDeleteAll = names.GetSize() > 0;
}

void CEditPageModel::ListCurveNames() {
  CCurveNameArray names;
  link_->GetAllDataPoolCurveNames(names, 2);
  names.SortByName();
  for (int i = 0; i < names.GetSize(); ++i) left.AddDistinct(names[i]->GetName());
}

void CEditPageModel::ListIdentifiersWith(const CString& name) {
  CDBKeyIDArray keys;
  link_->GetDBKeyIDsForGivenCurve(keys, name, 2, 0);
  for (int i = 0; i < keys.GetSize(); ++i) right.Add(keys[i]->GetIdentifier(), keys[i]);
  canDeleteAll = keys.GetSize() > 0;
}

void CEditPageModel::OnSelchangeRight() {
  canEdit = canDelete = right.Selected() != nullptr;
  if (mode == kCurves) canDeleteAll = canEdit;
}

void CEditPageModel::EditCurve() {
  const CSheetItem* picked = PickedIdentifier();
  const CString name = PickedCurve();
  if (!picked || !picked->id || name.IsEmpty()) return;
  CDBKeyID id(*picked->id);
  auto curve = std::make_unique<CCurveObj>();
  if (ReadCurve(id, name, *curve) != 0) {
    ShowError("The requested curve was not found!");
    return;
  }
  if (!AcceptCurveData(*curve, false)) return;
  CCurveObjectArray curves;
  curves.Add(curve.get());
  int result;
  {
    auto box = OpenStatusBox("Updating Data Pool Curves", "Updating the Data Pool...", false);
    result = link_->WriteCurveDataToDP(curves, box.get());
    // The write reloaded the link's identifiers: every page rebuilds its lists.
    SendHint(kHintCurveModified);
  }
  curves.RemoveAll();
  if (result != 0) {
    ShowError("An error was encountered while saving the curve to the Data Pool!");
  } else {
    MessageBox("The Data Pool Curve was successfully Modified.", "Success", MB_OK);
  }
}

void CEditPageModel::DeleteCurve() {
  const CSheetItem* picked = PickedIdentifier();
  if (!picked) {
    MessageBox("Please select an Identifier.", "Selection", MB_OK);
    return;
  }
  CString name = PickedCurve();
  if (name.IsEmpty()) {
    MessageBox("Please select a Curve.", "Selection", MB_OK);
    return;
  }
  if (!picked->id) return;
  if (!Confirm("Are you sure you wish to DELETE the Selected curve from the Data Pool?")) return;
  CDBKeyID id(*picked->id);
  int result;
  {
    auto box = OpenStatusBox("Deleting Data Pool Curves", "Deleting Data Pool Curve...", true);
    result = link_->DeleteCurveDataInDP(id, name, box.get());
  }
  if (result != 0) {
    ShowError("An error was encountered while trying to delete the selected curve!");
    return;
  }
  Reload();
  SendHint(kHintCurvesAddedOrDeleted);
  MessageBox("The requested curve was DELETED from the Data Pool!", "Success", MB_OK);
}

void CEditPageModel::DeleteAllCurves() {
  if (mode == kCurves) {
    const CString name = left.SelectedText();
    if (name.IsEmpty()) {
      MessageBox("Please select a Curve.", "Selection", MB_OK);
      return;
    }
    DeleteAllOfCurve(name);
    return;
  }
  const CSheetItem* picked = left.Selected();
  if (!picked) {
    MessageBox("Please select an Identifier.", "Selection", MB_OK);
    return;
  }
  if (picked->id) DeleteAllOfIdentifier(CDBKeyID(*picked->id));
}

void CEditPageModel::DeleteAllOfCurve(const CString& name) {
  if (!Confirm("Are you sure you wish to DELETE ALL the Data Pool Curves named " + name + "?")) return;
  int result;
  {
    auto box = OpenStatusBox("Deleting Data Pool Curves", "Deleting the " + name + " Data Pool Curve...", true);
    if (box) box->UpdateStatusLine(" ", 2);
    CString asked = name;
    result = link_->DeleteAllCurvesInDP(asked, box.get());
  }
  if (result != 0) {
    ShowError("An error was encountered while trying to DELETE a curve from the Data Pool!");
    return;
  }
  MessageBox("The requested curves were DELETED from the Data Pool!", "Success", MB_OK);
  Reload();
  SendHint(kHintCurvesAddedOrDeleted);
}

void CEditPageModel::DeleteAllOfIdentifier(const CDBKeyID& id) {
  if (!Confirm("Are you sure you wish to DELETE ALL Data Pool Curves for the Selected Identifier?")) return;
  int deleted = 0;
  bool cancelled = false;
  int result = 0;
  {
    auto box = OpenStatusBox("Deleting Data Pool Curves", "Deleting Data Pool Curve...", true);
    CCurveNameArray names;
    CDBKeyID asked(id);
    link_->GetCurveNamesSelected(names, asked, id.GetDBKeyType(), 0);
    for (int i = 0; i < names.GetSize() && result == 0; ++i) {
      if (box && box->IsCanceled(FALSE)) {
        cancelled = true;
        break;
      }
      if (names[i]->GetType() == 'C') continue;
      CString name = names[i]->GetName();
      if (box) box->UpdateStatusLine(id.GetIdentifier() + " -> " + name, 2);
      result = link_->DeleteCurveDataInDP(asked, name, box.get());
      if (result == 0) ++deleted;
    }
  }
  if (result != 0) {
    ShowError("An error was encountered while trying to DELETE a curve from the Data Pool!");
    // The curves deleted before the error are gone: the lists follow.
    if (deleted > 0) {
      Reload();
      SendHint(kHintCurvesAddedOrDeleted);
    }
    return;
  }
  if (cancelled) {
    CString text;
    text.Format("The deletion was cancelled: %d Data Pool Curve(s) were DELETED.", deleted);
    MessageBox(text, "Success", MB_OK);
  } else {
    MessageBox("The requested curves were DELETED from the Data Pool!", "Success", MB_OK);
  }
  Reload();
  SendHint(kHintCurvesAddedOrDeleted);
}
