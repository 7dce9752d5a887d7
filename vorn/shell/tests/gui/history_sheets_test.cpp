// The history sheets in the running program: a long production history pasted from the
// clipboard, applied, saved and reopened the same; the pressure sheet's refusal; both opened
// from their outline items and menu commands.
#include <gtest/gtest.h>
#include <wx/settings.h>

#include <filesystem>

#include "data_sheet_fixture.h"
#include "dates/date.h"
#include "model/case/vorn_case.h"
#include "program_fixture.h"
#include "shell/sheets/pressure_history_page.h"
#include "shell/sheets/production_history_pages.h"
#include "shell/app/shell_ids.h"
#include "ui/propsheet.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

template <class Grid>
Grid* GridOf(wxDialog& dialog, int id) {
  CWnd* sheet = CWnd::FromWxWindow(&dialog);
  return sheet ? dynamic_cast<Grid*>(sheet->GetDescendantWindow(id)) : nullptr;
}

constexpr int kRows = 5000;

// Row i (from 1) of the pasted history: a month apart, cumulatives with more digits than "%g".
double GpOf(int i) { return i * 1.234567891 + 1.0 / 3.0; }
double WpOf(int i) { return i * 0.0123456789; }

class HistorySheetsTest : public ProgramTest {
 protected:
  // Opens the pressure sheet from its menu command with the driver's steps; whether they ran
  // to their end.
  bool RunPressureSheet(ModalDriver& sheet) {
    sheet.Start();
    Command(ID_EDIT_PRESSURE_HISTORY);
    Pump(100);
    return sheet.Finished();
  }
  CString PastedText(double startJulian) const {
    CString text;
    for (int i = 1; i <= kRows; ++i) {
      CString date;
      CDate(startJulian + 30.0 * i).FmtMMsDDsYYYY(date);
      CString line;
      line.Format("%s\t%.17g\t%.17g\t0\t0\r\n", date.GetString(), GpOf(i), WpOf(i));
      text += line;
    }
    return text;
  }
};

TEST_F(HistorySheetsTest, AProductionHistoryPastedFromTheClipboardIsAppliedSavedAndReopenedTheSame) {
  ASSERT_TRUE(Start({Example("dry_gas_volumetric.vrn")}));
  ASSERT_NE(Project(), nullptr);
  CVornCase& vornCase = *Project()->GetCase(0);
  const double start = Project()->GetStartDate()->JulianValue();
  const CString text = PastedText(start);
  CString title;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    title = dialog.GetTitle().utf8_str().data();
    // The menu opens the options; the table is the second page.
    SheetOf(dialog)->SetActivePage(1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    auto* grid = GridOf<CProductionGrid>(dialog, CProductionHistoryPage::kGridId);
    if (!grid) return false;
    grid->SetRowCount(2);
    grid->GetClipboard().SetText(text);
    grid->SetCurrentCell(2, 1);
    grid->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_ZEBGRID_EDIT_PASTE), 0), 0);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    SaveScreenshot(&dialog, "production_history_pasted");
    Press(dialog, IDOK);
    return true;
  }));
  sheet.Start();
  Command(ID_EDIT_PRODUCTION_HISTORY);
  Pump(100);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(title, "Production History - " + CString(vornCase.GetName()));
  EXPECT_TRUE(Project()->IsModified());
  ASSERT_EQ(vornCase.GetProductionArray().GetCount(), kRows + 1) << messages_.LastText().GetString();

  const std::filesystem::path path = settings_ / "pasted.vrn";
  ASSERT_TRUE(Project()->OnSaveDocument(path.c_str()));
  ASSERT_TRUE(Project()->OnOpenDocument(path.c_str()));
  const CProductionArray& reopened = Project()->GetCase(0)->GetProductionArray();
  ASSERT_EQ(reopened.GetCount(), kRows + 1);
  for (int i = 1; i <= kRows; ++i) {
    const CProduction& record = *reopened.GetAt(i);
    ASSERT_EQ(record.GetTime(), 30.0 * i) << i;
    ASSERT_EQ(record.GetGp(), GpOf(i)) << i;
    ASSERT_EQ(record.GetWp(), WpOf(i)) << i;
  }

  // The sheet shows the reopened history again, the start row first.
  ROWCOL rows = 0;
  ModalDriver again;
  again.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    SheetOf(dialog)->SetActivePage(1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    auto* grid = GridOf<CProductionGrid>(dialog, CProductionHistoryPage::kGridId);
    if (!grid) return false;
    rows = grid->GetRowCount();
    Press(dialog, IDCANCEL);
    return true;
  }));
  again.Start();
  Command(ID_EDIT_PRODUCTION_HISTORY);
  ASSERT_TRUE(again.Finished());
  EXPECT_EQ(rows, static_cast<ROWCOL>(kRows + 1));
}

