#include "curvesheets/add_page_model.h"

#include <memory>

#include "core/datetime.h"
#include "core/messages.h"
#include "curvesheets/sheet_control.h"
#include "curvesheets/sheet_hooks.h"
#include "dataobjects/curve_array.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "engine/database_link.h"
#include "general/status_box.h"
#include "link/db_key_string.h"

namespace {

void ShowError(const char* text) { MessageBox(text, "Error", MB_ICONERROR); }

double FirstOfThisMonth() {
  const CTime now = CTime::GetCurrentTime();
  return CDate(now.GetYear(), now.GetMonth(), 1).JulianValue();
}

void TakeIdentity(CDBKeyID& target, const CDBKeyID& from) {
  target.SetDBKeyType(from.GetDBKeyType());
  target.SetCompletionKey(from.GetCompletionKey());
  target.SetIdentifier(from.GetIdentifier());
  target.SetZoneCode(from.GetZoneCode());
}

void GiveIdentity(CCurveObj& curve, const CString& name, const CDBKeyID& target) {
  curve.SetName(name);
  curve.SetCompletionKey(target.GetCompletionKey());
  curve.SetDBKeyType(target.GetDBKeyType());
  curve.SetIdentifier(target.GetIdentifier());
  curve.SetZoneCode(target.GetZoneCode());
}

}  // namespace

CAddPageModel::CAddPageModel(CDatabaseLink* link, const CString* dataPoolName)
    : CSheetPageModel(link, dataPoolName), intervals(link->AreIntervalTablesPresent() == 1) {}

void CAddPageModel::Load() {
  points = 1;
  x.increment = y.increment = 0;
  x.incrementType = y.incrementType = kMonthly;
  createNew = true;
  SetAxisType(x, true);
  SetAxisType(y, false);
  LoadCompletionsListBoxes("", "");
  LoadNewCurveNameComboBox("");
  loaded_ = true;
}

void CAddPageModel::OnUpdate(CSheetPageModel*, long hint) {
  if (!loaded_) return;
  if (hint == kHintConnectionChanged || hint == kHintCurveModified || hint == kHintPermanentDbsChanged) {
    LoadCompletionsListBoxes("", "");
    LoadNewCurveNameComboBox("");
  }
}

void CAddPageModel::SetAxisType(Axis& axis, bool date) {
  axis.date = date;
  axis.start = date ? FirstOfThisMonth() : 0;
}

void CAddPageModel::LoadCompletionsListBoxes(const CString& first, const CString& second) {
  ListIdentifiers(completions1, true);
  completions2 = completions1;
  if (!completions1.SelectText(first)) completions1.Select(0);
  if (!completions2.SelectText(second)) completions2.Select(0);
  zones1.Clear();
  zones2.Clear();
  curvesToCopy.Clear();
}

void CAddPageModel::ListZones(CSheetList& zones, const CSheetItem* completion, const CString& select) {
  zones.Clear();
  if (!intervals || !completion || !completion->id) return;
  const CDBKeyIDArray* ids = link_->GetDBKeyIDArray();
  for (int i = 0; ids && i < ids->GetSize(); ++i) {
    const CDBKeyID* id = ids->GetAt(i);
    if (id->GetCompletionKey() == completion->id->GetCompletionKey() && id->GetZoneCode() != "N/A") {
      zones.Add(id->GetZoneCode(), id);
    }
  }
  for (int i = 0; i < zones.Size(); ++i) {
    if (zones.Items()[static_cast<std::size_t>(i)].id->GetIdentifier() == select) zones.Select(i);
  }
}

void CAddPageModel::OnSelchangeCompletions1(const CString& zone) {
  const CSheetItem* item = completions1.Selected();
  if (item) createFor = item->text;
  ListZones(zones1, item, zone);
}

void CAddPageModel::OnSelchangeZones1() {
  if (const CSheetItem* zone = zones1.Selected()) createFor = zone->id->GetIdentifier();
}

void CAddPageModel::ListCurvesToCopy(const CSheetItem* source, int keyType) {
  curvesToCopy.Clear();
  if (!source || !source->id) return;
  CCurveNameArray names;
  CDBKeyID id(*source->id);
  link_->GetCurveNamesSelected(names, id, keyType, 2);
  for (int i = 0; i < names.GetSize(); ++i) curvesToCopy.AddDistinct(names[i]->GetName());
  curvesToCopy.Select(0);
}

void CAddPageModel::OnSelchangeCompletions2(const CString& zone) {
  const CSheetItem* item = completions2.Selected();
  if (!item || !item->id) {
    zones2.Clear();
    curvesToCopy.Clear();
    return;
  }
  ListZones(zones2, item, zone);
  ListCurvesToCopy(item, 0);
}

void CAddPageModel::OnSelchangeZones2() { ListCurvesToCopy(zones2.Selected(), 1); }

void CAddPageModel::LoadNewCurveNameComboBox(const CString& select) {
  newNames.Clear();
  CCurveNameArray names;
  link_->GetAllCurveNames(names, 2);
  for (int i = 0; i < names.GetSize(); ++i) {
    if (!link_->IsSystemCurveName(names[i]->GetName())) newNames.AddDistinct(names[i]->GetName());
  }
  newNames.SelectText(select);
}

void CAddPageModel::SelectCurveToCopy(const CString& name) {
  if (!curvesToCopy.SelectText(name)) curvesToCopy.Select(0);
}

