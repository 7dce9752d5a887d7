// The report window on screen: a report file with its page rules, pages broken while loading,
// finding with every combination of flags, copying, Save As, the font command, the line
// iteration, a file that cannot be opened, and loads that wait their turn.
#include <wx/filedlg.h>

#include <vector>

#include "general/report_pagination.h"
#include "general/report_view_settings.h"
#include "report_loads.h"
#include "report_window_fixture.h"
#include "rtf_report_ctrl.h"
#include "ui/clipboard.h"
#include "ui/controls.h"
#include "ui/find_dialog.h"
#include "ui/font_dialog.h"
#include "ui/menu.h"

namespace ploska::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::SaveScreenshot;

class CTestReportView : public CReportView {
 public:
  using CReportView::CalculateLinesPerPage;
  CFindReplaceDialog* FindDialog() const { return m_pFindDialog; }
  void Command(UINT id) { SendMessage(WM_COMMAND, id); }
};

// CR LF wherever the text ends a line, as the control gives its text back.
std::string WithCrLf(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

class ReportViewTest : public ReportWindowTest {
 protected:
  CTestReportView* ShowFile(const fs::path& path, BOOL autoPageBreaks, const char* title = "Report") {
    CTestReportView* view = Show(new CTestReportView);
    view->SetAutoPageBreaks(autoPageBreaks);
    EXPECT_TRUE(view->SetReportFileName(path.c_str(), title));
    Pump(100);
    return view;
  }
  fs::path Write(const char* name, const std::string& bytes) {
    WriteBytes(folder / name, bytes);
    return folder / name;
  }
};

TEST_F(ReportViewTest, AThreePageReportShowsWithARuleForEachPageBreak) {
  const fs::path report = TestData("three_pages.rpt");
  CTestReportView* view = ShowFile(report, FALSE, "Golden: Report");
  CRichEditCtrl& control = *view->GetRichEditCtrl();
  EXPECT_EQ(ControlBytes(control), ReadBytes(report));
  CString caption;
  frame->GetWindowText(caption);
  EXPECT_EQ(caption, "Golden: Report");
  std::vector<int> breaks;
  int line = 0;
  for (CString text = view->GetFirstLine(); view->GetOpStatus() != CReportView::kStatusNoMoreLines;
       text = view->GetNextLine(), ++line) {
    if (!text.IsEmpty() && text[0] == '\f') breaks.push_back(line);
  }
  ASSERT_EQ(breaks.size(), 2u);
  EXPECT_EQ(view->GetTotalLines(), line);
  Pump(200);
  EXPECT_FALSE(SaveScreenshot(frame->GetWxWindow(), "three_page_report").IsEmpty());
  // The break's line: a dotted rule through its middle and nothing else; a text line has glyphs.
  const wxImage image = ScreenImage(control);
  const CPoint rule = control.GetCharPos(control.LineIndex(breaks[0]));
  const int height = control.GetCharPos(control.LineIndex(1)).y - control.GetCharPos(0).y;
  const auto darkPixels = [&image](int y) {
    int dark = 0;
    for (int x = 0; x < image.GetWidth(); ++x) dark += image.GetRed(x, y) < 128 ? 1 : 0;
    return dark;
  };
  const int across = darkPixels(rule.y + height / 2);
  EXPECT_GT(across, image.GetWidth() / 5);
  EXPECT_LT(across, image.GetWidth() * 4 / 5);
  EXPECT_EQ(darkPixels(rule.y + 1), 0);
  int glyphs = 0;
  const CPoint text = control.GetCharPos(control.LineIndex(breaks[0] + 2));
  for (int y = text.y; y < text.y + height; ++y) glyphs += darkPixels(y);
  EXPECT_GT(glyphs, 0);
}

TEST_F(ReportViewTest, PagesAreBrokenWhileLoadingAtThePrintersRowCount) {
  const std::string file = Lines(150);
  CTestReportView* view = ShowFile(Write("plain.rpt", file), TRUE);
  // Letter, half-inch margins, 10-point Courier New: 63 rows.
  const int rows = view->CalculateLinesPerPage();
  EXPECT_EQ(rows, 63);
  CPaginationSettings settings;
  settings.linesPerPage = rows;
  settings.pageNumberLocation = kPageNumbersBottom;
  const std::string shown = ControlBytes(*view->GetRichEditCtrl());
  EXPECT_EQ(shown, WithCrLf(PaginateReport(file, settings)));
  EXPECT_NE(shown.find("line 60\r\n\r\nPage :     1\r\n\f\r\nline 61\r\n"), std::string::npos);
  EXPECT_NE(shown.find("\r\nPage :     3\r\n"), std::string::npos);
  // Page numbers at the top instead, and a reload breaks the pages again.
  view->SetPageNumberLocation(kPageNumbersTop);
  view->RenumberPages();
  EXPECT_EQ(ControlBytes(*view->GetRichEditCtrl()).rfind("\f\r\nPage : 1 \r\nline 1\r\n", 0), 0u);
}

TEST_F(ReportViewTest, FindSearchesOnFromTheSelectionWithTheFlagsTicked) {
  CTestReportView* view = ShowFile(Write("gas.rpt", "Gas cap gas\r\nGASEOUS gas_cap Gas\r\n"), FALSE, "Gas test");
  CRichEditCtrl& control = *view->GetRichEditCtrl();
  view->Command(CReportView::kCmdFind);
  CFindReplaceDialog* dialog = view->FindDialog();
  ASSERT_NE(dialog, nullptr);
  CString caption;
  dialog->GetWindowText(caption);
  EXPECT_EQ(caption, "Find -- Gas test");
  EXPECT_FALSE(dialog->GetDlgItem(1057)->IsWindowVisible());
  // A second Find while the dialog is open makes no other.
  view->Command(CReportView::kCmdFind);
  EXPECT_EQ(view->FindDialog(), dialog);
  struct Case {
    UINT wholeWord;
    UINT matchCase;
    long found;  // -1: not found
  };
  const Case cases[] = {
      {BST_UNCHECKED, BST_UNCHECKED, 12},  // GASEOUS
      {BST_CHECKED, BST_UNCHECKED, 28},    // Gas
      {BST_UNCHECKED, BST_CHECKED, 20},    // gas_cap
      {BST_CHECKED, BST_CHECKED, -1},      // both: no lower-case whole word after the first line
  };
  dialog->SetDlgItemText(1152, "gas");
  for (const Case& c : cases) {
    sink.Clear();
    control.SetSel(9, 9);
    dialog->CheckDlgButton(1040, c.wholeWord);
    dialog->CheckDlgButton(1041, c.matchCase);
    Click(dialog->GetDlgItem(IDOK));
    long start = 0, end = 0;
    control.GetSel(start, end);
    if (c.found < 0) {
      EXPECT_EQ(start, 9);
      ASSERT_EQ(sink.Messages().size(), 1u);
      EXPECT_EQ(sink.LastText(), "Text search complete.");
    } else {
      EXPECT_EQ(start, c.found) << "word " << c.wholeWord << " case " << c.matchCase;
      EXPECT_EQ(end, c.found + 3);
      EXPECT_TRUE(sink.Messages().empty());
    }
  }
  // Both flags ticked, from the start: the whole lower-case word.
  control.SetSel(0, 0);
  Click(dialog->GetDlgItem(IDOK));
  long start = 0, end = 0;
  control.GetSel(start, end);
  EXPECT_EQ(start, 8);
  EXPECT_EQ(GetProfileString(kReportViewSection, "ReportFindText"), "gas");
  // Closed and opened again: the last text and flags.
  Click(dialog->GetDlgItem(IDCANCEL));
  Pump();
  EXPECT_EQ(view->FindDialog(), nullptr);
  view->Command(CReportView::kCmdFind);
  ASSERT_NE(view->FindDialog(), nullptr);
  CString proposed;
  view->FindDialog()->GetDlgItemText(1152, proposed);
  EXPECT_EQ(proposed, "gas");
  EXPECT_EQ(view->FindDialog()->IsDlgButtonChecked(1040), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(view->FindDialog()->IsDlgButtonChecked(1041), static_cast<UINT>(BST_CHECKED));
}

TEST_F(ReportViewTest, CopyAndCopyWithTabsPutTheSelectionOnTheClipboard) {
  CTestReportView* view = ShowFile(Write("table.rpt", "Total   12.50    -3.25\r\ntwo  words\r\n"), FALSE);
  CRichEditCtrl& control = *view->GetRichEditCtrl();
  control.SetSel(0, -1);
  view->Command(CReportView::kCmdCopy);
  EXPECT_EQ(GetClipboardText(), "Total   12.50    -3.25\r\ntwo  words\r\n");
  view->Command(CReportView::kCmdCopyWithTabs);
  EXPECT_EQ(GetClipboardText(), "Total\t12.50\t-3.25\r\ntwo  words\r\n");
  control.SetSel(8, 22);
  view->Command(CReportView::kCmdCopyWithTabs);
  EXPECT_EQ(GetClipboardText(), "12.50\t-3.25");
}

TEST_F(ReportViewTest, TheContextMenuGreysItsCopiesWithoutASelection) {
  // The window's own commands agree, for its menus and tool bar.
  CTestReportView* view = ShowFile(Write("menu.rpt", Lines(3)), FALSE);
  CMenu updated;
  CRTFReportCtrl::BuildContextMenu(updated, TRUE);
  AfxUpdateMenuCommands(&updated, view, TRUE);
  EXPECT_TRUE(updated.GetMenuState(CReportView::kCmdCopy, MF_BYCOMMAND) & MF_GRAYED);
  view->GetRichEditCtrl()->SetSel(0, 4);
  AfxUpdateMenuCommands(&updated, view, TRUE);
  EXPECT_FALSE(updated.GetMenuState(CReportView::kCmdCopyWithTabs, MF_BYCOMMAND) & MF_GRAYED);
  for (BOOL selected : {FALSE, TRUE}) {
    CMenu menu;
    CRTFReportCtrl::BuildContextMenu(menu, selected);
    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    CString text;
    menu.GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Copy w/&Tabs");
    for (UINT id : {CReportView::kCmdCopy, CReportView::kCmdCopyWithTabs}) {
      EXPECT_EQ((menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0, !selected) << id;
    }
  }
}

// Runs Save As, choosing `path` in the desktop's file dialog.
void SaveAs(CTestReportView& view, const fs::path& path) {
  ModalDriver driver;
  driver.Then([&](wxDialog& window) { dynamic_cast<wxFileDialog&>(window).SetPath(path.string()); });
  driver.Settle(10);
  driver.Then([&](wxDialog& window) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(ok);
  });
  driver.Start();
  view.Command(CReportView::kCmdSaveAs);
  EXPECT_FALSE(driver.TimedOut());
}

TEST_F(ReportViewTest, SaveAsWritesTheReportsBytes) {
  const fs::path report = TestData("three_pages.rpt");
  CTestReportView* view = ShowFile(report, FALSE);
  view->SetSaveAsReportPath(folder.c_str());
  SaveAs(*view, folder / "copy");
  EXPECT_EQ(ReadBytes(folder / "copy.RPT"), ReadBytes(report));
  EXPECT_EQ(view->GetOpStatus(), CReportView::kStatusDone);
  ASSERT_FALSE(sink.Messages().empty());
  EXPECT_EQ(sink.LastText(), "Report File Saved.");
  EXPECT_EQ(sink.Beeps().size(), 1u);
  // Save writes an existing file only.
  EXPECT_TRUE(view->Save((folder / "copy.RPT").c_str()));
  EXPECT_FALSE(view->Save((folder / "other.RPT").c_str()));
  EXPECT_FALSE(fs::exists(folder / "other.RPT"));
}

TEST_F(ReportViewTest, SaveAsOntoWhatCannotBeAFileSaysWhy) {
  CTestReportView* view = ShowFile(TestData("three_pages.rpt"), FALSE);
  fs::create_directory(folder / "taken.rpt");
  SaveAs(*view, folder / "taken.rpt");
  EXPECT_EQ(view->GetOpStatus(), CReportView::kStatusSaveAsFailed);
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].caption, "Report File Open Error");
  EXPECT_EQ(sink.Messages()[0].text, "Is a directory");
  EXPECT_EQ(sink.Messages()[0].type, MB_ICONINFORMATION);
}

