#include "curvesheets/two_list_model.h"

#include "curvesheets/sheet_control.h"
#include "engine/database_link.h"

void CTwoListPageModel::Load() {
  intervals = link_->AreIntervalTablesPresent() == 1;
  mode = kIdentifiers;
  ListCompletions();
  loaded_ = true;
}

void CTwoListPageModel::OnUpdate(CSheetPageModel*, long hint) {
  if (!loaded_) return;
  if (hint == kHintConnectionChanged || hint == kHintCurveModified || hint == kHintCurvesAddedOrDeleted) Reload();
}

void CTwoListPageModel::ListCompletions() {
  mode = kIdentifiers;
  right.Clear();
  ListIdentifiers(left, false);
  ClearChoices();
}

void CTwoListPageModel::ListCurves() {
  mode = kCurves;
  right.Clear();
  left.Clear();
  ClearChoices();
  ListCurveNames();
}

void CTwoListPageModel::OnSelchangeLeft() {
  const CString remembered = right.SelectedText();
  right.Clear();
  ClearChoices();
  if (const CSheetItem* item = left.Selected()) {
    if (mode == kCurves) {
      ListIdentifiersWith(item->text);
    } else if (item->id) {
      ListCurvesOf(*item->id);
    }
  }
  if (right.SelectText(remembered)) OnSelchangeRight();
}
