// The data-control sheet under a display, on the example database behind a Data Pool of the
// test's own: the sheet with its bar and each page, the quick plot and the curve table, with
// pictures of each as artifacts.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "controls/zeb_grid.h"
#include "curvesheets/sheet_pages.h"
#include "data_pool_fixture.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_object.h"
#include "ui/controls.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::SaveScreenshot;

class SheetWindowsTest : public DataPoolFixture {
 protected:
  static CSkelmPPSheet& Sheet(wxDialog& window) { return *dynamic_cast<CSkelmPPSheet*>(CWnd::FromWxWindow(&window)); }
  static int Count(CWnd& page, int id) { return static_cast<CListBox*>(page.GetDlgItem(id))->GetCount(); }
  static std::string Text(CWnd& page, int id, int index) {
    CString text;
    static_cast<CListBox*>(page.GetDlgItem(id))->GetText(index, text);
    return text.str();
  }
};

TEST_F(SheetWindowsTest, TheSheetShowsItsBarAndEachPageAndItsCloseBoxIsExit) {
  ModalDriver driver;
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    CSkelmPPSheet& sheet = Sheet(w);
    CString caption;
    sheet.GetWindowText(caption);
    EXPECT_EQ(caption, "ZEB32 Datapool");
    // The host's icon 2 (a 32-pixel picture) is the sheet's.
    EXPECT_TRUE(w.GetIcon().IsOk());
    EXPECT_EQ(w.GetIcon().GetWidth(), 32);
    EXPECT_EQ(Count(sheet.GetBar(), 1088), 1) << "the attached example";
    EXPECT_EQ(Count(sheet.GetBar(), 1089), 1) << "the Data Pool";
    // Each database by its file, not by its driver.
    const std::string folder = folder_.string();
    EXPECT_EQ(Text(sheet.GetBar(), 1088, 0), "tarn_valley.sqlite in " + folder);
    EXPECT_EQ(Text(sheet.GetBar(), 1089, 0), "datapool.sqlite in " + folder);
    EXPECT_TRUE(sheet.GetBar().IsConnected());
    EXPECT_FALSE(sheet.GetBar().GetDlgItem(1116)->IsWindowVisible()) << "no Connect while connected";
    CWnd* add = sheet.GetActivePage();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(Count(*add, 1043), 5);
    SaveScreenshot(&w, "sheet_add_page");
    sheet.SetActivePage(1);
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    auto* edit = dynamic_cast<CEditPPg*>(Sheet(w).GetActivePage());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Count(*edit, 1082), 7) << "five completions and two intervals";
    // The Data Pool curve of the first completion.
    ASSERT_TRUE(edit->Page().left.SelectText(identifier_));
    edit->Page().OnSelchangeLeft();
    EXPECT_EQ(edit->Page().right.Size(), 1);
    SaveScreenshot(&w, "sheet_edit_page");
    Sheet(w).SetActivePage(2);
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    auto* view = dynamic_cast<CViewPPg*>(Sheet(w).GetActivePage());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Count(*view, 1082), 7);
    CString description;
    view->GetDlgItemText(1112, description);
    EXPECT_EQ(description, " ");
    EXPECT_EQ(view->GetDlgItem(1112)->GetWxWindow()->GetForegroundColour(), wxColour(0, 0, 255));
    SaveScreenshot(&w, "sheet_view_page");
    // The close box.
    w.Close();
  });
  driver.Start();
  CDatabaseLink link;
  EXPECT_EQ(DoDatabaseDlg(0, &link), IDOK);
  EXPECT_FALSE(driver.TimedOut());
}

// Presses a button of a page as a click would.
void Press(CWnd& page, int id) {
  page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->m_hWnd));
}

void Choose(CWnd& page, int id, int index) {
  static_cast<CListBox*>(page.GetDlgItem(id))->SetCurSel(index);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->m_hWnd));
}

