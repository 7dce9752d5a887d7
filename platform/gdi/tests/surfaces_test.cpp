// The surfaces: PNG files, PDF pages, SVG files, memory bitmaps and the window surface.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/resources.h"
#include "gdi_test_support.h"

using namespace gdi_test;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int Count(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

bool NoTemporaryBeside(const std::string& path) {
  const std::filesystem::path p(path);
  for (const auto& entry : std::filesystem::directory_iterator(p.parent_path())) {
    if (entry.path().filename().string().rfind(p.filename().string() + ".tmp", 0) == 0) return false;
  }
  return true;
}

}  // namespace

TEST(Surfaces, PngFileHoldsWhatWasDrawn) {
  const std::string path = ArtifactPath("surface_image.png");
  {
    CImageDC dc(50, 40);
    CBrush brush(kRed);
    const CRect r(10, 10, 20, 20);
    dc.FillRect(&r, &brush);
    ASSERT_TRUE(dc.SaveAsPng(path.c_str()));
  }
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 50);
  EXPECT_EQ(cairo_image_surface_get_height(png), 40);
  const auto* data = cairo_image_surface_get_data(png);
  const auto pixel = [&](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(png))[x] & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(15, 15), 0xFF0000u);
  EXPECT_EQ(pixel(25, 15), 0xFFFFFFu);
  cairo_surface_destroy(png);
  EXPECT_TRUE(NoTemporaryBeside(path));
}

TEST(Surfaces, SavingToAFolderThatDoesNotExistFailsAndLeavesNothing) {
  CImageDC dc(5, 5);
  const std::string path = ArtifactPath("missing-folder/picture.png");
  EXPECT_FALSE(dc.SaveAsPng(path.c_str()));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(CImageDC(0, 0).SaveAsPng(ArtifactPath("nothing.png").c_str()));
}

TEST(Surfaces, PdfPrinterWritesTwoLetterPages) {
  const std::string path = ArtifactPath("surface_two_pages.pdf");
  std::filesystem::remove(path);
  CPrinterPage page;  // letter, 300 dpi
  page.marginLeftInches = page.marginRightInches = 0.25;
  page.marginTopInches = page.marginBottomInches = 0.5;
  CPdfDC dc(path.c_str(), page);
  EXPECT_TRUE(dc.IsPrinting());
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 300);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 2400);
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 3000);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 2550);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETY), 150);
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), -1);

  DOCINFO info{static_cast<int>(sizeof(DOCINFO)), "Two pages", nullptr, nullptr, 0};
  ASSERT_GT(dc.StartDoc(&info), 0);
  for (int i = 0; i < 2; ++i) {
    ASSERT_GT(dc.StartPage(), 0);
    CPen pen(PS_SOLID, 10, kBlue);
    CPen* old = dc.SelectObject(&pen);
    dc.Rectangle(0, 0, 2400, 3000);
    dc.SelectObject(old);
    CFont font;
    LOGFONT lf = Font("Arial", -MulDiv(24, 300, 72));
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    CString text;
    text.Format("Page %d", i + 1);
    dc.TextOut(300, 300, text);
    dc.SelectObject(oldFont);
    ASSERT_GT(dc.EndPage(), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(path));  // nothing until the document is complete
  ASSERT_GT(dc.EndDoc(), 0);
  EXPECT_EQ(dc.PageCount(), 2);

  const std::string pdf = ReadFile(path);
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(Count(pdf, std::regex("/Type\\s*/Page[^s]")), 2);
  EXPECT_EQ(Count(pdf, std::regex("/MediaBox\\s*\\[\\s*0\\s+0\\s+612\\s+792\\s*\\]")), 2);
  EXPECT_TRUE(NoTemporaryBeside(path));
}

