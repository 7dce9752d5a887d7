// Printing report windows to PDF files read back with poppler's tools: one sheet for every page
// that a form feed ends, a long stretch without one continued on the next sheets, long lines on
// one line of print; the page setup's paper and margins, the printer's unprintable edges, and
// Print Setup writing a banded report again for the new paper.
#include <algorithm>
#include <cmath>
#include <map>

#include "general/report_view_settings.h"
#include "pdf_probe.h"
#include "report_window_fixture.h"
#include "ui/controls.h"
#include "ui/print.h"

namespace ploska::test {
namespace {

using vorn::ui::test::FindWord;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::PdfWord;
using vorn::ui::test::ReadPdfInfo;
using vorn::ui::test::ReadPdfWords;

CPrinterPage LetterPage() {
  CPrinterPage page;
  page.dpi = 600;
  page.marginLeftInches = page.marginTopInches = page.marginRightInches = page.marginBottomInches = 0.25;
  return page;
}

class CTestReportView : public CReportView {
 public:
  void Command(UINT id) { SendMessage(WM_COMMAND, id); }
};

std::string Lines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "line" + std::to_string(i) + "\r\n";
  return text;
}

class ReportPrintTest : public ReportWindowTest {
 protected:
  std::string pdf() const { return (folder / "report.pdf").string(); }

  // Prints the view to the PDF file on Letter; the pages printed.
  template <class View>
  int Print(View& view) {
    CPrintToFile file(pdf().c_str(), LetterPage());
    view.Command(CReportView::kCmdPrint);
    EXPECT_EQ(file.Jobs(), 1);
    return file.LastJobPages();
  }

  CTestReportView* ShowFile(const std::string& bytes, BOOL autoPageBreaks) {
    WriteBytes(folder / "plain.rpt", bytes);
    CTestReportView* view = Show(new CTestReportView);
    view->SetAutoPageBreaks(autoPageBreaks);
    view->SetPageNumberLocation(kPageNumbersNone);
    view->SetReportFileName((folder / "plain.rpt").c_str(), "Plain");
    return view;
  }
};

TEST_F(ReportPrintTest, ABandedReportPrintsOneSheetForEachOfItsPages) {
  CTableReportView* view = Show(new CTableReportView(150));
  const std::string text = ReadBytes(view->GetTemporaryFileName().str());
  const auto pages = std::count(text.begin(), text.end(), '\f') + 1;
  ASSERT_EQ(pages, 3);
  EXPECT_EQ(Print(*view), 3);
  EXPECT_EQ(ReadPdfInfo(pdf()).pages, 3);
  EXPECT_DOUBLE_EQ(ReadPdfInfo(pdf()).widthPoints, 612);
  // Each sheet starts with its page header and holds its own rows.
  for (int page = 1; page <= 3; ++page) {
    const std::vector<PdfWord> words = ReadPdfWords(pdf(), page);
    ASSERT_NE(FindWord(words, std::to_string(page)), nullptr) << page;
    EXPECT_NE(FindWord(words, "Vorn"), nullptr);
  }
  // The second sheet stays for a person to look at.
  fs::create_directories(VORN_UI_ARTIFACTS);
  EXPECT_TRUE(vorn::ui::test::PdfPicture(pdf(), 2, 72).SaveAsPng(std::string(VORN_UI_ARTIFACTS) + "/printed_page_2.png"));
  EXPECT_NE(FindWord(ReadPdfWords(pdf(), 1), "v1"), nullptr);
  EXPECT_NE(FindWord(ReadPdfWords(pdf(), 2), "(continued)"), nullptr);
  EXPECT_NE(FindWord(ReadPdfWords(pdf(), 3), "v150"), nullptr);
  EXPECT_EQ(FindWord(ReadPdfWords(pdf(), 1), "v150"), nullptr);
  // The rows start a half-inch margin below the paper's top edge.
  const std::vector<PdfWord> first = ReadPdfWords(pdf(), 1);
  const PdfWord* date = FindWord(first, "Vorn");
  ASSERT_NE(date, nullptr);
  EXPECT_GT(date->yMin, 36);
  EXPECT_LT(date->yMin, 36 + 30);
}

TEST_F(ReportPrintTest, AFormFeedEndsTheSheetEvenWhenMoreLinesWouldFit) {
  std::string file;
  for (int page = 0; page < 4; ++page) file += Lines(page * 10 + 1, page * 10 + 10) + (page < 3 ? "\f\r\n" : "");
  CTestReportView* view = ShowFile(file, TRUE);
  EXPECT_EQ(Print(*view), 4);
  EXPECT_EQ(ReadPdfInfo(pdf()).pages, 4);
  for (int page = 1; page <= 4; ++page) {
    const std::vector<PdfWord> words = ReadPdfWords(pdf(), page);
    EXPECT_NE(FindWord(words, "line" + std::to_string(page * 10 - 9)), nullptr) << page;
    EXPECT_NE(FindWord(words, "line" + std::to_string(page * 10)), nullptr) << page;
    EXPECT_EQ(words.size(), 10u) << page;
  }
}

TEST_F(ReportPrintTest, ALongStretchWithoutFormFeedsGoesOnOnTheNextSheets) {
  CTestReportView* view = ShowFile(Lines(1, 150), FALSE);
  // 63 rows fit between half-inch margins on Letter: 63, 63 and 24.
  EXPECT_EQ(Print(*view), 3);
  ASSERT_EQ(ReadPdfInfo(pdf()).pages, 3);
  EXPECT_EQ(ReadPdfWords(pdf(), 1).size(), 63u);
  EXPECT_NE(FindWord(ReadPdfWords(pdf(), 2), "line64"), nullptr);
  EXPECT_EQ(ReadPdfWords(pdf(), 3).size(), 24u);
}

TEST_F(ReportPrintTest, ALongLineStaysOneLineOfPrint) {
  CTableReportView* view = Show(new CTableReportView(20, 10));
  EXPECT_EQ(Print(*view), 1);
  const std::vector<PdfWord> words = ReadPdfWords(pdf(), 1);
  std::map<int, double> rowTops;
  for (int row = 8; row <= 12; ++row) {
    const PdfWord* word = FindWord(words, row == 10 ? "10" : "v" + std::to_string(row));
    ASSERT_NE(word, nullptr) << row;
    rowTops[row] = word->yMin;
  }
  const double step = rowTops[9] - rowTops[8];
  EXPECT_GT(step, 5);
  for (int row = 9; row <= 12; ++row) EXPECT_NEAR(rowTops[row] - rowTops[row - 1], step, 0.5) << row;
  // The line is cut at the paper's edge: nothing of it on a second line.
  EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text.find('w') == 0; }), 1);
}

