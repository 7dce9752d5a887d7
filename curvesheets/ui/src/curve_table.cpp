#include "controls/zeb_grid.h"
#include "curvesheets/sheet_pages.h"
#include "curvesheets/sheet_tables.h"
#include "engine/database_link.h"
#include "text_table.h"

namespace {

constexpr int kGrid = 1109;
constexpr int kCalculatedRb = 1115;
constexpr int kDatabaseRb = 1116;

}  // namespace

BEGIN_MESSAGE_MAP(CZEB32CurveDescTableDlg, CDialog)
  ON_BN_CLICKED(kCalculatedRb, OnListChanged)
  ON_BN_CLICKED(kDatabaseRb, OnListChanged)
END_MESSAGE_MAP()

CZEB32CurveDescTableDlg::CZEB32CurveDescTableDlg(CDatabaseLink* link, CWnd* parent)
    : CDialog(IDD, parent), m_pLink(link) {}

BOOL CZEB32CurveDescTableDlg::OnInitDialog() {
  CenterWindow();
  CDialog::OnInitDialog();
  CheckDlgButton(kCalculatedRb, 1);
  FillGrid(TRUE);
  return TRUE;
}

void CZEB32CurveDescTableDlg::OnListChanged() { FillGrid(IsDlgButtonChecked(kCalculatedRb) != 0); }

void CZEB32CurveDescTableDlg::FillGrid(BOOL calculated) {
  auto* grid = dynamic_cast<CZebGrid*>(GetDlgItem(kGrid));
  if (!grid) return;
  CCurveNameArray names;
  if (m_pLink) m_pLink->GetAllCurveNames(names, 2);
  std::vector<std::vector<CString>> rows;
  for (const CCurveDescriptionRow& row : CurveDescriptionRows(names, calculated != FALSE)) {
    rows.push_back({row.name, row.description});
  }
  ShowTextTable(*grid, {"Curve Name", calculated ? "Calculated Curve Description" : "Database Curve Description"}, rows,
                {25, 75}, 0, false);
}
