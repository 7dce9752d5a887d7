#pragma once
// The Edit and View pages without their windows: two lists side by side. In identifier mode
// the left list holds identifiers and the right one the curves of the chosen identifier; in
// curve mode the left list holds curve names and the right one the identifiers that have the
// chosen curve.
#include "curvesheets/page_model.h"
#include "curvesheets/sheet_list.h"

class CTwoListPageModel : public CSheetPageModel {
 public:
  enum Mode { kIdentifiers, kCurves };

  using CSheetPageModel::CSheetPageModel;

  void Load() override;
  // Hints 1001, 1005 and 1007 reload the page in its mode.
  void OnUpdate(CSheetPageModel* sender, long hint) override;

  void ListCompletions();
  void ListCurves();
  void Reload() { mode == kIdentifiers ? ListCompletions() : ListCurves(); }
  // The right list of the left selection, keeping the right selection's text where listed.
  void OnSelchangeLeft();
  virtual void OnSelchangeRight() = 0;

  // The chosen identifier (from the left list in identifier mode, else from the right) and
  // the chosen curve name; null and empty where nothing is chosen.
  const CSheetItem* PickedIdentifier() const { return mode == kIdentifiers ? left.Selected() : right.Selected(); }
  CString PickedCurve() const { return mode == kIdentifiers ? right.SelectedText() : left.SelectedText(); }

  Mode mode = kIdentifiers;
  bool intervals = false;
  CSheetList left, right;

 protected:
  // Identifier mode: the curves of the identifier (to add distinct).
  virtual void ListCurvesOf(const CDBKeyID& id) = 0;
  // Curve mode: every curve name of the left list; and the identifiers with the name.
  virtual void ListCurveNames() = 0;
  virtual void ListIdentifiersWith(const CString& name) = 0;
  // The mode changed or the lists were emptied: buttons and texts of the window follow.
  virtual void ClearChoices() = 0;
};
