// The tubing catalogue's pick dialog on a display: the example database's tubes in a read-only
// grid, one selected row chosen, several or none refused, Cancel choosing nothing.
#include "general/ui/tubing_grid.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/dialog.h>

#include "family_settings.h"
#include "grid/gxrange.h"
#include "ui_test_support.h"

namespace {

using general::test::FamilySettings;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::SaveScreenshot;

CDialog& Dialog(wxDialog& window) { return *dynamic_cast<CDialog*>(CWnd::FromWxWindow(&window)); }

CTubingGrid* GridOf(wxDialog& window) {
  return dynamic_cast<CTubingGrid*>(Dialog(window).GetDlgItem(CTubingSelDlg::IDC_TUBE_GRID));
}

void Press(wxDialog& window, int id) {
  CDialog& dialog = Dialog(window);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->m_hWnd));
}

class TubingDialogWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string copy = settings_.Path("catalogue.sqlite");
    std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, copy);
    connect_ = CString("ODBC;DRIVER=SQLite3;Database=") + copy.c_str() + ";";
    CTubingDBase database(0);
    ASSERT_TRUE(database.Open("Tarn Valley", FALSE, FALSE, connect_, TRUE));
    ASSERT_EQ(database.GetTubes(tubes_), 7);
  }

  FamilySettings settings_;
  CString connect_;
  CTubeArray tubes_;
};

TEST_F(TubingDialogWindow, ListsTheCatalogueReadOnlyAndReturnsTheOneRowChosen) {
  CTubingSelDlg dialog(&tubes_);
  CString caption;
  CStringArray titles;
  CString secondRow;
  bool refusedEdit = false;
  bool keptOpenForTwoRows = false;
  ModalDriver driver;
  driver.Then(ModalDriver::Step([&](wxDialog& w) -> bool {
    CTubingGrid* grid = GridOf(w);
    if (!grid || grid->GetRowCount() != 7) return false;
    Dialog(w).GetWindowText(caption);
    for (ROWCOL c = 1; c <= grid->GetColCount(); ++c) titles.Add(grid->GetValueRowCol(0, c));
    // Size O.D., grade, weight, I.D., drift, coupling O.D., three decimals each number.
    for (ROWCOL c = 1; c <= 6; ++c) secondRow += grid->GetValueRowCol(2, c) + (c < 6 ? "|" : "");
    refusedEdit = !grid->StoreEditedText(2, 3, "99") && grid->GetValueRowCol(2, 3) == "4.700";
    grid->SelectRange(CGXRange().SetRows(2, 3));
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& w) -> bool {
    SaveScreenshot(&w, "tubing_selection");
    Press(w, IDOK);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& w) -> bool {
    keptOpenForTwoRows = w.IsShown() && dialog.m_pTube == nullptr;
    CTubingGrid* grid = GridOf(w);
    grid->ClearSelection();
    grid->SetCurrentCell(4, 2);
    Press(w, IDOK);
    return true;
  }));
  driver.Start();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(driver.Finished());
  EXPECT_EQ(caption, "Dimensions of External Upset Joint Tubing");
  ASSERT_EQ(titles.GetSize(), 6);
  EXPECT_EQ(titles[0] + "," + titles[1] + "," + titles[2] + "," + titles[3] + "," + titles[4] + "," + titles[5],
            "Size O.D.,Grade,Wt/Ft,I.D.,Drift Dia.,Cplg O.D.");
  EXPECT_EQ(secondRow, "2.375|J-55|4.700|1.995|1.901|3.063");
  EXPECT_TRUE(refusedEdit);
  EXPECT_TRUE(keptOpenForTwoRows);
  // The row of the current cell: the element itself, not a copy.
  EXPECT_EQ(dialog.m_pTube, tubes_.GetAt(3));
}

TEST_F(TubingDialogWindow, AnEmptyCatalogueChoosesNothingAndCancelLeavesNoTube) {
  CTubeArray none;
  CTubingSelDlg dialog(&none);
  ROWCOL rows = 99;
  bool stillOpen = false;
  ModalDriver driver;
  driver.Then(ModalDriver::Step([&](wxDialog& w) -> bool {
    if (!GridOf(w)) return false;
    rows = GridOf(w)->GetRowCount();
    Press(w, IDOK);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& w) -> bool {
    stillOpen = w.IsShown();
    // The grid loads the catalogue's rows itself too; Cancel still chooses none.
    CTubingDBase database(0);
    EXPECT_EQ(GridOf(w)->LoadFromDatabase(database), 0) << "the family's data source TUBING is not there";
    Press(w, IDCANCEL);
    return true;
  }));
  driver.Start();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(driver.Finished());
  EXPECT_EQ(rows, 0u);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(dialog.m_pTube, nullptr);
}

TEST_F(TubingDialogWindow, TheGridLoadsACatalogueAndReadsItsRowsBack) {
  CTubeArray none;
  CTubingSelDlg dialog(&none);
  int last = 0;
  CTube picked;
  BOOL got = FALSE;
  ModalDriver driver;
  driver.Then(ModalDriver::Step([&](wxDialog& w) -> bool {
    CTubingGrid* grid = GridOf(w);
    if (!grid) return false;
    CTubingDBase casing(1);
    if (!casing.Open("Tarn Valley", FALSE, FALSE, connect_, TRUE)) return true;
    last = grid->LoadFromDatabase(casing);
    grid->SetCurrentCell(static_cast<ROWCOL>(last), 1);
    got = grid->GetSelected(picked);
    Press(w, IDCANCEL);
    return true;
  }));
  driver.Start();
  dialog.DoModal();
  EXPECT_TRUE(driver.Finished());
  EXPECT_EQ(last, 4);
  ASSERT_TRUE(got);
  EXPECT_EQ(picked.m_dSizeOD, 9.625);
  EXPECT_EQ(picked.m_strGrade, "N-80");
  EXPECT_EQ(picked.m_dOD, 10.625);
  EXPECT_EQ(picked.m_dDriftDiameter, 8.679);
}

}  // namespace
