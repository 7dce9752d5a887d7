#include <wx/window.h>

#include "controls/typed_static.h"
#include "core/messages.h"
#include "curvesheets/sheet_pages.h"
#include "dataobjects/curve_obj.h"
#include "curvesheets/sheet_hooks.h"
#include "page_controls.h"

using namespace sheet_controls;

namespace {

enum {
  kIdentifiersRb = 1080,
  kCurvesRb = 1081,
  kLeftLabel = 1099,
  kLeftList = 1082,
  kRightLabel = 1100,
  kRightList = 1083,
  kEditButton = 1084,
  kDeleteButton = 1085,
  kDeleteAllButton = 1086,
  kViewButton = 1101,
  kPlotButton = 1103,
  kCurveTable = 1108,
  kFilterCheck = 1111,
  kDescription = 1112,
};

}  // namespace

// ---- Both pages

BEGIN_MESSAGE_MAP(CTwoListPage, CSkelmPPg)
  ON_BN_CLICKED(kCurvesRb, OnCurvesRb)
  ON_BN_CLICKED(kIdentifiersRb, OnListCompletionsRb)
  ON_LBN_SELCHANGE(kLeftList, OnSelchangeLeftSideLb)
  ON_LBN_SELCHANGE(kRightList, OnSelchangeRightSideLb)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CTwoListPage::OnInitDialog() {
  CSkelmPPg::OnInitDialog();
  if (Lists().intervals) {
    SetDlgItemText(kIdentifiersRb, "List &Completion\\Interval Identifiers");
    // The longer text gets its room.
    if (wxWindow* window = GetWxWindow()) window->Layout();
  }
  CheckDlgButton(kIdentifiersRb, 1);
  return TRUE;
}

void CTwoListPage::ShowModel() {
  CTwoListPageModel& lists = Lists();
  const bool identifiers = lists.mode == CTwoListPageModel::kIdentifiers;
  CheckDlgButton(kIdentifiersRb, identifiers ? 1 : 0);
  CheckDlgButton(kCurvesRb, identifiers ? 0 : 1);
  const char* idLabel = lists.intervals ? "Completion\\Interval Identifiers" : "Completion Identifiers";
  SetDlgItemText(kLeftLabel, identifiers ? idLabel : CurveLabel());
  SetDlgItemText(kRightLabel, identifiers ? CurveLabel() : idLabel);
  ShowList(*this, kLeftList, lists.left);
  ShowList(*this, kRightList, lists.right);
  ShowChoices();
}

void CTwoListPage::ReadSelections() {
  ReadList(*this, kLeftList, Lists().left);
  ReadList(*this, kRightList, Lists().right);
}

void CTwoListPage::OnCurvesRb() {
  Lists().ListCurves();
  ShowModel();
}

void CTwoListPage::OnListCompletionsRb() {
  Lists().ListCompletions();
  ShowModel();
}

void CTwoListPage::OnSelchangeLeftSideLb() {
  ReadSelections();
  Lists().OnSelchangeLeft();
  ShowModel();
}

void CTwoListPage::OnSelchangeRightSideLb() {
  ReadSelections();
  Lists().OnSelchangeRight();
  ShowChoices();
}

void CTwoListPage::OnDestroy() {
  if (CListBox* right = List(*this, kRightList)) right->ResetContent();
  Default();
}

// ---- Edit

BEGIN_MESSAGE_MAP(CEditPPg, CTwoListPage)
  ON_LBN_DBLCLK(kRightList, OnEditCurveBn)
  ON_BN_CLICKED(kEditButton, OnEditCurveBn)
  ON_BN_CLICKED(kDeleteButton, OnDeleteCurveBn)
  ON_BN_CLICKED(kDeleteAllButton, OnDelAllCurvesBn)
END_MESSAGE_MAP()

CEditPPg::CEditPPg(CDatabaseLink* link, const CString* dataPoolName)
    : CTwoListPage(std::make_unique<CEditPageModel>(link, dataPoolName), IDD) {}

void CEditPPg::ShowChoices() {
  CEditPageModel& page = Page();
  Enable(*this, kEditButton, page.canEdit);
  Enable(*this, kDeleteButton, page.canDelete);
  Enable(*this, kDeleteAllButton, page.canDeleteAll);
  SetDlgItemText(kDeleteAllButton, page.mode == CTwoListPageModel::kIdentifiers
                                       ? "Delete ALL Data Pool Curves for Selected Identifier"
                                       : "Delete Selected Data Pool Curve for ALL Identifiers");
}

void CEditPPg::OnEditCurveBn() {
  ReadSelections();
  Page().EditCurve();
  ShowModel();
}

void CEditPPg::OnDeleteCurveBn() {
  ReadSelections();
  Page().DeleteCurve();
  ShowModel();
}

void CEditPPg::OnDelAllCurvesBn() {
  ReadSelections();
  Page().DeleteAllCurves();
  ShowModel();
}

// ---- View

BEGIN_MESSAGE_MAP(CViewPPg, CTwoListPage)
  ON_BN_CLICKED(kFilterCheck, OnFilterCb)
  ON_LBN_DBLCLK(kRightList, OnViewCurveBn)
  ON_BN_CLICKED(kViewButton, OnViewCurveBn)
  ON_BN_CLICKED(kPlotButton, OnQuickPlotBn)
  ON_BN_CLICKED(kCurveTable, OnCurveInfoTable)
END_MESSAGE_MAP()

CViewPPg::CViewPPg(CDatabaseLink* link, const CString* dataPoolName)
    : CTwoListPage(std::make_unique<CViewPageModel>(link, dataPoolName), IDD),
      m_description(std::make_unique<CStringStatic>()) {}

CViewPPg::~CViewPPg() = default;

BOOL CViewPPg::OnInitDialog() {
  m_description->SubclassDlgItem(kDescription, this);
  m_description->SetTextColor(RGB(0, 0, 255));
  return CTwoListPage::OnInitDialog();
}

void CViewPPg::ShowChoices() {
  CViewPageModel& page = Page();
  Enable(*this, kViewButton, page.canView);
  Enable(*this, kPlotButton, page.canView);
  Show(*this, kFilterCheck, page.mode == CTwoListPageModel::kIdentifiers);
  CheckDlgButton(kFilterCheck, page.filterCalculated ? 1 : 0);
  SetDlgItemText(kDescription, page.description);
}

void CViewPPg::OnFilterCb() {
  Page().filterCalculated = IsDlgButtonChecked(kFilterCheck) != 0;
  OnSelchangeLeftSideLb();
}

void CViewPPg::OnViewCurveBn() {
  ReadSelections();
  CCurveObj curve;
  if (Page().ReadForView(curve)) ShowCurveDataDialog(curve);
}

void CViewPPg::OnQuickPlotBn() {
  ReadSelections();
  CCurveObj curve;
  if (!Page().ReadForPlot(curve)) return;
  CCurveQuickPlot plot(this, &curve);
  plot.DoModal();
}

void CViewPPg::OnCurveInfoTable() {
  CZEB32CurveDescTableDlg table(Page().GetLink());
  table.DoModal();
}
