// Reports printed as they show, in the running program: a report printed to a PDF file on
// Letter portrait keeps every column of its widest line (poppler's text of each page holds
// every line of the report whole), no page holds a lone row, and the window keeps its title;
// the type is as large as the paper allows: the widest line spans most of the text area (or
// the type is the report's own size) and every page but the last is filled down to the bottom
// margin, in portrait and after Page Setup turns the paper to landscape.
// The printed files and their page pictures in <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data_sheet_fixture.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "prediction_case.h"
#include "program_fixture.h"
#include "reports/ui/vorn_report_view.h"
#include "pdf_probe.h"
#include "ui/print.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::PdfWord;
using vorn::ui::test::Pump;

std::string Collapsed(const std::string& line) {
  std::string out;
  std::istringstream words(line);
  for (std::string word; words >> word;) out += (out.empty() ? "" : " ") + word;
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The pages of a PDF file as poppler lays out their text.
std::vector<std::string> PdfPages(const std::filesystem::path& pdf) {
  const std::filesystem::path text = pdf.string() + ".txt";
  const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::string> pages;
  std::string all = FileBytes(text), page;
  for (char c : all) {
    if (c == '\f') {
      pages.push_back(page);
      page.clear();
    } else {
      page += c;
    }
  }
  if (Collapsed(page).size() > 0) pages.push_back(page);
  return pages;
}

class ReportPrintingTest : public ProgramTest {
 protected:
  CVornReportView* OpenReport(const char* sample, int branch, const std::function<void(CVornCase&)>& prepare = {}) {
    EXPECT_TRUE(Start({Example(sample)}));
    CVornCase* vornCase = Project()->GetCase(0);
    if (prepare) prepare(*vornCase);
    HTREEITEM item = vornCase->GetBranchArray().GetAt(branch)->GetTreeItem();
    CTreeCtrl& tree = FindView<CVornTreeView>()->GetTreeCtrl();
    tree.SelectItem(item);
    EXPECT_TRUE(FindView<CVornTreeView>()->RunSelectedItem());
    Pump(200);
    CMDIChildWnd* frame = MainFrame()->MDIGetActive();
    return frame ? dynamic_cast<CVornReportView*>(frame->GetActiveView()) : nullptr;
  }

  // Prints the report to a PDF file on the page (Letter portrait unless told) and checks its pages.
  void PrintAndCheck(CVornReportView& view, const char* name, const CPrinterPage& paper = CPrinterPage()) {
    CFrameWnd* frame = view.GetParentFrame();
    const CString titleBefore = TitleOf(frame);
    const std::filesystem::path pdf = std::filesystem::path(VORN_UI_ARTIFACTS) / (std::string(name) + ".pdf");
    std::filesystem::create_directories(pdf.parent_path());
    std::filesystem::remove(pdf);
    {
      CPrintToFile file(pdf.c_str(), paper);
      view.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_FILE_PRINT), 0), 0);
      Pump(100);
    }
    ASSERT_TRUE(std::filesystem::exists(pdf)) << name;
    EXPECT_EQ(TitleOf(frame), titleBefore) << name;
    std::system(("pdftoppm -r 50 -png -f 1 -l 2 '" + pdf.string() + "' '" + pdf.string() + "'").c_str());

    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_FALSE(pages.empty()) << name;
    std::string printed;
    for (const std::string& page : pages) printed += Collapsed(page) + "\n";
    // Every line of the report, its widest above all, is whole on its page.
    size_t widest = 0;
    for (const std::string& line : Lines(FileBytes(view.GetTemporaryFileName().GetString()))) {
      const std::string words = Collapsed(line);
      widest = std::max(widest, line.size());
      if (words.empty() || words.starts_with("Page :")) continue;
      EXPECT_NE(printed.find(words), std::string::npos) << name << ": cut or lost: " << line;
    }
    EXPECT_GT(widest, 80u) << name << " has no wide line to test";
    // No page holds a lone row: each has, besides its page number, more than one line.
    for (size_t i = 0; i < pages.size(); ++i) {
      int lines = 0;
      for (const std::string& line : Lines(pages[i])) {
        const std::string words = Collapsed(line);
        if (!words.empty() && !words.starts_with("Page :")) ++lines;
      }
      EXPECT_GT(lines, 2) << name << ": page " << i + 1 << " of " << pages.size() << ":\n" << pages[i];
    }
  }

  // The printed type is no smaller than the paper needs: across, the widest line spans at least
  // 80% of the text area unless the type is the report's own size (a fixed-pitch character
  // 0.6 of it); down, each page but the last reaches within two rows of the bottom margin.
  void ExpectPaperFilled(CVornReportView& view, const char* name, int ownPoints = 10) {
    const std::string pdf = (std::filesystem::path(VORN_UI_ARTIFACTS) / (std::string(name) + ".pdf")).string();
    const vorn::ui::test::PdfInfo info = vorn::ui::test::ReadPdfInfo(pdf);
    ASSERT_GT(info.pages, 1) << name << " has no full page to test";
    const CRect margins = view.GetMargins();  // twips
    const double left = margins.left / 20.0, right = info.widthPoints - margins.right / 20.0;
    const double bottom = info.heightPoints - margins.bottom / 20.0;
    double widest = 0, advance = 0;
    for (int page = 1; page <= info.pages; ++page) {
      const std::vector<PdfWord> words = vorn::ui::test::ReadPdfWords(pdf, page);
      ASSERT_FALSE(words.empty()) << name << " page " << page;
      double xMin = info.widthPoints, xMax = 0, yMax = 0, pitch = 0;
      for (const PdfWord& word : words) {
        xMin = std::min(xMin, word.xMin);
        xMax = std::max(xMax, word.xMax);
        yMax = std::max(yMax, word.yMax);
        pitch = std::max(pitch, word.yMax - word.yMin);
        if (word.text.size() >= 8) advance = std::max(advance, (word.xMax - word.xMin) / word.text.size());
      }
      widest = std::max(widest, xMax - xMin);
      EXPECT_LE(xMax, right + 1) << name << " page " << page;
      if (page < info.pages) {
        EXPECT_GT(yMax, bottom - 2 * pitch) << name << ": page " << page << " ends short";
      }
    }
    if (advance < 0.6 * ownPoints - 0.1) {
      EXPECT_GE(widest, 0.8 * (right - left)) << name << ": type of " << advance / 0.6 << " pt";
    }
  }
};

