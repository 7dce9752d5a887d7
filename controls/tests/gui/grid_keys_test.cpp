// Keys pressed on the display in a grid of a dialog: Enter and Escape are the grid's (Enter
// takes the typed cell and moves to the next row, Escape leaves the cell's edit), never the
// dialog's OK and Cancel, so typed rows are not committed or thrown away by a keystroke.
#include <gtest/gtest.h>

#include <wx/grid.h>
#include <wx/uiaction.h>

#include "controls/col_attrib.h"
#include "controls/xy_list_grid.h"
#include "core/messages.h"
#include "typed_control_test_support.h"
#include "ui/dialog.h"

namespace kaldor::test {
namespace {

using vorn::ui::test::ModalDriver;

constexpr int IDD_GRID_DIALOG = 403;
constexpr int IDC_RATES = 1010;

class GridKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CZebGrid::RegisterClass();
    CXYListGrid::RegisterClass();
  }

  // The grid with a rate column of four rows, its cursor on the first cell and the focus.
  wxGrid* Prepare() {
    rates = dynamic_cast<CZebGrid*>(dialog.GetDlgItem(IDC_RATES));
    if (!rates) return nullptr;
    auto* column = new CZGDblColAttrib(rates, -1);
    column->SetDecimalPlaces(-1);
    column->SetMinMaxValues(0.0, 1e6);
    rates->AddColumn(column, "Rate");
    rates->SetRowCount(4);
    auto* window = dynamic_cast<wxGrid*>(rates->GetWxWindow());
    window->SetGridCursor(0, 0);
    window->SetFocus();
    return window;
  }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CDialog dialog{IDD_GRID_DIALOG};
  CZebGrid* rates = nullptr;
  wxGrid* grid = nullptr;
};

TEST_F(GridKeysTest, EnterMovesToTheNextRowAndEscapeKeepsTheDialogOpen) {
  ModalDriver driver(30000);
  driver.Then([&](wxDialog&) {
    grid = Prepare();
    ASSERT_NE(grid, nullptr);
  });
  driver.Settle();
  driver.Then([&](wxDialog&) {
    wxUIActionSimulator keys;
    keys.Text("1.5");
    keys.Char(WXK_RETURN);
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(grid->GetCellValue(0, 0), "1.5");
    EXPECT_EQ(grid->GetGridCursorRow(), 1);
    wxUIActionSimulator keys;
    keys.Text("25");
    keys.Char(WXK_ESCAPE);
  });
  driver.Settle(10);
  // Escape left the edit of the second row; the dialog and the first row's value stay.
  driver.Then([&](wxDialog&) {
    EXPECT_FALSE(grid->IsCellEditControlEnabled());
    EXPECT_EQ(grid->GetCellValue(0, 0), "1.5");
    wxUIActionSimulator().Char(WXK_ESCAPE);
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) { dialog.EndDialog(IDCANCEL + 100); });
  EXPECT_EQ(RunModal(driver, dialog), IDCANCEL + 100);
  EXPECT_TRUE(sink.Messages().empty());
}

}  // namespace
}  // namespace kaldor::test
