// The layout preview on screen with the mouse of the toolkit's simulator: the placed views
// drawn where their trackers say, a drag that turns a tiled layout into placed views on one
// page (and a Full Page layout into placed views one per page), the drag held at the page's
// edge, a click that brings a view to the top, and the placed layout printed afterwards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <wx/dcscreen.h>
#include <wx/uiaction.h>

#include "pdf_probe.h"
#include "printview/preview_view.h"
#include "printview/print_preview_view.h"
#include "test_views.h"
#include "timed_steps.h"
#include "ui/windc.h"
#include "ui/wndclass.h"
#include "ui_test_support.h"

inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace zandur::test {
namespace {

using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;
using vorn::ui::test::TimedSteps;

constexpr COLORREF kColours[] = {RGB(220, 40, 40), RGB(40, 160, 60), RGB(40, 80, 220)};

CPrinterPage Letter600() {
  CPrinterPage page;
  page.dpi = 600;
  page.marginLeftInches = page.marginTopInches = page.marginRightInches = page.marginBottomInches = 0.25;
  return page;
}

class LayoutPreview : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("vorn-layout-preview-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    page = std::make_unique<CPrintToFile>((folder / "placed.pdf").string().c_str(), Letter600());
    for (CColourView& view : views) {
      AddView(printing.GetViewList(), &view);
      AddView(printing.GetSelViewList(), &view);
    }
    frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Layout preview", WS_OVERLAPPEDWINDOW, CRect(40, 40, 560, 720)));
    CRect client;
    frame->GetClientRect(&client);
    ASSERT_TRUE(preview.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, client, frame, 1));
  }
  void Show() {
    ASSERT_TRUE(preview.StartPreview(&printing));
    frame->ShowWindow(SW_SHOW);
    Pump(400);
  }
  void TearDown() override {
    preview.EndPreview();
    if (frame) frame->DestroyWindow();
    Pump();
    page.reset();
    std::filesystem::remove_all(folder);
  }

  CPoint Screen(CPoint at) {
    preview.ClientToScreen(&at);
    return at;
  }
  COLORREF ScreenPixel(CPoint at) {
    const CPoint s = Screen(at);
    wxScreenDC screen;
    wxColour colour;
    screen.GetPixel(s.x, s.y, &colour);
    return RGB(colour.Red(), colour.Green(), colour.Blue());
  }
  // Presses at from, moves by (dx, dy) in two steps and lets go.
  void Drag(CPoint from, int dx, int dy) { ASSERT_TRUE(vorn::ui::test::DragWithMouse(preview, from, dx, dy)); }
  CRect OnScreen(int i) const { return printing.GetAtSelRectTracker(i)->m_rect; }

  std::filesystem::path folder;
  std::unique_ptr<CPrintToFile> page;
  CPrintView printing;
  CColourView views[3] = {CColourView("a", kColours[0]), CColourView("b", kColours[1]), CColourView("c", kColours[2])};
  CFrameWnd* frame = nullptr;
  CPreviewVw preview;
  wxUIActionSimulator simulator;
};

