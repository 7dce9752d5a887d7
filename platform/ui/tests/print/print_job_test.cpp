// A view's print job on the toolkit's print framework, sent to a PDF file with no dialog: the
// order of the printing members, the printer's capabilities from the page setup, the page
// drawn from the corner of the printable area, page counts the view leaves open, and jobs
// that the view refuses or that cannot write their file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include "pdf_probe.h"
#include "timed_steps.h"
#include "ui/docview.h"
#include "ui/print.h"

namespace vorn::ui::test {
namespace {

constexpr COLORREF kPageColours[] = {RGB(220, 30, 30), RGB(30, 60, 220), RGB(30, 160, 60)};

// Letter at 600 dpi with a quarter inch the printer cannot reach on every side.
CPrinterPage LetterPage() {
  CPrinterPage page;
  page.dpi = 600;
  page.marginLeftInches = page.marginTopInches = page.marginRightInches = page.marginBottomInches = 0.25;
  return page;
}

// Fills two inches by one from the corner of the printable area with the colour of its page
// and notes each printing member it hears.
class CPageView : public CView {
 public:
  std::vector<std::string> calls;
  UINT maxPage = 2;  // 0 leaves the count open
  UINT lastPage = 0;  // with an open count: OnPrepareDC stops after this page
  BOOL accept = TRUE;
  std::vector<int> caps;
  CRect drawRect;
  UINT printing = 0;

  BOOL OnPreparePrinting(CPrintInfo* info) override {
    calls.push_back("prepare");
    if (maxPage) info->SetMaxPage(maxPage);
    return accept && DoPreparePrinting(info);
  }
  void OnBeginPrinting(CDC* dc, CPrintInfo*) override {
    calls.push_back("begin");
    for (int index : {HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY, PHYSICALWIDTH, PHYSICALHEIGHT, PHYSICALOFFSETX,
                      PHYSICALOFFSETY}) {
      caps.push_back(dc->GetDeviceCaps(index));
    }
  }
  void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
    calls.push_back("dc " + std::to_string(info->m_nCurPage));
    if (!lastPage) return CView::OnPrepareDC(dc, info);
    if (info->m_nCurPage > lastPage) info->m_bContinuePrinting = FALSE;
  }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    calls.push_back("print " + std::to_string(info->m_nCurPage));
    printing = info->m_nCurPage;
    drawRect = info->m_rectDraw;
    CView::OnPrint(dc, info);
  }
  void OnDraw(CDC* dc) override {
    dc->FillSolidRect(0, 0, 1200, 600, kPageColours[(printing - 1) % 3]);
    dc->TextOut(0, 900, CString("P") + std::to_string(printing).c_str());
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
};

class PrintJob : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("vorn-print-job-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    pdf = (folder / "job.pdf").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  std::string pdf;
  CPageView view;
};

TEST_F(PrintJob, RunsTheMembersInOrderAndWritesEachPageFromThePrintableCorner) {
  CPrintToFile file(pdf.c_str(), LetterPage());
  ASSERT_TRUE(AfxPrintView(&view));

  EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare", "begin", "dc 1", "print 1", "dc 2", "print 2", "end"}));
  // HORZRES, VERTRES, LOGPIXELSX/Y, PHYSICALWIDTH/HEIGHT, PHYSICALOFFSETX/Y.
  EXPECT_EQ(view.caps, (std::vector<int>{4800, 6300, 600, 600, 5100, 6600, 150, 150}));
  EXPECT_EQ(view.drawRect, CRect(0, 0, 4800, 6300));
  EXPECT_EQ(file.Jobs(), 1);
  EXPECT_EQ(file.LastJobPages(), 2);

  const PdfInfo info = ReadPdfInfo(pdf);
  EXPECT_EQ(info.pages, 2);
  EXPECT_NEAR(info.widthPoints, 612, 0.5);
  EXPECT_NEAR(info.heightPoints, 792, 0.5);
  // At 100 dpi the printable area starts 25 pixels in; the fill is 200 by 100 pixels.
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    PdfPicture picture(pdf, page, 100);
    ASSERT_TRUE(picture.Loaded());
    EXPECT_EQ(picture.Pixel(27, 27), kPageColours[page - 1]);
    EXPECT_EQ(picture.Pixel(222, 122), kPageColours[page - 1]);
    EXPECT_EQ(picture.Pixel(22, 50), RGB(255, 255, 255));
    EXPECT_EQ(picture.Pixel(50, 22), RGB(255, 255, 255));
    EXPECT_EQ(picture.Pixel(228, 50), RGB(255, 255, 255));
    EXPECT_EQ(picture.Pixel(50, 128), RGB(255, 255, 255));
    const auto words = ReadPdfWords(pdf, page);
    const PdfWord* mark = FindWord(words, "P" + std::to_string(page));
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->xMin, 18.0, 1.0);  // a quarter inch from the paper's edge
  }
}