TEST(Surfaces, AnAbandonedPrintJobLeavesNoFile) {
  const std::string path = ArtifactPath("surface_abandoned.pdf");
  std::filesystem::remove(path);
  {
    CPdfDC dc(path.c_str());
    ASSERT_GT(dc.StartDoc("Abandoned"), 0);
    dc.StartPage();
    dc.Rectangle(0, 0, 100, 100);
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
  }
  {
    CPdfDC dc(path.c_str());
    dc.StartDoc("Never ended");
    dc.StartPage();
  }  // destroyed mid-document
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(NoTemporaryBeside(path));
  CImageDC screen(1, 1);
  EXPECT_EQ(screen.StartDoc("not a printer"), SP_ERROR);
}

TEST(Surfaces, SvgFileIsWrittenWhenClosed) {
  const std::string path = ArtifactPath("surface_drawing.svg");
  std::filesystem::remove(path);
  {
    CSvgDC dc(path.c_str(), 200, 100);
    EXPECT_FALSE(dc.IsPrinting());
    CBrush brush(kGreen);
    dc.SelectObject(&brush);
    dc.Ellipse(10, 10, 190, 90);
    LOGFONT lf = Font("Arial", -14);
    CFont font;
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(60, 40, CString("SVG"));
    dc.SelectStockObject(SYSTEM_FONT);
  }
  const std::string svg = ReadFile(path);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("width=\"200"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST(Surfaces, MemoryBitmapCopiesWithSrcCopy) {
  CImageDC screen(60, 60);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 17, 17));
  CBitmap* old = memory.SelectObject(&bitmap);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(memory.GetPixel(3, 3), kBlack);  // a new bitmap is black
  memory.FillSolidRect(0, 0, 17, 17, kBlue);
  memory.SetPixel(8, 8, kRed);
  ASSERT_TRUE(screen.BitBlt(20, 20, 17, 17, &memory, 0, 0, SRCCOPY));
  EXPECT_EQ(screen.GetPixel(20, 20), kBlue);
  EXPECT_EQ(screen.GetPixel(28, 28), kRed);
  EXPECT_EQ(screen.GetPixel(37, 37), kWhite);
  EXPECT_EQ(InkBox(screen, CRect(0, 0, 60, 60)), CRect(20, 20, 37, 37));
  EXPECT_EQ(memory.SelectObject(old), &bitmap);
  BITMAP info{};
  bitmap.GetBitmap(&info);
  EXPECT_EQ(info.bmWidth, 17);
  EXPECT_FALSE(screen.BitBlt(0, 0, 5, 5, nullptr, 0, 0, SRCCOPY));
  EXPECT_EQ(screen.SelectObject(&bitmap), nullptr);  // only memory contexts hold bitmaps
}

TEST(Surfaces, MaskAndPaintCopiesLeaveThePictureAroundASymbol) {
  // The symbol sequence: a white-on-black mask with SRCPAINT, then the symbol on white with
  // SRCAND, over a picture that must stay visible around the symbol.
  CImageDC screen(40, 40);
  screen.FillSolidRect(0, 0, 40, 40, kGreen);
  CDC memory;
  memory.CreateCompatibleDC(&screen);
  CBitmap mask, symbol;
  mask.CreateCompatibleBitmap(&screen, 9, 9);
  symbol.CreateCompatibleBitmap(&screen, 9, 9);
  CBitmap* old = memory.SelectObject(&mask);
  memory.FillSolidRect(3, 3, 3, 3, kWhite);
  screen.BitBlt(10, 10, 9, 9, &memory, 0, 0, SRCPAINT);
  memory.SelectObject(&symbol);
  memory.FillSolidRect(0, 0, 9, 9, kWhite);
  memory.FillSolidRect(3, 3, 3, 3, kRed);
  screen.BitBlt(10, 10, 9, 9, &memory, 0, 0, SRCAND);
  memory.SelectObject(old);
  EXPECT_EQ(screen.GetPixel(14, 14), kRed);
  EXPECT_EQ(screen.GetPixel(11, 11), kGreen);
  EXPECT_EQ(screen.GetPixel(18, 18), kGreen);
}

