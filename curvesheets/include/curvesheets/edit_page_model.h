#pragma once
// The Edit page without its window: edit the points of a Data Pool curve, delete one curve of
// one identifier, or delete many at once.
#include "curvesheets/two_list_model.h"

class CEditPageModel : public CTwoListPageModel {
 public:
  using CTwoListPageModel::CTwoListPageModel;

  void OnSelchangeRight() override;
  void EditCurve();
  void DeleteCurve();
  void DeleteAllCurves();

  // The buttons "Edit Selected Curve", "Delete Selected Curve" and the delete-all one.
  bool canEdit = false;
  bool canDelete = false;
  bool canDeleteAll = false;

 protected:
  void ListCurvesOf(const CDBKeyID& id) override;
  void ListCurveNames() override;
  void ListIdentifiersWith(const CString& name) override;
  void ClearChoices() override { canEdit = canDelete = canDeleteAll = false; }

 private:
  void DeleteAllOfCurve(const CString& name);
  void DeleteAllOfIdentifier(const CDBKeyID& id);
};
