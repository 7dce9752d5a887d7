// The "Well Data" sheet in the running program: its pages by reservoir type, a time typed
// into the FBHP table, the check when the page is left, and the commit at OK.
#include <gtest/gtest.h>

#include "data_sheet_fixture.h"
#include "model/case/vorn_case.h"
#include "program_fixture.h"
#include "shell/app/shell_ids.h"
#include "shell/sheets/well_data_pages.h"
#include "ui/propsheet.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

CMulticolumnGrid* GridOf(wxDialog& dialog) {
  CPropertySheet* sheet = SheetOf(dialog);
  auto* page = sheet ? dynamic_cast<CWellGridPage*>(sheet->GetActivePage()) : nullptr;
  return page && page->Grid().GetSafeHwnd() ? &page->Grid() : nullptr;
}

class WellDataSheetTest : public ProgramTest {};

TEST_F(WellDataSheetTest, AnFBHPTypedIntoTheTableIsCheckedWhenLeftAndCommittedAtOK) {
  ASSERT_TRUE(Start({Example("black_oil_gas_cap.vrn")}));
  CVornCase& vornCase = *Project()->GetCase(0);
  vornCase.GetWellData().SetInitialFBHP(900.0);
  const int before = vornCase.GetWellData().GetFBHPHistorySize();
  CString title;
  int pages = 0;
  bool stayedOnRefusal = false;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    title = dialog.GetTitle().utf8_str().data();
    pages = SheetOf(dialog)->GetPageCount();
    SheetOf(dialog)->SetActivePage(3);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    CMulticolumnGrid* grid = GridOf(dialog);
    if (!grid) return false;
    // A time before the start (the project counts days), in the first empty row.
    const ROWCOL row = ROWCOL(before + 2);
    grid->StoreEditedText(row, 1, "-30");
    grid->StoreEditedText(row, 2, "750");
    EXPECT_EQ(grid->GetValueRowCol(row, 1), "-30");
    EXPECT_EQ(grid->GetValueRowCol(1, 2), "900.000");
    stayedOnRefusal = !SheetOf(dialog)->SetActivePage(0);
    // The check sorted the table: the early time is now the first entry.
    for (ROWCOL r = 2; r <= grid->GetRowCount(); ++r) {
      if (grid->GetValueRowCol(r, 1) == "-30") grid->StoreEditedText(r, 1, "120");
    }
    SaveScreenshot(&dialog, "well_data_fbhp");
    Press(dialog, IDOK);
    return true;
  }));
  sheet.Start();
  Command(ID_EDIT_WELL_DATA);
  Pump(100);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(title, "Well Data - " + CString(vornCase.GetName()));
  EXPECT_EQ(pages, 6);
  EXPECT_TRUE(stayedOnRefusal);
  ASSERT_GE(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].text, "All data must occur after the start date.");
  const CWellData& data = vornCase.GetWellData();
  ASSERT_EQ(data.GetFBHPHistorySize(), before + 1);
  EXPECT_EQ(data.GetFBHPValue(before), 750.0);
  EXPECT_EQ(data.GetFBHPDays(before), 120.0);
  EXPECT_TRUE(Project()->IsModified());
}

TEST_F(WellDataSheetTest, ADryGasCaseShowsFourPagesAndCancelChangesNothing) {
  ASSERT_TRUE(Start({Example("dry_gas_volumetric.vrn")}));
  CVornCase& vornCase = *Project()->GetCase(0);
  int pages = 0;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    pages = SheetOf(dialog)->GetPageCount();
    SheetOf(dialog)->SetActivePage(2);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    CMulticolumnGrid* grid = GridOf(dialog);
    if (!grid) return false;
    EXPECT_EQ(grid->GetRowCount(), 20u);
    grid->StoreEditedText(2, 3, "7");
    SaveScreenshot(&dialog, "well_data_well_count");
    Press(dialog, IDCANCEL);
    return true;
  }));
  sheet.Start();
  Command(ID_EDIT_WELL_DATA);
  Pump(100);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(pages, 4);
  EXPECT_EQ(vornCase.GetWellData().GetWellCountHistorySize(), 0);
  EXPECT_FALSE(Project()->IsModified());
}

}  // namespace
}  // namespace vorn::shell::test