TEST_F(PrintJob, CountsAPageCountTheViewLeftOpenWithoutPrintingTwice) {
  view.maxPage = 0;
  view.lastPage = 3;
  CPrintToFile file(pdf.c_str(), LetterPage());
  ASSERT_TRUE(AfxPrintView(&view));

  // The count runs the pages once without output, then the job prints them.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare", "begin", "dc 1", "print 1", "dc 2", "print 2", "dc 3",
                                                  "print 3", "dc 4", "dc 1", "print 1", "dc 2", "print 2", "dc 3",
                                                  "print 3", "end"}));
  EXPECT_EQ(ReadPdfInfo(pdf).pages, 3);
  PdfPicture third(pdf, 3, 100);
  EXPECT_EQ(third.Pixel(100, 60), kPageColours[2]);
}

TEST_F(PrintJob, TheViewsOwnDefaultStopsAnOpenCountAfterTheFirstPage) {
  view.maxPage = 0;
  CPrintToFile file(pdf.c_str(), LetterPage());
  ASSERT_TRUE(AfxPrintView(&view));
  EXPECT_EQ(ReadPdfInfo(pdf).pages, 1);
}

TEST_F(PrintJob, AViewThatRefusesPrintsNothing) {
  view.accept = FALSE;
  CPrintToFile file(pdf.c_str(), LetterPage());
  EXPECT_FALSE(AfxPrintView(&view));
  EXPECT_EQ(view.calls, std::vector<std::string>{"prepare"});
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(file.Jobs(), 0);
}

TEST_F(PrintJob, AFileThatCannotBeWrittenFailsAndLeavesNothing) {
  const std::string missing = (folder / "no such folder" / "job.pdf").string();
  CPrintToFile file(missing.c_str(), LetterPage());
  EXPECT_FALSE(AfxPrintView(&view));
  EXPECT_FALSE(std::filesystem::exists(missing));
  // A job that began also ended.
  const bool began = std::find(view.calls.begin(), view.calls.end(), "begin") != view.calls.end();
  const bool ended = std::find(view.calls.begin(), view.calls.end(), "end") != view.calls.end();
  EXPECT_EQ(began, ended);
}

TEST_F(PrintJob, ThePrinterPageIsTheFilesWhileItIsAlive) {
  CPrinterPage page = LetterPage();
  page.paperWidthInches = 11;
  page.paperHeightInches = 8.5;
  {
    CPrintToFile file(pdf.c_str(), page);
    EXPECT_EQ(AfxGetPrinterPage().paperWidthInches, 11);
    ASSERT_TRUE(AfxPrintView(&view));
    EXPECT_EQ(view.caps[0], 6300);  // landscape paper: the long side across
    EXPECT_EQ(view.caps[1], 4800);
  }
  EXPECT_EQ(CPrintToFile::Current(), nullptr);
  EXPECT_EQ(AfxGetPrinterPage().dpi, 600);
}

// The print dialog on screen, or nullptr.
GtkDialog* PrintDialogOnScreen() {
  GtkDialog* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next) {
    if (GTK_IS_PRINT_UNIX_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data))) found = GTK_DIALOG(w->data);
  }
  g_list_free(windows);
  return found;
}