TEST_F(HistorySheetsTest, ThePressureSheetRefusesEqualPressuresAndCommitsAChangedOne) {
  ASSERT_TRUE(Start({Example("dry_gas_volumetric.vrn")}));
  CVornCase& vornCase = *Project()->GetCase(0);
  const double firstBefore = vornCase.GetPressureArray().GetAt(1)->GetPressure();
  bool openAfterRefusal = false;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    auto* grid = GridOf<CPressureGrid>(dialog, CPressureHistoryPage::kGridId);
    if (!grid) return false;
    // Every survey at the initial pressure.
    const CString initial = grid->GetValueRowCol(1, 2);
    for (ROWCOL r = 2; r <= grid->GetRowCount(); ++r) grid->GetColAttrib(2)->SetContents(int(r), initial);
    Press(dialog, IDOK);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    openAfterRefusal = dialog.IsShown();
    auto* grid = GridOf<CPressureGrid>(dialog, CPressureHistoryPage::kGridId);
    grid->GetColAttrib(2)->SetContents(2, "1234.5");
    SaveScreenshot(&dialog, "pressure_history");
    Press(dialog, IDOK);
    return true;
  }));
  ASSERT_TRUE(RunPressureSheet(sheet));
  EXPECT_TRUE(openAfterRefusal);
  ASSERT_GE(messages_.Messages().size(), 1u);
  EXPECT_NE(messages_.Messages()[0].text.Find("All pressure data is the same."), -1);
  EXPECT_NE(firstBefore, 1234.5);
  EXPECT_EQ(vornCase.GetPressureArray().GetAt(1)->GetPressure(), 1234.5);
  EXPECT_TRUE(Project()->IsModified());
}

// The surveys show to the column's two decimals, in columns that fit the grid, and a sheet
// closed with OK on them keeps every digit the sample's pressures carry.
TEST_F(HistorySheetsTest, ThePressureGridShowsTheColumnsDigitsWithinItsWidthAndKeepsEveryDigit) {
  ASSERT_TRUE(Start({Example("dry_gas_volumetric.vrn")}));
  CVornCase& vornCase = *Project()->GetCase(0);
  std::vector<double> before;
  for (int i = 0; i < vornCase.GetPressureArray().GetCount(); ++i)
    before.push_back(vornCase.GetPressureArray().GetAt(i)->GetPressure());
  CString initial;
  CString second;
  int columnsWidth = 0;
  int clientWidth = 0;
  ModalDriver sheet;
  sheet.Settle(10).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    auto* grid = GridOf<CPressureGrid>(dialog, CPressureHistoryPage::kGridId);
    if (!grid) return false;
    initial = grid->GetValueRowCol(1, 2);
    second = grid->GetValueRowCol(2, 2);
    for (ROWCOL c = 0; c <= grid->GetColCount(); ++c) columnsWidth += grid->GetColWidth(c);
    // The grid's own scroll bar lies inside its client width.
    CRect client;
    grid->GetClientRect(&client);
    clientWidth = client.Width() - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid->GetWxWindow());
    SaveScreenshot(&dialog, "pressure_history_digits");
    Press(dialog, IDOK);
    return true;
  }));
  ASSERT_TRUE(RunPressureSheet(sheet));
  EXPECT_EQ(initial, "4200.00");
  CString expected;
  expected.Format("%.2f", before[1]);
  EXPECT_EQ(second, expected);
  EXPECT_GT(columnsWidth, 0);
  EXPECT_LE(columnsWidth, clientWidth) << "a column runs past the grid's edge";
  ASSERT_EQ(vornCase.GetPressureArray().GetCount(), static_cast<int>(before.size()));
  for (int i = 0; i < vornCase.GetPressureArray().GetCount(); ++i)
    EXPECT_EQ(vornCase.GetPressureArray().GetAt(i)->GetPressure(), before[i]) << i;
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText().GetString();
}

}  // namespace
}  // namespace vorn::shell::test
