// Printing three views to PDF on Letter at 600 dpi with a quarter inch the printer cannot
// reach, with header "H" and footer "F", through the print command and the toolkit's print
// framework; the pages are read back with poppler's tools: the tiles and their frames, the
// header at the physical offset, "Page 1" ending at the right margin, one page per view in
// Full Page.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "pdf_probe.h"
#include "test_views.h"

namespace zandur::test {
namespace {

using vorn::ui::test::FindWord;
using vorn::ui::test::PdfPicture;
using vorn::ui::test::PdfWord;
using vorn::ui::test::ReadPdfInfo;
using vorn::ui::test::ReadPdfWords;

constexpr COLORREF kColours[] = {RGB(220, 40, 40), RGB(40, 160, 60), RGB(40, 80, 220)};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kDpi = 600;
constexpr int kOffset = 150;  // dots: a quarter inch

CPrinterPage Letter600() {
  CPrinterPage page;
  page.dpi = kDpi;
  page.marginLeftInches = page.marginTopInches = page.marginRightInches = page.marginBottomInches = 0.25;
  return page;
}

bool IsDark(COLORREF c) { return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100; }

class PrintToPdf : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("vorn-printview-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    pdf = (folder / "views.pdf").string();
    for (int i = 0; i < 3; ++i) {
      AddView(printing.GetViewList(), &views[i]);
      AddView(printing.GetSelViewList(), &views[i]);
    }
    printing.SetHeader("H");
    printing.SetHeaderFlag(1);
    printing.SetFooter("F");
    printing.SetFooterFlag(1);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // A printer point (dots from the printable corner) in a picture of the paper at dpi.
  static CPoint OnPaper(CPoint printer, int dpi) {
    return CPoint((printer.x + kOffset) * dpi / kDpi, (printer.y + kOffset) * dpi / kDpi);
  }
  static double Points(int printerDots) { return (printerDots + kOffset) * 72.0 / kDpi; }

  std::filesystem::path folder;
  std::string pdf;
  CPrintView printing;
  CColourView views[3] = {CColourView("a", kColours[0]), CColourView("b", kColours[1]), CColourView("c", kColours[2])};
};

TEST_F(PrintToPdf, TilesHeaderAndFooterLandWhereThePageGeometrySays) {
  {
    CPrintToFile file(pdf.c_str(), Letter600());
    printing.OnFilePrint();
    EXPECT_EQ(file.LastJobPages(), 1);
  }
  ASSERT_EQ(ReadPdfInfo(pdf).pages, 1);
  // The half-inch side margins less the quarter inch the printer cannot reach.
  EXPECT_EQ(printing.GetPrintMarginRect().left, 150);
  EXPECT_EQ(printing.GetPrintMarginRect().right, 150);
  const CRect graph = printing.GetPrintGraphRect();
  EXPECT_EQ(graph.left, 150);
  EXPECT_EQ(graph.right, 4650);

  PdfPicture page(pdf, 1, 150);
  ASSERT_TRUE(page.Loaded());
  page.SaveAsPng(std::string(VORN_UI_ARTIFACTS) + "/tile_horizontal_page.png");
  // Each tile is its view's colour right up to its edges, and nothing lies outside the graph area.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CRect tile = printing.GetAtSelRectTracker(i)->m_rectPrinter;
    const CPoint topLeft = OnPaper(tile.TopLeft(), 150);
    const CPoint bottomRight = OnPaper(tile.BottomRight(), 150);
    EXPECT_EQ(page.Pixel((topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2), kColours[i]);
    EXPECT_EQ(page.Pixel(topLeft.x + 3, topLeft.y + 3), kColours[i]);
    EXPECT_EQ(page.Pixel(bottomRight.x - 3, bottomRight.y - 3), kColours[i]);
  }
  const CPoint graphCorner = OnPaper(graph.TopLeft(), 150);
  EXPECT_EQ(page.Pixel(graphCorner.x - 3, graphCorner.y + 20), kWhite);
  EXPECT_EQ(page.Pixel(graphCorner.x + 20, graphCorner.y - 3), kWhite);

  // The frame between the first two tiles, seen at the printer's own resolution.
  const CRect first = printing.GetAtSelRectTracker(0)->m_rectPrinter;
  const CPoint edge = OnPaper(CPoint(first.right, (first.top + first.bottom) / 2), kDpi);
  PdfPicture border(pdf, 1, kDpi, CRect(edge.x - 10, edge.y - 10, edge.x + 10, edge.y + 10));
  ASSERT_TRUE(border.Loaded());
  EXPECT_EQ(border.Pixel(2, 10), kColours[0]);
  EXPECT_EQ(border.Pixel(17, 10), kColours[1]);
  bool framed = false;
  for (int x = 7; x <= 13; ++x) framed = framed || IsDark(border.Pixel(x, 10));
  EXPECT_TRUE(framed);

  const auto words = ReadPdfWords(pdf, 1);
  const PdfWord* header = FindWord(words, "H");
  ASSERT_NE(header, nullptr);
  // Drawn at the margin, PHYSICALOFFSETY down from the printable corner.
  EXPECT_NEAR(header->xMin, Points(150), 1.0);
  EXPECT_NEAR(header->yMin, Points(kOffset), 1.5);
  const PdfWord* footer = FindWord(words, "F");
  ASSERT_NE(footer, nullptr);
  EXPECT_NEAR(footer->xMin, Points(150), 1.0);
  EXPECT_NEAR(footer->yMax, Points(6300 - kOffset), 1.5);
  const PdfWord* number = FindWord(words, "1");
  ASSERT_NE(number, nullptr);
  EXPECT_NE(FindWord(words, "Page"), nullptr);
  EXPECT_NEAR(number->xMax, Points(4800 - 150), 0.5);
  EXPECT_NEAR(number->yMax, footer->yMax, 0.5);
  // The header and footer lines lie outside the graph area.
  EXPECT_LT(header->yMax, Points(graph.top));
  EXPECT_GT(footer->yMin, Points(graph.bottom));
}

TEST_F(PrintToPdf, FullPageGivesEachViewAPageWithItsNumber) {
  printing.SetPlacement(0);
  {
    CPrintToFile file(pdf.c_str(), Letter600());
    printing.OnFilePrint();
  }
  ASSERT_EQ(ReadPdfInfo(pdf).pages, 3);
  const CRect graph = printing.GetPrintGraphRect();
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    PdfPicture page(pdf, p, 50);
    const CPoint centre = OnPaper(graph.CenterPoint(), 50);
    EXPECT_EQ(page.Pixel(centre.x, centre.y), kColours[p - 1]);
    EXPECT_NE(FindWord(ReadPdfWords(pdf, p), std::to_string(p)), nullptr);
  }
}

}  // namespace
}  // namespace zandur::test