TEST_F(ReportViewTest, TheFontCommandAppliesAndKeepsTheChosenFont) {
  CTestReportView* view = ShowFile(Write("font.rpt", Lines(3)), FALSE);
  ModalDriver driver;
  driver.Then([&](wxDialog& window) {
    CWnd* dialog = CWnd::FromWxWindow(&window);
    static_cast<CComboBox*>(dialog->GetDlgItem(1138))->SelectString(-1, "12");
    static_cast<CComboBox*>(dialog->GetDlgItem(1139))->SelectString(-1, "Red");
    Click(dialog->GetDlgItem(IDOK));
  });
  driver.Start();
  view->Command(CReportView::kCmdFont);
  EXPECT_FALSE(driver.TimedOut());
  CHARFORMAT format{};
  view->GetRichEditCtrl()->GetDefaultCharFormat(format);
  EXPECT_EQ(format.yHeight, 240);
  EXPECT_EQ(format.crTextColor, RGB(255, 0, 0));
  EXPECT_EQ(GetProfileInt(kReportViewSection, "ScreenFontPointSize", 0), 12u);
  EXPECT_EQ(GetProfileInt(kReportViewSection, "PrinterFontPointSize", 0), 12u);
  EXPECT_EQ(GetProfileString(kReportViewSection, "ColorRef"), "255");
  EXPECT_EQ(GetProfileString(kReportViewSection, "FaceName"), "Courier New");
  EXPECT_EQ(ControlBytes(*view->GetRichEditCtrl()), Lines(3));
  // A larger printer font leaves fewer rows on a page.
  EXPECT_LT(view->CalculateLinesPerPage(), 63);
}