CDBKeyID CAddPageModel::ResolveTarget() const {
  CDBKeyID target("", "N/A", createFor, 0, 0);
  target.SetCompletionKey("");
  const CSheetItem* zone = zones1.Selected();
  const CSheetItem* completion = completions1.Selected();
  if (zone && zone->id && zone->id->GetIdentifier() == createFor) {
    TakeIdentity(target, *zone->id);
  } else if (!zone && completion && completions1.Selection() > 0 && completion->id &&
             completion->id->GetIdentifier() == createFor) {
    TakeIdentity(target, *completion->id);
  } else if (!zone && completions1.Selection() == 0 && createFor == "SINGLE") {
    target.SetIdentifier("SINGLE");
    target.SetCompletionKey("SINGLE");
  }
  const CDBKeyIDArray* ids = link_->GetDBKeyIDArray();
  for (int i = 0; target.GetCompletionKey().IsEmpty() && ids && i < ids->GetSize(); ++i) {
    if (ids->GetAt(i)->GetIdentifier() == createFor) TakeIdentity(target, *ids->GetAt(i));
  }
  if (target.GetCompletionKey().IsEmpty()) target.SetCompletionKey(CreateNewDBKeyStr(ids));
  return target;
}

std::optional<CCurveObj*> CAddPageModel::BuildNewCurve(int& focus) {
  if (readCreateFields && !readCreateFields(*this)) return std::nullopt;
  if (auto problem = CheckPointCount(points)) {
    ShowError(problem->message);
    focus = problem->focus;
    return std::nullopt;
  }
  for (auto [axis, letter] : {std::pair{&x, 'X'}, std::pair{&y, 'Y'}}) {
    if (!axis->date) continue;
    if (auto problem = CheckDateAxis(letter, axis->incrementType, axis->start)) {
      ShowError(problem->message);
      focus = problem->focus;
      return std::nullopt;
    }
    axis->increment = 0;
  }
  auto curve = std::make_unique<CCurveObj>(static_cast<int>(points));
  curve->SetXType(x.date ? 'J' : 'N');
  curve->SetYType(y.date ? 'J' : 'N');
  if (x.date) curve->SetXIncrement(x.incrementType);
  if (y.date) curve->SetYIncrement(y.incrementType);
  curve->ResetXValues(x.start, 0, x.increment);
  curve->ResetYValues(y.start, y.increment);
  return curve.release();
}

int CAddPageModel::CopyOrCreate() {
  if (auto problem = CheckNewCurveName(createFor, newName, *link_)) {
    ShowError(problem->message);
    return problem->focus;
  }
  // Copies: the write reloads the link's identifiers, and the lists are rebuilt from these.
  const CSheetItem* picked[] = {completions1.Selected(), zones1.Selected(), completions2.Selected(), zones2.Selected()};
  for (const CSheetItem* item : picked) {
    if (item && !item->id) return 0;
  }
  const CString first = completions1.SelectedText();
  const CString zone1 = picked[1] ? picked[1]->id->GetIdentifier() : CString();
  const CString second = completions2.SelectedText();
  const CString zone2 = picked[3] ? picked[3]->id->GetIdentifier() : CString();
  const CString copied = curvesToCopy.SelectedText();
  const CDBKeyID target = ResolveTarget();
  const CString name = newName;

  if (link_->IsCurveAvailable(target.GetCompletionKey(), target.GetZoneCode(), name) &&
      MessageBox("A Curve of this name already Exists.\nDo you wish to Overwrite?!", "Overwrite",
                 MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return 0;
  }

  std::unique_ptr<CCurveObj> curve;
  if (createNew) {
    int focus = 0;
    auto built = BuildNewCurve(focus);
    if (!built) return focus;
    curve.reset(*built);
    GiveIdentity(*curve, name, target);
    if (!AcceptCurveData(*curve, true)) return 0;
  } else {
    if (copied.IsEmpty()) {
      ShowError("A Curve to Copy must be selected!");
      return kCurveToCopyCombo;
    }
    const CSheetItem* source = picked[3] ? picked[3] : picked[2];
    if (!source) {
      ShowError("A Completion must be Selected!");
      return kCompletions2List;
    }
    curve = std::make_unique<CCurveObj>();
    CDBKeyID from(*source->id);
    if (ReadCurve(from, copied, *curve) != 0) {
      ShowError("The requested curve was not found!");
      return kCompletions2List;
    }
    GiveIdentity(*curve, name, target);
  }
  return Save(curve.release(), first, second, zone1, zone2, copied);
}

int CAddPageModel::Save(CCurveObj* curve, const CString& first, const CString& second, const CString& zone1,
                        const CString& zone2, const CString& copied) {
  const CString name = newName;
  const CString target = createFor;
  CCurveObjectArray curves;
  curves.Add(curve);
  int result;
  {
    auto box = OpenStatusBox("Adding Data Pool Curves", "Adding Curves to the Data Pool...", false);
    result = link_->WriteCurveDataToDP(curves, nullptr);
  }
  curves.Clean();
  if (result == 0) link_->RefreshDBKeyIDList();
  // The write reloaded the link's identifiers whatever it gave: the lists are rebuilt from them.
  LoadCompletionsListBoxes(first, second);
  OnSelchangeCompletions1(zone1);
  OnSelchangeCompletions2(zone2);
  OnSelchangeZones1();
  if (zones2.Selected()) OnSelchangeZones2();
  SelectCurveToCopy(copied);
  LoadNewCurveNameComboBox(name);
  newName = name;
  createFor = target;
  if (result != 0) {
    ShowError("An error was encountered while saving the curve to the Data Pool!");
  } else {
    MessageBox("A new curve was successfully added to the Data Pool.", "Success", MB_OK);
  }
  SendHint(kHintCurvesAddedOrDeleted);
  return 0;
}