TEST_F(SheetWindowsTest, ACurveTypedOnTheAddPageIsWrittenAndDeletedOnTheEditPage) {
  int points = 0;
  auto previous = SetCurveDataDialog([&](CCurveObj& curve) {
    points = curve.GetNumPoints();
    return 1;
  });
  ModalDriver driver;
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    CWnd& add = *Sheet(w).GetActivePage();
    Choose(add, 1043, 1);
    CString target;
    add.GetDlgItemText(1042, target);
    EXPECT_FALSE(target.IsEmpty()) << "the chosen completion is the target";
    add.SetDlgItemText(1045, "typed_curve");
    add.SetDlgItemText(1062, "6");
    add.SetDlgItemText(1061, "03/01/2021");
    add.SetDlgItemText(1164, "7.5");
    Press(add, 1052);
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    EXPECT_EQ(messages_.LastText(), "A new curve was successfully added to the Data Pool.");
    Sheet(w).SetActivePage(1);
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    CWnd& edit = *Sheet(w).GetActivePage();
    Press(edit, 1081);
    CListBox* curves = static_cast<CListBox*>(edit.GetDlgItem(1082));
    int at = -1;
    for (int i = 0; i < curves->GetCount(); ++i) {
      CString text;
      curves->GetText(i, text);
      if (text == "TYPED_CURVE") at = i;
    }
    ASSERT_GE(at, 0) << "listed in curve mode, in capitals";
    Choose(edit, 1082, at);
    Choose(edit, 1083, 0);
    EXPECT_TRUE(edit.GetDlgItem(1085)->IsWindowEnabled());
    messages_.PushAnswer(IDYES);
    Press(edit, 1085);
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    EXPECT_EQ(messages_.LastText(), "The requested curve was DELETED from the Data Pool!");
    Sheet(w).ApplicationExit();
  });
  driver.Start();
  CDatabaseLink link;
  EXPECT_EQ(DoDatabaseDlg(0, &link), IDOK);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(points, 6);
  CDBKeyIDArray holders;
  link.GetDBKeyIDsForGivenCurve(holders, "TYPED_CURVE", 2, 0);
  EXPECT_EQ(holders.GetSize(), 0);
  SetCurveDataDialog(previous);
}

TEST_F(SheetWindowsTest, AFailedConnectLeavesTheSheetDisconnectedWithConnectOfferedAgain) {
  const CString good = SQLiteConnectString((folder_ / "tarn_valley.sqlite").c_str());
  general::WriteFamilyIni(general::kOdbcSection, general::kPermanentDbConnectKey, "No Such Perm;UID=bob;");
  const std::string refused = "The Permanent Database could not be opened.";
  ModalDriver driver;
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    CConnectInfoDlgBar& bar = Sheet(w).GetBar();
    EXPECT_FALSE(bar.IsConnected());
    EXPECT_EQ(Count(bar, 1088), 0) << "no database is listed as attached";
    EXPECT_EQ(Count(bar, 1089), 0);
    EXPECT_EQ(bar.Records().GetSize(), 0);
    CString why;
    bar.GetDlgItemText(1115, why);
    EXPECT_EQ(why.str().rfind("Not connected. " + refused, 0), 0u) << why.str();
    EXPECT_TRUE(bar.GetDlgItem(1115)->IsWindowVisible());
    EXPECT_TRUE(bar.GetDlgItem(1116)->IsWindowVisible());
    EXPECT_EQ(Count(*Sheet(w).GetActivePage(), 1043), 0) << "the Add page lists nothing of a link not connected";
    SaveScreenshot(&w, "sheet_not_connected");
    // Connect again while the entry is still wrong: the same again, Connect still offered.
    messages_.Clear();
    Press(bar, 1116);
    EXPECT_FALSE(bar.IsConnected());
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.LastText().str().rfind(refused, 0), 0u);
    EXPECT_TRUE(bar.GetDlgItem(1116)->IsWindowVisible());
    // The entry mended, Connect connects the bar and the pages.
    general::WriteFamilyIni(general::kOdbcSection, general::kPermanentDbConnectKey, good);
    Press(bar, 1116);
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    CConnectInfoDlgBar& bar = Sheet(w).GetBar();
    EXPECT_TRUE(bar.IsConnected());
    EXPECT_EQ(Count(bar, 1088), 1);
    EXPECT_EQ(Count(bar, 1089), 1);
    EXPECT_FALSE(bar.GetDlgItem(1115)->IsWindowVisible());
    EXPECT_FALSE(bar.GetDlgItem(1116)->IsWindowVisible());
    EXPECT_EQ(Count(*Sheet(w).GetActivePage(), 1043), 5);
    SaveScreenshot(&w, "sheet_connected_again");
    Sheet(w).ApplicationExit();
  });
  driver.Start();
  CDatabaseLink link;
  EXPECT_EQ(DoDatabaseDlg(0, &link), IDOK);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(link.IsConnected());
}

