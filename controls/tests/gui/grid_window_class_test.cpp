// Grids placed in a dialog template by class name: each window gets a grid object of its own,
// which takes text like any grid and goes with its window.
#include <gtest/gtest.h>

#include <wx/grid.h>

#include "controls/col_attrib.h"
#include "controls/xy_list_grid.h"
#include "core/messages.h"
#include "typed_control_test_support.h"
#include "ui/dialog.h"
#include "ui/wndclass.h"

namespace kaldor::test {
namespace {

using vorn::ui::test::ModalDriver;

constexpr int IDD_GRID_DIALOG = 403;
constexpr int IDC_RATES = 1010;
constexpr int IDC_XY = 1011;

class GridWindowClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CZebGrid::RegisterClass();
    CXYListGrid::RegisterClass();
  }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CDialog dialog{IDD_GRID_DIALOG};
};

TEST_F(GridWindowClassTest, RegisteringTwiceKeepsTheClass) {
  EXPECT_STREQ(CZebGrid::RegisterClass(), "CZebGrid");
  EXPECT_STREQ(CXYListGrid::RegisterClass(), "CXYListGrid");
  EXPECT_TRUE(IsWindowClassRegistered("CZebGrid"));
  EXPECT_TRUE(IsWindowClassRegistered("CXYListGrid"));
}

TEST_F(GridWindowClassTest, EachTemplateGridHasItsOwnObjectThatTakesText) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    auto* rates = dynamic_cast<CZebGrid*>(dialog.GetDlgItem(IDC_RATES));
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(dynamic_cast<CXYListGrid*>(rates), nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(rates->GetSafeHwnd()), rates);
    EXPECT_TRUE(rates->GetStyle() & WS_BORDER);
    ASSERT_EQ(rates->AddColumn(new CZGStringColAttrib(rates, -1), "Well"), 0);
    rates->SetRowCount(3);
    auto* window = dynamic_cast<wxGrid*>(rates->GetWxWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetNumberRows(), 3);
    window->GetTable()->SetValue(1, 0, "W-12");
    EXPECT_EQ(rates->GetValueRowCol(2, 1), "W-12");
    EXPECT_EQ(window->GetCellValue(1, 0), "W-12");

    auto* xy = dynamic_cast<CXYListGrid*>(dialog.GetDlgItem(IDC_XY));
    ASSERT_NE(xy, nullptr);
    CXYList list(1, FALSE);
    xy->Initialize(&list);
    EXPECT_EQ(xy->GetColCount(), 2u);
  });
  driver.Then([&](wxDialog&) { dialog.EndDialog(IDOK); });
  EXPECT_EQ(RunModal(driver, dialog), IDOK);
  // The objects went with their windows; ASan reports any that stayed.
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST_F(GridWindowClassTest, AGridOwnedByItsWindowCannotBeTakenOverByAnother) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    CZebGrid member;
    EXPECT_FALSE(member.SubclassDlgItem(IDC_RATES, &dialog));
  });
  driver.Then([&](wxDialog&) { dialog.EndDialog(IDCANCEL); });
  EXPECT_EQ(RunModal(driver, dialog), IDCANCEL);
}

}  // namespace
}  // namespace kaldor::test