TEST_F(ReportPrintingTest, ThePoverZReportsPrintInPortraitWithEveryColumnAndNoLoneRow) {
  for (const char* sample : {"dry_gas_volumetric.vrn", "retrograde_gas.vrn"}) {
    CVornReportView* view = OpenReport(sample, 33);
    ASSERT_NE(view, nullptr) << sample;
    PrintAndCheck(*view, (std::string("printed_pz_") + sample).c_str());
    ExpectPaperFilled(*view, (std::string("printed_pz_") + sample).c_str());
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace vorn::shell::test

namespace vorn::shell::test {
namespace {

TEST_F(ReportPrintingTest, TheWidePredictionReportPrintsInPortraitWithEveryColumnAndNoLoneRow) {
  CVornReportView* view = OpenReport("black_oil_gas_cap.vrn", 129, ReadyForPrediction);
  ASSERT_NE(view, nullptr);
  PrintAndCheck(*view, "printed_prediction_black_oil_gas_cap");
}

TEST_F(ReportPrintingTest, AfterPageSetupTurnsThePaperTheReportFillsTheLandscapePage) {
  CVornReportView* view = OpenReport("dry_gas_volumetric.vrn", 33);
  ASSERT_NE(view, nullptr);
  ModalDriver driver;
  driver.Then([](wxDialog& dialog) {
    CWnd::FromWxWindow(&dialog)->CheckRadioButton(1056, 1057, 1057);
    Press(dialog, IDOK);
  });
  driver.Start();
  view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(CReportView::kCmdPageSetup), 0), 0);
  Pump(100);
  EXPECT_FALSE(driver.TimedOut());
  ASSERT_GT(view->GetPaperSize().cx, view->GetPaperSize().cy);
  // The file stands for the program's printer (600 dots an inch, a quarter inch it cannot
  // reach) with its page as Page Setup turned it.
  CPrinterPage across = AfxGetPrinterPage();
  std::swap(across.paperWidthInches, across.paperHeightInches);
  PrintAndCheck(*view, "printed_pz_landscape", across);
  const vorn::ui::test::PdfInfo info =
      vorn::ui::test::ReadPdfInfo((std::filesystem::path(VORN_UI_ARTIFACTS) / "printed_pz_landscape.pdf").string());
  EXPECT_GT(info.widthPoints, info.heightPoints);
  ExpectPaperFilled(*view, "printed_pz_landscape");
}

}  // namespace
}  // namespace vorn::shell::test