TEST_F(LayoutPreview, DraggingATiledViewPlacesTheViewsOnOnePage) {
  Show();
  const CRect before = OnScreen(0);
  ASSERT_FALSE(before.IsRectEmpty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ScreenPixel(OnScreen(i).CenterPoint()), kColours[i]);
  EXPECT_FALSE(SaveScreenshot(frame->GetWxWindow(), "layout_preview_tiled").IsEmpty());

  Drag(before.CenterPoint(), 40, 30);

  EXPECT_EQ(printing.GetPlacement(), 3);
  EXPECT_EQ(printing.GetAppPlacement(), 0);
  CRect moved = before;
  moved.OffsetRect(40, 30);
  CRectTrackerObject* tracker = printing.GetAtSelRectTracker(0);
  EXPECT_EQ(tracker->m_rect, moved);
  const CPreviewMapping& mapping = preview.Mapping();
  EXPECT_EQ(tracker->m_rectPrinter,
            CRect(mapping.ScreenToPrinter(moved.TopLeft()), mapping.ScreenToPrinter(moved.BottomRight())));
  const CRect graph = printing.GetPrintGraphRect();
  const CRect margins = printing.GetPrintMarginRect();
  EXPECT_DOUBLE_EQ(tracker->m_dLeft, (tracker->m_rectPrinter.left - margins.left) * 100.0 / graph.Width());
  EXPECT_DOUBLE_EQ(tracker->m_dBottom, (tracker->m_rectPrinter.bottom - margins.top) * 100.0 / graph.Height());
  // The view pressed is drawn on top of the others: where it now lies over the second, it
  // shows. (The preview is drawn into a picture here: after a held button the screen of the
  // toolkit under Xvfb is no longer read back.)
  EXPECT_EQ(printing.GetZOrderArray().back(), 0);
  CRect client;
  preview.GetClientRect(&client);
  CImageDC picture(client.Width(), client.Height());
  preview.OnDraw(&picture);
  EXPECT_TRUE(picture.SaveAsPng(VORN_UI_ARTIFACTS "/layout_preview_placed.png"));
  EXPECT_EQ(picture.GetPixel(moved.CenterPoint().x, moved.CenterPoint().y), kColours[0]);
  const CRect second = OnScreen(1);
  EXPECT_EQ(picture.GetPixel(second.left + 10, moved.top + 10), kColours[0]);
  EXPECT_EQ(picture.GetPixel(moved.right + 10, moved.top + 10), kColours[1]);

  // The placed layout is what prints, and the candidates' trackers keep it.
  preview.EndPreview();
  printing.OnFilePrint();
  EXPECT_DOUBLE_EQ(printing.GetAtRectTracker(0)->m_dLeft, tracker->m_dLeft);
  vorn::ui::test::PdfPicture paper(page->Path().GetString(), 1, 100);
  const CRect placed = printing.GetAtSelRectTracker(0)->m_rectPrinter;
  const CPoint centre((placed.CenterPoint().x + 150) / 6, (placed.CenterPoint().y + 150) / 6);
  EXPECT_EQ(paper.Pixel(centre.x, centre.y), kColours[0]);
}

TEST_F(LayoutPreview, DraggingInAFullPageLayoutKeepsOneViewPerPage) {
  printing.SetPlacement(0);
  Show();
  EXPECT_EQ(preview.GetPageCount(), 3u);
  preview.OnNextPage();
  EXPECT_EQ(preview.GetCurrentPage(), 2u);
  EXPECT_EQ(preview.GetCurrentTracker(), printing.GetAtSelRectTracker(1));
  Pump(300);
  const CRect whole = OnScreen(1);
  ASSERT_FALSE(whole.IsRectEmpty());
  SaveScreenshot(frame->GetWxWindow(), "layout_preview_full_page");
  EXPECT_EQ(ScreenPixel(whole.CenterPoint()), kColours[1]);
  // Its bottom right handle, pulled in.
  Drag(CPoint(whole.right - 2, whole.bottom - 2), -60, -80);
  EXPECT_EQ(printing.GetPlacement(), 3);
  EXPECT_EQ(printing.GetAppPlacement(), 1);
  EXPECT_EQ(OnScreen(1).TopLeft(), whole.TopLeft());
  EXPECT_LT(printing.GetAtSelRectTracker(1)->m_dRight, 100);
  EXPECT_DOUBLE_EQ(printing.GetAtSelRectTracker(0)->m_dRight, 100);
}

TEST_F(LayoutPreview, ADragIsHeldAtThePagesEdge) {
  Show();
  const CRect before = OnScreen(0);
  const CRect bounds = printing.GetValidPageRect();
  Drag(before.CenterPoint(), -150, -120);
  EXPECT_EQ(OnScreen(0), CRect(bounds.left, bounds.top, bounds.left + before.Width(), bounds.top + before.Height()));
  EXPECT_DOUBLE_EQ(printing.GetAtSelRectTracker(0)->m_dLeft, 0);
  EXPECT_DOUBLE_EQ(printing.GetAtSelRectTracker(0)->m_dTop, 0);
}