TEST(Surfaces, StretchBltScalesAndBlacknessFills) {
  CImageDC screen(40, 40);
  CDC memory;
  memory.CreateCompatibleDC(&screen);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&screen, 2, 2);
  memory.SelectObject(&bitmap);
  memory.SetPixel(1, 1, kRed);
  screen.StretchBlt(0, 0, 20, 20, &memory, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(screen.GetPixel(5, 5), kBlack);
  EXPECT_EQ(screen.GetPixel(15, 15), kRed);
  EXPECT_EQ(screen.GetPixel(25, 25), kWhite);
  screen.PatBlt(30, 30, 5, 5, BLACKNESS);
  EXPECT_EQ(screen.GetPixel(32, 32), kBlack);
}

TEST(Surfaces, WindowSurfaceDrawsThroughTheCallersContextAndLeavesItAsItWas) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 100);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_translate(cr, 30, 40);  // the window's place in the UI layer's surface
  cairo_rectangle(cr, 0, 0, 50, 50);
  cairo_clip(cr);
  {
    CCairoDC dc(cr, 50, 50);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 50);
    CBrush brush(kRed);
    dc.SelectObject(&brush);
    dc.SelectStockObject(NULL_PEN);
    dc.IntersectClipRect(0, 0, 200, 200);
    dc.Rectangle(-10, -10, 100, 11);
    dc.SelectStockObject(WHITE_BRUSH);
  }
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  EXPECT_EQ(m.x0, 30);
  EXPECT_EQ(m.y0, 40);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const auto* data = cairo_image_surface_get_data(surface);
  const auto pixel = [&](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x] & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(35, 45), 0xFF0000u);
  EXPECT_EQ(pixel(29, 45), 0xFFFFFFu);  // outside the caller's clip
  EXPECT_EQ(pixel(85, 45), 0xFFFFFFu);
  EXPECT_EQ(pixel(35, 51), 0xFFFFFFu);
  cairo_surface_destroy(surface);
}

TEST(Surfaces, ScreenCapabilities) {
  CImageDC dc(640, 480);
  EXPECT_FALSE(dc.IsPrinting());
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 640);
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 480);
  EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), -1);
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
  EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 169);
  CImageDC hiDpi(10, 10, 144, 120);
  EXPECT_EQ(hiDpi.GetDeviceCaps(LOGPIXELSX), 144);
  EXPECT_EQ(hiDpi.GetDeviceCaps(LOGPIXELSY), 120);
  CDC memory;
  memory.CreateCompatibleDC(&hiDpi);
  EXPECT_EQ(memory.GetDeviceCaps(LOGPIXELSY), 120);
}

TEST(Surfaces, BitmapsLoadFromPngResources) {
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3, 2);
  cairo_t* cr = cairo_create(picture);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_paint(cr);
  cairo_rectangle(cr, 2, 1, 1, 1);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_fill(cr);
  cairo_destroy(cr);
  std::string png;
  cairo_surface_write_to_png_stream(
      picture,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(picture);

  const CCustomResource resources[] = {{RT_BITMAP, 101, png.data(), png.size()}};
  const CResourceModule module{"gdi_tests", nullptr, 0, resources, 1};
  CResourceModuleRegistrar registered(&module);

  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(101));
  EXPECT_EQ(bitmap.GetSize(), CSize(3, 2));
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  memory.SelectObject(&bitmap);
  EXPECT_EQ(memory.GetPixel(0, 0), kBlue);
  EXPECT_EQ(memory.GetPixel(2, 1), kRed);
  EXPECT_EQ(memory.GetPixel(3, 1), CLR_INVALID);

  CBitmap missing;
  EXPECT_FALSE(missing.LoadBitmap(102));
  EXPECT_FALSE(missing.LoadPng("not a picture"));
  EXPECT_FALSE(missing.LoadPng(std::string_view(png).substr(0, png.size() / 2)));
  EXPECT_EQ(missing.GetSafeHandle(), nullptr);
}
