// Print views with windows: the view list built from the views on screen, a shown view that
// prints itself when nothing is chosen, and every printed view laid out for its window again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "pdf_probe.h"
#include "test_views.h"
#include "ui/wndclass.h"
#include "ui_test_support.h"

inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace zandur::test {
namespace {

class ViewWindows : public testing::Test {
 protected:
  void SetUp() override {
    frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Views", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
    ASSERT_TRUE(shown.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), frame, 1));
    ASSERT_TRUE(other.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(200, 0, 400, 150), frame, 2));
    ASSERT_TRUE(hidden.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD, CRect(0, 150, 200, 300), frame, 3));
    frame->ShowWindow(SW_SHOW);
    vorn::ui::test::Pump(200);
  }
  void TearDown() override {
    frame->DestroyWindow();
    vorn::ui::test::Pump();
  }

  CFrameWnd* frame = nullptr;
  CColourView shown{"shown", RGB(200, 60, 20)};
  CColourView other{"other"};
  CColourView hidden{"hidden"};
};

TEST_F(ViewWindows, TheViewListTakesTheViewsOnScreenAfterThoseItHolds) {
  CPtrList list;
  AddView(&list, &hidden);
  EXPECT_EQ(BuildViewList(&list), 3);
  EXPECT_EQ(GetViewFromIndex(&list, 0), &hidden);
  EXPECT_EQ(GetViewFromIndex(&list, 1), &shown);
  EXPECT_EQ(GetViewFromIndex(&list, 2), &other);
  EXPECT_EQ(BuildViewList(&list), 3);
}

TEST_F(ViewWindows, AShownViewWithNothingChosenPrintsItselfAloneAndIsLaidOutAgain) {
  AddView(shown.GetViewList(), &other);
  const auto folder = std::filesystem::temp_directory_path() / ("vorn-view-windows-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string pdf = (folder / "alone.pdf").string();
  CPrinterPage page;
  page.dpi = 300;
  {
    CPrintToFile file(pdf.c_str(), page);
    shown.OnFilePrint();
    EXPECT_EQ(file.LastJobPages(), 1);
  }
  EXPECT_EQ(shown.GetViewListSize(), 0);
  ASSERT_EQ(shown.GetSelViewListSize(), 1);
  EXPECT_EQ(GetViewFromIndex(shown.GetSelViewList(), 0), &shown);
  // Drawn over the whole graph area, then given its window's rectangle back.
  ASSERT_GE(shown.rects.size(), 2u);
  EXPECT_EQ(shown.rects[shown.rects.size() - 2], shown.GetPrintGraphRect());
  CRect client;
  shown.GetClientRect(&client);
  EXPECT_EQ(shown.rects.back(), client);
  vorn::ui::test::PdfPicture paper(pdf, 1, 50);
  EXPECT_EQ(paper.Pixel(paper.Width() / 2, paper.Height() / 2), RGB(200, 60, 20));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zandur::test