TEST_F(LayoutPreview, AClickBringsAViewToTheTopAndMovingTheMouseDoesNot) {
  Show();
  const CPoint first = OnScreen(0).CenterPoint();
  const CPoint third = OnScreen(2).CenterPoint();
  preview.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(first.x, first.y));
  EXPECT_EQ(printing.GetZOrderArray(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(preview.GetCurrentTracker(), printing.GetAtSelRectTracker(0));
  Drag(third, 0, 0);
  Drag(first, 0, 0);
  // The pressed view changes places with the one on top.
  EXPECT_EQ(printing.GetZOrderArray(), (std::vector<int>{2, 1, 0}));
  // A click moves nothing: the tiles stay as they were.
  EXPECT_EQ(printing.GetPlacement(), 1);
}

TEST_F(LayoutPreview, AViewThatGoesWhileShownLeavesNoTrackerBehind) {
  printing.SetPlacement(0);
  auto extra = std::make_unique<CColourView>("extra");
  AddView(printing.GetSelViewList(), extra.get());
  Show();
  preview.OnNextPage();
  preview.OnNextPage();
  preview.OnNextPage();
  ASSERT_EQ(preview.GetCurrentPage(), 4u);
  ASSERT_EQ(preview.GetCurrentTracker(), printing.GetAtSelRectTracker(3));
  extra.reset();
  EXPECT_EQ(preview.GetCurrentTracker(), nullptr);
  // The page of the view that went is drawn empty; the others still are.
  CRect client;
  preview.GetClientRect(&client);
  CImageDC picture(client.Width(), client.Height());
  preview.OnDraw(&picture);
  preview.OnPrevPage();
  preview.OnDraw(&picture);
  EXPECT_EQ(picture.GetPixel(client.Width() / 2, client.Height() / 2), kColours[2]);
}

}  // namespace
}  // namespace zandur::test

namespace zandur::test {
namespace {

// The preview window's page buttons: greyed where there is no page that way.
TEST_F(LayoutPreview, ThePageButtonsAreGreyedWhereThereIsNoOtherPage) {
  const auto enabled = [](CPrintPreviewFrame& window, UINT id) {
    CWnd* button = window.GetDlgItem(id);
    return button && button->IsWindowEnabled();
  };
  const auto click = [](CPrintPreviewFrame& window, UINT id) {
    window.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                       reinterpret_cast<LPARAM>(window.GetDlgItem(id)->GetSafeHwnd()));
    Pump(50);
  };
  printing.SetPlacement(0);  // one view a page: three pages
  CPrintPreviewFrame* window = CPrintPreviewFrame::Open(&printing);
  ASSERT_NE(window, nullptr);
  Pump(200);
  ASSERT_EQ(window->Preview().GetPageCount(), 3u);
  EXPECT_FALSE(enabled(*window, ID_PREVIEW_PREV));
  EXPECT_TRUE(enabled(*window, ID_PREVIEW_NEXT));
  click(*window, ID_PREVIEW_NEXT);
  EXPECT_EQ(window->Preview().GetCurrentPage(), 2u);
  EXPECT_TRUE(enabled(*window, ID_PREVIEW_PREV));
  EXPECT_TRUE(enabled(*window, ID_PREVIEW_NEXT));
  click(*window, ID_PREVIEW_NEXT);
  EXPECT_EQ(window->Preview().GetCurrentPage(), 3u);
  EXPECT_TRUE(enabled(*window, ID_PREVIEW_PREV));
  EXPECT_FALSE(enabled(*window, ID_PREVIEW_NEXT));
  window->DestroyWindow();
  Pump();

  // Tiled, the three views share one page: both greyed.
  printing.SetPlacement(1);
  window = CPrintPreviewFrame::Open(&printing);
  ASSERT_NE(window, nullptr);
  Pump(200);
  ASSERT_EQ(window->Preview().GetPageCount(), 1u);
  EXPECT_FALSE(enabled(*window, ID_PREVIEW_PREV));
  EXPECT_FALSE(enabled(*window, ID_PREVIEW_NEXT));
  window->DestroyWindow();
  Pump();
}

}  // namespace
}  // namespace zandur::test