// The paper the print dialog starts on, in inches as it lies, and its name; cancels the dialog.
struct CDialogPaper {
  double width = 0, height = 0;
  std::string name;
};
CDialogPaper PaperOfPrintDialog(CView& view) {
  CDialogPaper paper;
  TimedSteps steps;
  steps.Then([&] {
    GtkDialog* dialog = PrintDialogOnScreen();
    if (!dialog) return false;
    GtkPageSetup* setup = gtk_print_unix_dialog_get_page_setup(GTK_PRINT_UNIX_DIALOG(dialog));
    paper.width = gtk_page_setup_get_paper_width(setup, GTK_UNIT_INCH);
    paper.height = gtk_page_setup_get_paper_height(setup, GTK_UNIT_INCH);
    paper.name = gtk_paper_size_get_name(gtk_page_setup_get_paper_size(setup));
    gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
    return true;
  });
  steps.Begin();
  AfxPrintView(&view);
  EXPECT_TRUE(steps.Finished());
  return paper;
}

// First in this file: the first dialog of the program starts on the page it shows (Letter),
// whatever the toolkit's own default, and later ones on the page Print Setup chose.
TEST_F(PrintJob, ThePrintDialogStartsOnTheProgramsPaper) {
  const CPrinterPage shown = AfxGetPrinterPage();
  ASSERT_DOUBLE_EQ(shown.paperWidthInches, 8.5);
  const CDialogPaper first = PaperOfPrintDialog(view);
  EXPECT_NEAR(first.width, 8.5, 0.01);
  EXPECT_NEAR(first.height, 11.0, 0.01);
  EXPECT_EQ(first.name, GTK_PAPER_NAME_LETTER);
  CPrinterPage a4Across = shown;
  a4Across.paperWidthInches = 297 / 25.4;
  a4Across.paperHeightInches = 210 / 25.4;
  AfxSetPrinterPage(a4Across);
  const CDialogPaper turned = PaperOfPrintDialog(view);
  EXPECT_NEAR(turned.width, 297 / 25.4, 0.01);
  EXPECT_NEAR(turned.height, 210 / 25.4, 0.01);
  EXPECT_EQ(turned.name, GTK_PAPER_NAME_A4);
  AfxSetPrinterPage(shown);
}

TEST_F(PrintJob, CancellingThePrintDialogBeginsNothing) {
  TimedSteps steps;
  steps.Then([] {
    GtkDialog* dialog = PrintDialogOnScreen();
    if (dialog) gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
    return dialog != nullptr;
  });
  steps.Begin();
  EXPECT_FALSE(AfxPrintView(&view));
  EXPECT_TRUE(steps.Finished());
  EXPECT_EQ(view.calls, std::vector<std::string>{"prepare"});
}

TEST_F(PrintJob, ThePrintDialogPrintsToThePrinterTheUserChose) {
  const std::string uri = "file://" + pdf;
  TimedSteps steps;
  GtkDialog* dialog = nullptr;
  steps.Then([&] { return (dialog = PrintDialogOnScreen()) != nullptr; });
  steps.Do([&] {
    GtkPrintSettings* settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, "Print to File");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri.c_str());
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_unix_dialog_set_settings(GTK_PRINT_UNIX_DIALOG(dialog), settings);
    g_object_unref(settings);
  });
  steps.Then([&] {
    GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(dialog));
    return printer && std::string(gtk_printer_get_name(printer)) == "Print to File";
  });
  steps.Do([&] { gtk_dialog_response(dialog, GTK_RESPONSE_OK); });
  steps.Begin();
  ASSERT_TRUE(AfxPrintView(&view));
  EXPECT_TRUE(steps.Finished());
  EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare", "begin", "dc 1", "print 1", "dc 2", "print 2", "end"}));
  EXPECT_EQ(ReadPdfInfo(pdf).pages, 2);
  // The job's page setup gives the printable area: the fill starts at its corner.
  const CPrinterPage page = AfxGetPrinterPage();
  PdfPicture picture(pdf, 1, 100);
  const int left = static_cast<int>(page.marginLeftInches * 100);
  const int top = static_cast<int>(page.marginTopInches * 100);
  const int width = 1200 * 100 / page.dpi;
  EXPECT_EQ(picture.Pixel(left + 3, top + 3), kPageColours[0]);
  EXPECT_EQ(picture.Pixel(left + width - 3, top + 3), kPageColours[0]);
  EXPECT_EQ(picture.Pixel(left + width + 3, top + 3), RGB(255, 255, 255));
  EXPECT_EQ(picture.Pixel(left - 3, top + 3), RGB(255, 255, 255));
}

}  // namespace
}  // namespace vorn::ui::test
