// Printing plots in the running program: File > Print prints the active plot window to paper
// (here a PDF file, through the same job as a printer), Print Preview opens the layout preview
// and closes again, and the Preview Options of the preview put two plot windows on one page
// with a header. The pages are read back with poppler's tools; pictures of them go to
// <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "pdf_probe.h"
#include "plot_program_fixture.h"
#include "printview/print_preview_view.h"
#include "shell/app/shell_ids.h"
#include "ui/print.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::Pump;

class PlotPrintingTest : public PlotProgramTest {
 protected:
  static std::string PdfPath(const char* name) {
    const std::filesystem::path pdf = std::filesystem::path(VORN_UI_ARTIFACTS) / name;
    std::filesystem::create_directories(pdf.parent_path());
    std::filesystem::remove(pdf);
    return pdf.string();
  }
  // Looks at the page: a picture of it beside the PDF.
  static void SavePagePicture(const std::string& pdf) {
    vorn::ui::test::PdfPicture page(pdf, 1, 50);
    ASSERT_TRUE(page.Loaded());
    page.SaveAsPng(pdf.substr(0, pdf.size() - 4) + ".png");
  }
  static std::string PageText(const std::string& pdf) {
    std::string text;
    for (const auto& word : vorn::ui::test::ReadPdfWords(pdf, 1)) text += word.text + " ";
    return text;
  }
  // The words of a plot's title line, as they appear in the page text.
  static std::string TitleWords(CPlotView& view, int line) {
    std::istringstream in(static_cast<const char*>(view.GetGraph().GetGraphTitle(line, nullptr)));
    std::string word, words;
    while (in >> word) words += word + " ";
    return words;
  }
  CPlotView* OpenPlot(int branch, int kind) {
    RunItem(branch);
    const auto views = PlotViews(kind);
    return views.size() == 1 ? views[0] : nullptr;
  }
};

TEST_F(PlotPrintingTest, ThePrintCommandPrintsTheActivePlotOnOnePageWithItsTitle) {
  OpenExample("dry_gas_volumetric.vrn");
  CPlotView* view = OpenPlot(15, 15);
  ASSERT_NE(view, nullptr);
  Pump(200);
  EXPECT_EQ(Enabled(ID_FILE_PRINT), TRUE);
  EXPECT_EQ(Enabled(ID_FILE_PRINT_PREVIEW), TRUE);
  const std::string pdf = PdfPath("plot_print_command.pdf");
  {
    CPrintToFile file(pdf.c_str());
    Command(ID_FILE_PRINT);
    EXPECT_EQ(file.Jobs(), 1);
    EXPECT_EQ(file.LastJobPages(), 1);
    EXPECT_EQ(file.LastJobTitle(), TitleOf(view->GetParentFrame()));
  }
  EXPECT_EQ(vorn::ui::test::ReadPdfInfo(pdf).pages, 1);
  const std::string text = PageText(pdf);
  EXPECT_NE(text.find(TitleWords(*view, 1)), std::string::npos) << text;
  EXPECT_NE(text.find(TitleWords(*view, 0)), std::string::npos) << text;
  SavePagePicture(pdf);
  // The window is itself again after the page.
  CRect client;
  view->GetClientRect(&client);
  EXPECT_EQ(view->GetGraph().GetHitRegion(client.CenterPoint()), REGION_PLOT);
  EXPECT_FALSE(Project()->IsModified());
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
}

// File > Print Setup works over a plot as over the outline: its paper, turned across, is the one
// every later job starts on; Cancel leaves the paper as it was.
TEST_F(PlotPrintingTest, PrintSetupTurnsThePaperTheNextJobsStartOn) {
  OpenExample("dry_gas_volumetric.vrn");
  Pump(100);
  EXPECT_EQ(Enabled(ID_FILE_PRINT_SETUP), TRUE);
  ASSERT_NE(OpenPlot(15, 15), nullptr);
  Pump(200);
  EXPECT_EQ(Enabled(ID_FILE_PRINT_SETUP), TRUE);
  const CPrinterPage before = AfxGetPrinterPage();
  ASSERT_LT(before.paperWidthInches, before.paperHeightInches);
  const auto answer = [this](UINT button, bool across) {
    vorn::ui::test::ModalDriver driver;
    driver.Then([&](wxDialog& window) {
      auto* dialog = dynamic_cast<CDialog*>(CWnd::FromWxWindow(&window));
      ASSERT_NE(dialog, nullptr);
      if (across) dialog->CheckRadioButton(1056, 1057, 1057);
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    });
    driver.Start();
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(driver.Finished());
  };
  answer(IDCANCEL, true);
  EXPECT_EQ(AfxGetPrinterPage().paperWidthInches, before.paperWidthInches);
  answer(IDOK, true);
  EXPECT_DOUBLE_EQ(AfxGetPrinterPage().paperWidthInches, before.paperHeightInches);
  EXPECT_DOUBLE_EQ(AfxGetPrinterPage().paperHeightInches, before.paperWidthInches);
  AfxSetPrinterPage(before);
  EXPECT_FALSE(Project()->IsModified());
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
}

