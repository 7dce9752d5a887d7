#pragma once
// The Add page without its window: a new user-defined curve of evenly spaced points, or a copy
// of a curve of any database, written to the Data Pool under a new name for one identifier.
// The window mirrors these fields and lists and calls the handlers.
#include <functional>
#include <optional>

#include "curvesheets/new_curve_checks.h"
#include "curvesheets/page_model.h"
#include "curvesheets/sheet_list.h"

class CAddPageModel : public CSheetPageModel {
 public:
  struct Axis {
    bool date = true;
    int incrementType = kMonthly;  // -1: none chosen
    double start = 0;              // a day number on a date axis
    double increment = 0;
  };

  CAddPageModel(CDatabaseLink* link, const CString* dataPoolName);

  void Load() override;
  // Hints 1001, 1005 and 1006 reload the lists, selecting nothing named.
  void OnUpdate(CSheetPageModel* sender, long hint) override;

  // Both completion lists (intervals left out), selecting the items of these texts or the
  // first; the zone lists and the curves to copy emptied.
  void LoadCompletionsListBoxes(const CString& first, const CString& second);
  // The first completion chosen: the target text follows it, its zones are listed.
  void OnSelchangeCompletions1(const CString& zone = CString());
  void OnSelchangeZones1();
  // The completion (or zone) to copy from chosen: its curves of every database are listed.
  void OnSelchangeCompletions2(const CString& zone = CString());
  void OnSelchangeZones2();
  // The user-defined names of every database, selecting this one (or none).
  void LoadNewCurveNameComboBox(const CString& select);
  void SelectCurveToCopy(const CString& name);
  // An axis's data type: a date axis starts on the first of the current month, a number one
  // at 0.
  void SetAxisType(Axis& axis, bool date);

  // Create or Copy. Each failed check shows its message and answers the control that gets the
  // focus; 0 otherwise (written, or given up by the user).
  int CopyOrCreate();

  // Reads the typed fields of create mode (points, starts, increments) before they are
  // checked; FALSE when one of them refused its text (it showed its own message). Without
  // one, the fields stand as set.
  std::function<bool(CAddPageModel&)> readCreateFields;

  bool intervals = false;
  bool createNew = true;
  CString createFor;
  CString newName;
  unsigned long points = 1;
  Axis x;
  Axis y{false, kMonthly, 0, 0};
  CSheetList completions1, zones1, completions2, zones2;
  CSheetList newNames;
  CSheetList curvesToCopy;

 private:
  void ListZones(CSheetList& zones, const CSheetItem* completion, const CString& select);
  void ListCurvesToCopy(const CSheetItem* source, int keyType);
  CDBKeyID ResolveTarget() const;
  // The points of a new curve, or nothing when a check failed (focus set).
  std::optional<CCurveObj*> BuildNewCurve(int& focus);
  int Save(CCurveObj* curve, const CString& first, const CString& second, const CString& zone1,
           const CString& zone2, const CString& copied);
};
