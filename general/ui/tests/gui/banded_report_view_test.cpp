// The banded report view on screen: the report written from templates into a private temporary
// file at the printer's rows per page, shown with the writer's own page breaks, written again
// on demand and removed with the window.
#include <sys/stat.h>

#include <algorithm>

#include "general/report_file.h"
#include "report_window_fixture.h"

namespace ploska::test {
namespace {

std::size_t FormFeeds(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\f')); }

using BandedReportViewTest = ReportWindowTest;

TEST_F(BandedReportViewTest, TheReportIsWrittenToAPrivateFileAndShownAsWritten) {
  CDocument document;
  document.SetTitle("Pressure Study");
  CTableReportView* view = Show(new CTableReportView, &document);
  EXPECT_EQ(view->generated, 1);
  EXPECT_EQ(view->GetRowsPerPage(), 63);
  const fs::path file = view->GetTemporaryFileName().str();
  ASSERT_FALSE(file.empty());
  EXPECT_TRUE(IsTemporaryReportFile(file));
  struct stat folder {};
  ASSERT_EQ(::stat(file.parent_path().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 077, 0u);
  const std::string written = ReadBytes(file);
  EXPECT_EQ(ControlBytes(*view->GetRichEditCtrl()), written);
  // 150 rows at 63 a page less the header's 4 lines and the open bands: three pages.
  EXPECT_EQ(FormFeeds(written), 2u);
  EXPECT_NE(written.find("Vorn    1.0\r\n"), std::string::npos);
  EXPECT_NE(written.find("  Pressures (continued)"), std::string::npos);
  EXPECT_EQ(written.find("Page :"), std::string::npos);  // no page numbers of the window's own
  EXPECT_EQ(view->GetReportFrameTitle(), "Pressure Study: Report");
  CString caption;
  frame->GetWindowText(caption);
  EXPECT_EQ(caption, "Pressure Study: Report");
  Pump(200);
  EXPECT_FALSE(vorn::ui::test::SaveScreenshot(frame->GetWxWindow(), "banded_report").IsEmpty());
  // Closing the window takes the file away.
  view->CloseReportView();
  frame = nullptr;
  Pump();
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(IsTemporaryReportFile(file));
}

TEST_F(BandedReportViewTest, UpdateReportWritesItAgainAndAReportMadeBeforeIsNotMadeAgain) {
  CTableReportView* view = Show(new CTableReportView(10));
  view->UpdateReport();
  EXPECT_EQ(view->generated, 2);
  EXPECT_EQ(ControlBytes(*view->GetRichEditCtrl()), ReadBytes(view->GetTemporaryFileName().str()));
  frame->DestroyWindow();
  Pump();
  CTableReportView* made = Show(new CTableReportView(10, 0, true));
  EXPECT_EQ(made->generated, 0);
}

TEST_F(BandedReportViewTest, ALargerPrinterFontGivesFewerRowsAndMorePages) {
  CTableReportView* ten = Show(new CTableReportView);
  const int tenRows = ten->GetRowsPerPage();
  const std::size_t tenPages = FormFeeds(ReadBytes(ten->GetTemporaryFileName().str())) + 1;
  frame->DestroyWindow();
  Pump();
  WriteProfileString("Report View Settings", "PrinterFontPointSize", "12");
  CTableReportView* twelve = Show(new CTableReportView);
  EXPECT_LT(twelve->GetRowsPerPage(), tenRows);
  EXPECT_GT(FormFeeds(ReadBytes(twelve->GetTemporaryFileName().str())) + 1, tenPages);
}

TEST_F(BandedReportViewTest, WithoutATemporaryFolderTheReportCannotBeWritten) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedRuntime = runtime ? runtime : "";
  const char* temporary = std::getenv("TMPDIR");
  const std::string savedTemporary = temporary ? temporary : "";
  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("TMPDIR", "/no/such/folder", 1);
  CTableReportView* view = Show(new CTableReportView);
  if (runtime) ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
  if (temporary) {
    ::setenv("TMPDIR", savedTemporary.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_EQ(view->generated, 0);
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.LastText(), "Error opening .");
  EXPECT_EQ(sink.Messages()[0].type, MB_ICONEXCLAMATION);
}

}  // namespace
}  // namespace ploska::test