TEST_F(PlotPrintingTest, PrintPreviewShowsThePlotsPageAndCloses) {
  OpenExample("dry_gas_volumetric.vrn");
  CPlotView* view = OpenPlot(15, 15);
  ASSERT_NE(view, nullptr);
  Command(ID_FILE_PRINT_PREVIEW);
  CPrintPreviewFrame* preview = CPrintPreviewFrame::Current();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetPrintView(), view);
  EXPECT_EQ(preview->Preview().GetPrintView(), view);
  EXPECT_EQ(preview->Preview().GetPageCount(), 1u);
  EXPECT_TRUE(preview->IsWindowVisible());
  Pump(200);
  // One page: no other page to go to either way.
  for (const UINT page : {ID_PREVIEW_PREV, ID_PREVIEW_NEXT}) {
    ASSERT_NE(preview->GetDlgItem(page), nullptr);
    EXPECT_FALSE(preview->GetDlgItem(page)->IsWindowEnabled()) << page;
  }
  EXPECT_TRUE(preview->GetDlgItem(ID_PREVIEW_PRINT)->IsWindowEnabled());
  vorn::ui::test::SaveScreenshot(preview->GetWxWindow(), "plot_print_preview");
  preview->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_CLOSE, BN_CLICKED), 0);
  Pump(100);
  EXPECT_EQ(CPrintPreviewFrame::Current(), nullptr);
  // The plot still prints after its preview closed.
  const std::string pdf = PdfPath("plot_after_preview.pdf");
  CPrintToFile file(pdf.c_str());
  Command(ID_FILE_PRINT);
  EXPECT_EQ(file.LastJobPages(), 1);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
}

TEST_F(PlotPrintingTest, PreviewOptionsPutTwoPlotsOnOnePageUnderAHeader) {
  OpenExample("dry_gas_volumetric.vrn");
  CPlotView* first = OpenPlot(15, 15);
  CPlotView* second = OpenPlot(16, 16);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Command(ID_FILE_PRINT_PREVIEW);
  CPrintPreviewFrame* preview = CPrintPreviewFrame::Current();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetPrintView(), second);

  std::vector<CString> listed;
  vorn::ui::test::ModalDriver driver;
  driver.Then([&](wxDialog& window) {
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromWxWindow(&window));
    ASSERT_NE(dialog, nullptr);
    auto* list = static_cast<CListBox*>(dialog->GetDlgItem(1016));
    for (int i = 0; i < list->GetCount(); ++i) {
      CString text;
      list->GetText(i, text);
      listed.push_back(text);
      list->SetSel(i, TRUE);
    }
    auto* placement = static_cast<CComboBox*>(dialog->GetDlgItem(1003));
    placement->SetCurSel(1);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1003, CBN_SELCHANGE), reinterpret_cast<LPARAM>(placement->m_hWnd));
    dialog->SetDlgItemText(1004, "Field study");
    dialog->CheckDlgButton(1008, 1);
  });
  driver.Settle(2);
  driver.Then([](wxDialog& window) {
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromWxWindow(&window));
    ASSERT_NE(dialog, nullptr);
    vorn::ui::test::SaveScreenshot(dialog->GetWxWindow(), "plot_preview_options");
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  driver.Start();
  EXPECT_EQ(preview->RunOptions(), 1);
  EXPECT_TRUE(driver.Finished());
  // Each window is listed by its own title.
  EXPECT_EQ(listed, (std::vector<CString>{TitleOf(first->GetParentFrame()), TitleOf(second->GetParentFrame())}));
  EXPECT_EQ(second->GetSelViewListSize(), 2);
  EXPECT_EQ(preview->Preview().GetPageCount(), 1u);
  Pump(200);
  vorn::ui::test::SaveScreenshot(preview->GetWxWindow(), "plot_preview_two_plots");

  const std::string pdf = PdfPath("plot_two_on_one_page.pdf");
  {
    CPrintToFile file(pdf.c_str());
    EXPECT_TRUE(preview->PrintAndClose());
    EXPECT_EQ(file.LastJobPages(), 1);
  }
  Pump(100);
  EXPECT_EQ(CPrintPreviewFrame::Current(), nullptr);
  EXPECT_EQ(vorn::ui::test::ReadPdfInfo(pdf).pages, 1);
  const auto words = vorn::ui::test::ReadPdfWords(pdf, 1);
  const std::string text = PageText(pdf);
  EXPECT_NE(text.find(TitleWords(*first, 1)), std::string::npos) << text;
  EXPECT_NE(text.find(TitleWords(*second, 1)), std::string::npos) << text;
  // The header stands above both plots.
  const auto* header = vorn::ui::test::FindWord(words, "Field");
  ASSERT_NE(header, nullptr) << text;
  for (const auto& word : words) {
    if (&word == header || word.text == "study") continue;
    EXPECT_GE(word.yMin, header->yMax) << word.text;
  }
  SavePagePicture(pdf);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
}

}  // namespace
}  // namespace vorn::shell::test
