#include <cerrno>
#include <cstdlib>

#include <wx/window.h>

#include "core/messages.h"
#include "curvesheets/sheet_pages.h"
#include "dates/date.h"
#include "page_controls.h"

using namespace sheet_controls;

namespace {

enum {
  kCopyExisting = 1046,
  kCreateNew = 1047,
  kXDate = 1057,
  kXNumber = 1058,
  kYDate = 1059,
  kYNumber = 1060,
  kZonesLabel = 1077,
  kCopyButton = 1052,
  kCurveTable = 1108,
  kXStartNumber = 1161,
  kYStartNumber = 1164,
};

// The fields of one axis, by the ids of the template.
struct AxisControls {
  int date, number, typeLabel, incrementLabel, incrementType, incrementValue, startLabel, startDate, startNumber;
  const char* dateName;
  const char* numberName;
  const char* incrementName;
};
constexpr AxisControls kX{kXDate,   kXNumber, 1068, 1070, kXIncrementTypeCombo, kXIncrementValueEdit, 1072, kXStartEdit,
                          kXStartNumber, "X Axis Starting Date Value", "X Axis Starting Numeric Value",
                          "X Axis Increment Value"};
constexpr AxisControls kY{kYDate,   kYNumber, 1069, 1071, kYIncrementTypeCombo, kYIncrementValueEdit, 1073, kYStartEdit,
                          kYStartNumber, "Y Axis Starting Date Value", "Y Axis Starting Numeric Value",
                          "Y Axis Increment Value"};

CString Text(CWnd& page, int id) {
  CString text;
  page.GetDlgItemText(id, text);
  return text.Trim();
}

bool Refuse(CWnd& page, int id, const char* name) {
  MessageBox(CString("The ") + name + " is not valid!", "Error", MB_ICONERROR);
  if (CWnd* control = page.GetDlgItem(id)) control->SetFocus();
  return false;
}

bool ReadNumber(CWnd& page, int id, const char* name, double& value) {
  const CString text = Text(page, id);
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(text, &end);
  if (text.IsEmpty() || *end != '\0' || errno == ERANGE) return Refuse(page, id, name);
  value = read;
  return true;
}

CString FormatNumber(double value) {
  CString text;
  text.Format("%.4f", value);
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAddPPg, CSkelmPPg)
  ON_BN_CLICKED(kCopyExisting, OnCopyExistingRb)
  ON_BN_CLICKED(kCreateNew, OnCreateNewRb)
  ON_BN_CLICKED(kXDate, OnAxisTypeRb)
  ON_BN_CLICKED(kXNumber, OnAxisTypeRb)
  ON_BN_CLICKED(kYDate, OnAxisTypeRb)
  ON_BN_CLICKED(kYNumber, OnAxisTypeRb)
  ON_LBN_SELCHANGE(kCompletions1List, OnSelchangeCompletions1Lb)
  ON_LBN_SELCHANGE(kZones1List, OnSelchangeZones1Lb)
  ON_LBN_SELCHANGE(kCompletions2List, OnSelchangeCompletions2Lb)
  ON_LBN_SELCHANGE(kZones2List, OnSelchangeZones2Lb)
  ON_BN_CLICKED(kCopyButton, OnCopyOrCreateBn)
  ON_BN_CLICKED(kCurveTable, OnCurveInfoTable)
END_MESSAGE_MAP()

CAddPPg::CAddPPg(CDatabaseLink* link, const CString* dataPoolName)
    : CSkelmPPg(std::make_unique<CAddPageModel>(link, dataPoolName), IDD) {
  Page().readCreateFields = [this](CAddPageModel& page) { return ReadCreateFields(page); };
}

BOOL CAddPPg::OnInitDialog() {
  if (CComboBox* name = Combo(*this, kNewCurveNameCombo)) name->LimitText(kMaxCurveNameLength);
  for (int id : {int(kXIncrementTypeCombo), int(kYIncrementTypeCombo)}) {
    if (CComboBox* box = Combo(*this, id)) {
      for (const char* text : kIncrementTexts) box->AddString(text);
    }
  }
  CSkelmPPg::OnInitDialog();
  CheckDlgButton(kCreateNew, 1);
  CheckDlgButton(kXDate, 1);
  CheckDlgButton(kYNumber, 1);
  SetDlgItemText(kPointsEdit, "1");
  ShowMode();
  return TRUE;
}

void CAddPPg::ShowModel() {
  CAddPageModel& page = Page();
  ShowList(*this, kCompletions1List, page.completions1);
  ShowList(*this, kZones1List, page.zones1);
  ShowList(*this, kCompletions2List, page.completions2);
  ShowList(*this, kZones2List, page.zones2);
  ShowChoice(*this, kCurveToCopyCombo, page.curvesToCopy);
  if (CComboBox* names = Combo(*this, kNewCurveNameCombo)) {
    names->ResetContent();
    for (const CSheetItem& item : page.newNames.Items()) names->AddString(item.text);
  }
  SetDlgItemText(kNewCurveNameCombo, page.newName);
  SetDlgItemText(kCreateCurveForEdit, page.createFor);
  for (auto [axis, controls] : {std::pair{&page.x, &kX}, std::pair{&page.y, &kY}}) {
    if (CComboBox* box = Combo(*this, controls->incrementType)) box->SetCurSel(axis->incrementType);
    CString date;
    SetDlgItemText(controls->startDate, axis->date ? CString(CDate::FmtMMsDDsYYYY(axis->start, date)) : CString());
    SetDlgItemText(controls->startNumber, axis->date ? CString() : FormatNumber(axis->start));
    SetDlgItemText(controls->incrementValue, FormatNumber(axis->increment));
  }
  ShowMode();
}

void CAddPPg::ShowMode() {
  const bool create = IsDlgButtonChecked(kCopyExisting) == 0;
  for (const AxisControls* axis : {&kX, &kY}) {
    const bool date = IsDlgButtonChecked(axis->date) != 0;
    for (int id : {axis->date, axis->number, axis->typeLabel, axis->incrementLabel, axis->startLabel}) Show(*this, id, create);
    Show(*this, axis->incrementType, create && date);
    Show(*this, axis->incrementValue, create && !date);
    Show(*this, axis->startDate, create && date);
    Show(*this, axis->startNumber, create && !date);
    SetDlgItemText(axis->incrementLabel, date ? "Increment Type:" : "Increment Value:");
  }
  Show(*this, kPointsEdit, create);
  Show(*this, 1074, create);
  const bool intervals = Page().intervals;
  Show(*this, kZonesLabel, intervals);
  Show(*this, kZones1List, intervals);
  for (int id : {1054, int(kCompletions2List), 1056, int(kCurveToCopyCombo)}) Show(*this, id, !create);
  Show(*this, 1055, !create && intervals);
  Show(*this, kZones2List, !create && intervals);
  SetDlgItemText(kCopyButton, create ? "&Create" : "&Copy");
  if (wxWindow* window = GetWxWindow()) window->Layout();
}

void CAddPPg::OnCreateNewRb() {
  Page().createNew = true;
  ShowMode();
}

void CAddPPg::OnCopyExistingRb() {
  Page().createNew = false;
  ShowMode();
}

void CAddPPg::OnAxisTypeRb() {
  for (auto [axis, controls] : {std::pair{&Page().x, &kX}, std::pair{&Page().y, &kY}}) {
    const bool date = IsDlgButtonChecked(controls->date) != 0;
    if (date == axis->date) continue;
    Page().SetAxisType(*axis, date);
    CString text;
    SetDlgItemText(controls->startDate, date ? CString(CDate::FmtMMsDDsYYYY(axis->start, text)) : CString());
    SetDlgItemText(controls->startNumber, date ? CString() : FormatNumber(0));
  }
  ShowMode();
}

void CAddPPg::ReadChoices() {
  CAddPageModel& page = Page();
  ReadList(*this, kCompletions1List, page.completions1);
  ReadList(*this, kZones1List, page.zones1);
  ReadList(*this, kCompletions2List, page.completions2);
  ReadList(*this, kZones2List, page.zones2);
  if (CComboBox* box = Combo(*this, kCurveToCopyCombo)) page.curvesToCopy.Select(box->GetCurSel());
  page.createFor = Text(*this, kCreateCurveForEdit);
  page.newName = Text(*this, kNewCurveNameCombo);
  page.newName.MakeUpper();
  page.createNew = IsDlgButtonChecked(kCopyExisting) == 0;
}

bool CAddPPg::ReadCreateFields(CAddPageModel& page) {
  const CString points = Text(*this, kPointsEdit);
  char* end = nullptr;
  errno = 0;
  const unsigned long count = std::strtoul(points, &end, 10);
  if (points.IsEmpty() || *end != '\0' || points[0] == '-' || errno == ERANGE) {
    return Refuse(*this, kPointsEdit, "Number of points");
  }
  page.points = count;
  for (auto [axis, controls] : {std::pair{&page.x, &kX}, std::pair{&page.y, &kY}}) {
    axis->date = IsDlgButtonChecked(controls->date) != 0;
    if (axis->date) {
      CComboBox* box = Combo(*this, controls->incrementType);
      axis->incrementType = box ? box->GetCurSel() : -1;
      double day = 0;
      if (!CDate::JulianValue(Text(*this, controls->startDate), &day)) {
        return Refuse(*this, controls->startDate, controls->dateName);
      }
      axis->start = day;
    } else {
      if (!ReadNumber(*this, controls->incrementValue, controls->incrementName, axis->increment)) return false;
      if (!ReadNumber(*this, controls->startNumber, controls->numberName, axis->start)) return false;
    }
  }
  return true;
}

void CAddPPg::OnSelchangeCompletions1Lb() {
  ReadList(*this, kCompletions1List, Page().completions1);
  Page().OnSelchangeCompletions1();
  SetDlgItemText(kCreateCurveForEdit, Page().createFor);
  ShowList(*this, kZones1List, Page().zones1);
}

void CAddPPg::OnSelchangeZones1Lb() {
  ReadList(*this, kZones1List, Page().zones1);
  Page().OnSelchangeZones1();
  SetDlgItemText(kCreateCurveForEdit, Page().createFor);
}

void CAddPPg::OnSelchangeCompletions2Lb() {
  ReadList(*this, kCompletions2List, Page().completions2);
  Page().OnSelchangeCompletions2();
  ShowList(*this, kZones2List, Page().zones2);
  ShowChoice(*this, kCurveToCopyCombo, Page().curvesToCopy);
}

void CAddPPg::OnSelchangeZones2Lb() {
  ReadList(*this, kZones2List, Page().zones2);
  Page().OnSelchangeZones2();
  ShowChoice(*this, kCurveToCopyCombo, Page().curvesToCopy);
}

void CAddPPg::OnCopyOrCreateBn() {
  ReadChoices();
  const int focus = Page().CopyOrCreate();
  ShowModel();
  if (focus != 0) {
    if (CWnd* control = GetDlgItem(focus)) control->SetFocus();
  }
}

void CAddPPg::OnCurveInfoTable() {
  CZEB32CurveDescTableDlg table(Page().GetLink());
  table.DoModal();
}