TEST_F(ReportPrintTest, ThePaperGoesToThePrinterAndTheMarginsClearItsEdges) {
  CTestReportView* view = Show(new CTestReportView);
  view->SetPaperSize(CPoint(11692, 8267));
  view->OnPrinterChanged(LetterPage(), false);
  EXPECT_EQ(view->GetDevicePaper(), (CDevicePaper{kLandscape, 9, 2969, 2099}));
  EXPECT_NEAR(view->GetPrinter().paperWidthInches, 2969 / 254.0, 1e-9);
  // A quarter inch the printer cannot reach: half-inch margins stay, a tenth of an inch grows to it.
  view->SetMargins(CRect(720, 144, 720, 144));
  view->OnPrinterChanged(LetterPage(), true);
  EXPECT_EQ(view->GetMargins(), CRect(720, 360, 720, 360));
}

TEST_F(ReportPrintTest, PageSetupTakesPaperAndMarginsAndKeepsThemForTheKindOfWindow) {
  CTableReportView* view = Show(new CTableReportView(150));
  const int portraitRows = view->GetRowsPerPage();
  ModalDriver driver;
  driver.Then([&](wxDialog& window) {
    CWnd* dialog = CWnd::FromWxWindow(&window);
    CString left;
    dialog->GetDlgItemText(1155, left);
    EXPECT_EQ(left, "0.50");
    dialog->CheckRadioButton(1056, 1057, 1057);
    dialog->SetDlgItemText(1155, "1.00");
    dialog->SetDlgItemText(1156, "0.75");
    Click(dialog->GetDlgItem(IDOK));
  });
  driver.Start();
  view->Command(CReportView::kCmdPageSetup);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(view->GetPaperSize(), CSize(11000, 8500));
  EXPECT_EQ(view->GetMargins(), CRect(1440, 1080, 720, 720));
  EXPECT_EQ(view->GetDevicePaper().orientation, kLandscape);
  // The report was written again for the shorter page.
  EXPECT_LT(view->GetRowsPerPage(), portraitRows);
  CSize kept;
  CRect keptMargins;
  ASSERT_TRUE(ReportPageSetupFromProfile(view->GetRuntimeClass()->m_lpszClassName, kept, keptMargins));
  EXPECT_EQ(kept, CSize(11000, 8500));
  EXPECT_EQ(keptMargins, CRect(1440, 1080, 720, 720));
}

TEST_F(ReportPrintTest, PrintSetupWritesTheReportAgainForTheNewPaper) {
  CTableReportView* view = Show(new CTableReportView(150));
  const int letterRows = view->GetRowsPerPage();
  ModalDriver driver;
  driver.Then([&](wxDialog& window) {
    CWnd* dialog = CWnd::FromWxWindow(&window);
    EXPECT_FALSE(dialog->GetDlgItem(1155)->IsWindowEnabled());
    auto* papers = static_cast<CComboBox*>(dialog->GetDlgItem(1137));
    papers->SelectString(-1, "A4");
    Click(dialog->GetDlgItem(IDOK));
  });
  driver.Start();
  view->Command(CReportView::kCmdPrintSetup);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(view->GetPaperSize(), CSize(8267, 11692));
  EXPECT_GT(view->GetRowsPerPage(), letterRows);
  EXPECT_NEAR(AfxGetPrinterPage().paperHeightInches, 11.692, 1e-9);
  AfxSetPrinterPage(LetterPage());
}

// A report written again for new paper or margins keeps the title its window was given.
TEST_F(ReportPrintTest, ThePageAndPrintSetupsKeepTheWindowsTitle) {
  CTableReportView* view = Show(new CTableReportView(150));
  frame->SetWindowText("Pressure Report - Base Case");
  for (const UINT command : {CReportView::kCmdPrintSetup, CReportView::kCmdPageSetup}) {
    ModalDriver driver;
    driver.Then([&](wxDialog& window) {
      CWnd* dialog = CWnd::FromWxWindow(&window);
      static_cast<CComboBox*>(dialog->GetDlgItem(1137))->SelectString(-1, "A4");
      Click(dialog->GetDlgItem(IDOK));
    });
    driver.Start();
    view->Command(command);
    EXPECT_FALSE(driver.TimedOut());
    Pump(100);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "Pressure Report - Base Case") << command;
  }
  AfxSetPrinterPage(LetterPage());
}

}  // namespace
}  // namespace ploska::test
