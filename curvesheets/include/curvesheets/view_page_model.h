#pragma once
// The View page without its window: the curves of every connected database, their
// descriptions, and the chosen curve read for its data or a quick plot. Nothing is written.
#include "curvesheets/two_list_model.h"

class CViewPageModel : public CTwoListPageModel {
 public:
  using CTwoListPageModel::CTwoListPageModel;

  void OnSelchangeRight() override;
  // Reads the chosen curve into `curve`: 1; 0 when nothing is chosen, or after saying that the
  // curve was not found.
  int GetCurrentlySelectedCurve(CCurveObj& curve);
  // The curve read for showing or plotting: its data-dialog flag set, and for the plot a red
  // line with blue symbols of kind 14. FALSE when it cannot be read.
  bool ReadForView(CCurveObj& curve);
  bool ReadForPlot(CCurveObj& curve);

  // "Filter Calculated Curve Names": calculated curves left out of the identifier's curves.
  bool filterCalculated = false;
  bool canView = false;
  // The chosen curve's description; a single space when none is chosen.
  CString description{" "};

 protected:
  void ListCurvesOf(const CDBKeyID& id) override;
  void ListCurveNames() override;
  void ListIdentifiersWith(const CString& name) override;
  void ClearChoices() override;
};