TEST_F(SheetWindowsTest, TheSheetOpensOnTheViewPageAndOnlyTheCloseCommandCloses) {
  ModalDriver driver;
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    EXPECT_NE(dynamic_cast<CViewPPg*>(Sheet(w).GetActivePage()), nullptr);
    // SC_DEFAULT shares SC_CLOSE's bits but is no close.
    Sheet(w).SendMessage(WM_SYSCOMMAND, 0xF160);
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    EXPECT_TRUE(w.IsShown());
    Sheet(w).SendMessage(WM_SYSCOMMAND, 0xF060);
  });
  driver.Settle(10);
  driver.Start();
  CDatabaseLink link;
  EXPECT_EQ(DoDatabaseDlg(2, &link), IDOK);
}

TEST_F(SheetWindowsTest, TheQuickPlotAndTheCurveTableShow) {
  CDatabaseLink link;
  CCurveObj curve = ReadExampleCurve(link);
  ASSERT_FALSE(HasFailure());
  {
    CCurveQuickPlot plot(nullptr, &curve);
    ModalDriver driver;
    driver.Settle(5);
    driver.Then([&](wxDialog& w) {
      EXPECT_EQ(CString(plot.Graph().GetGraphTitle(0, nullptr)), identifier_ + "::X");
      SaveScreenshot(&w, "quick_plot");
      plot.EndDialog(IDCANCEL);
    });
    driver.Start();
    EXPECT_EQ(plot.DoModal(), IDCANCEL);
  }
  CZEB32CurveDescTableDlg table(&link);
  ModalDriver driver;
  driver.Settle(3);
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(table.IsDlgButtonChecked(1115), 1u);
    table.CheckDlgButton(1115, 0);
    table.CheckDlgButton(1116, 1);
    table.SendMessage(WM_COMMAND, MAKEWPARAM(1116, BN_CLICKED), reinterpret_cast<LPARAM>(table.GetDlgItem(1116)->m_hWnd));
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    auto* grid = dynamic_cast<CZebGrid*>(table.GetDlgItem(1109));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetValueRowCol(0, 2), "Database Curve Description");
    // The database curves once each, sorted, and out of the user's reach.
    ASSERT_GT(grid->GetRowCount(), 3u);
    for (ROWCOL row = 2; row <= grid->GetRowCount(); ++row) {
      EXPECT_LT(grid->GetValueRowCol(row - 1, 1).str(), grid->GetValueRowCol(row, 1).str()) << row;
    }
    EXPECT_TRUE(grid->IsReadOnlyCell(1, 1));
    EXPECT_FALSE(grid->m_bRowEdit);
    SaveScreenshot(&w, "curve_table");
    table.EndDialog(IDOK);
  });
  driver.Start();
  EXPECT_EQ(table.DoModal(), IDOK);
}

}  // namespace