TEST_F(ReportViewTest, AFileThatCannotBeOpenedIsReportedAndTheTextStays) {
  CTestReportView* view = ShowFile(Write("first.rpt", Lines(2)), FALSE);
  EXPECT_FALSE(view->SetReportFileName((folder / "missing.rpt").c_str(), "Missing"));
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].caption, "Report File Open Error");
  EXPECT_EQ(sink.Messages()[0].text, "No such file or directory");
  EXPECT_EQ(ControlBytes(*view->GetRichEditCtrl()), Lines(2));
  EXPECT_TRUE(view->IsLoaded());
  // Open by itself says so in its status.
  EXPECT_FALSE(view->Open((folder / "missing.rpt").c_str(), 0, FALSE));
  EXPECT_EQ(view->GetOpStatus(), CReportView::kStatusOpenFailed);
}

TEST_F(ReportViewTest, TheLinesComeOneByOneAndThenTheEnd) {
  CTestReportView* view = ShowFile(Write("lines.rpt", "first\r\nsecond\r\n" + std::string(600, 'x')), FALSE);
  EXPECT_EQ(view->GetFirstLine(), "first");
  EXPECT_EQ(view->ListPosition(), 0);
  EXPECT_EQ(view->GetNextLine(), "second");
  EXPECT_EQ(view->ListPosition(), 6);
  EXPECT_EQ(view->GetNextLine(), CString(std::string(500, 'x')));
  EXPECT_EQ(view->GetOpStatus(), CReportView::kStatusDone);
  EXPECT_EQ(view->GetNextLine(), "");
  EXPECT_EQ(view->GetOpStatus(), CReportView::kStatusNoMoreLines);
}

TEST_F(ReportViewTest, ALoadAskedForWhileAnotherRunsWaitsItsTurnAndThenShows) {
  CTestReportView* first = Show(new CTestReportView);
  first->SetAutoPageBreaks(FALSE);
  CReportLoads& loads = CReportLoads::Instance();
  ASSERT_TRUE(loads.TryBegin(first));  // as if the first one were loading
  const fs::path file = Write("queued.rpt", Lines(4));
  EXPECT_TRUE(first->SetReportFileName(file.c_str(), "Queued"));
  EXPECT_TRUE(loads.IsWaiting(first));
  EXPECT_FALSE(first->IsLoaded());
  loads.End();
  EXPECT_FALSE(loads.IsWaiting(first));
  EXPECT_EQ(ControlBytes(*first->GetRichEditCtrl()), Lines(4));
  // A view that goes while it waits leaves the line.
  ASSERT_TRUE(loads.TryBegin(first));
  first->SetReportFileName(file.c_str(), "Queued");
  frame->DestroyWindow();
  frame = nullptr;
  Pump();
  EXPECT_FALSE(loads.IsWaiting(first));
  loads.End();
}

}  // namespace
}  // namespace ploska::test
