// What windows show on screen: pictures of the test dialog for a person to look at, and the
// pixels that owner-drawn and self-painting windows put there. (They read the screen, so each
// runs in a process and on a display of its own, as CTest runs it.)
#include <gtest/gtest.h>

#include <wx/dcscreen.h>

#include <ostream>
#include <vector>

#include "case_data_dialog.h"
#include "ui/docview.h"
#include "ui/windc.h"
#include "ui/wndclass.h"
#include "ui_test_support.h"

inline void PrintTo(const CSize& size, std::ostream* out) { *out << size.cx << "x" << size.cy; }

namespace vorn::ui::test {
namespace {

constexpr COLORREF kPaint = RGB(200, 30, 40);

COLORREF ScreenPixel(CWnd& wnd, int dx, int dy) {
  CRect rect;
  wnd.GetWindowRect(&rect);
  wxScreenDC screen;
  wxColour colour;
  screen.GetPixel(rect.left + dx, rect.top + dy, &colour);
  return RGB(colour.Red(), colour.Green(), colour.Blue());
}

class CSwatchButton : public CButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, kPaint);
  }
};

// A plain window that paints itself and hears its size.
class CCanvas : public CWnd {
 public:
  std::vector<CSize> sizes;
  int paints = 0;

 protected:
  void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kPaint);
    ++paints;
  }
  void OnSize(UINT nType, int cx, int cy) {
    sizes.emplace_back(cx, cy);
    CWnd::OnSize(nType, cx, cy);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCanvas, CWnd)
  ON_WM_PAINT()
  ON_WM_SIZE()
END_MESSAGE_MAP()

using ScreenPicturesTest = CaseDataTest;

TEST_F(ScreenPicturesTest, AScreenshotOfTheTestDialogIsSaved) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    dialog.m_wells.SetSel(1);
    dialog.m_wells.SetSel(3);
    dialog.SendDlgItemMessage(IDC_COLOUR, CB_ADDSTRING, 0, 0x0000FF);
    dialog.SendDlgItemMessage(IDC_COLOUR, CB_SETCURSEL, 0);
  });
  driver.Settle(10);
  driver.Then([&](wxDialog& window) {
    EXPECT_FALSE(SaveScreenshot(&window, "case_data_dialog").IsEmpty());
    dialog.EndDialog(IDCANCEL);
  });
  Run(driver);
}

TEST_F(ScreenPicturesTest, AnOwnerDrawnButtonShowsWhatItsObjectDraws) {
  CSwatchButton swatch;
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    ASSERT_TRUE(swatch.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 50, 30), &dialog, 34009));
  });
  driver.Settle(10);
  driver.Then([&](wxDialog& window) {
    EXPECT_EQ(ScreenPixel(swatch, 20, 10), kPaint);
    SaveScreenshot(&window, "owner_drawn_button");
    dialog.EndDialog(IDCANCEL);
  });
  Run(driver);
}

TEST_F(ScreenPicturesTest, AWindowThatPaintsItselfDrawsThroughTheDrawingLayer) {
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "Canvas", WS_OVERLAPPEDWINDOW, CRect(40, 40, 360, 280)));
  CCanvas canvas;
  ASSERT_TRUE(canvas.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), frame, 1));
  frame->ShowWindow(SW_SHOW);
  Pump(300);
  EXPECT_GT(canvas.paints, 0);
  ASSERT_FALSE(canvas.sizes.empty());
  // A frame's only child fills its client area, as a frame's view does.
  CRect client;
  frame->GetClientRect(&client);
  EXPECT_EQ(canvas.sizes.back(), client.Size());
  EXPECT_EQ(ScreenPixel(canvas, 100, 50), kPaint);
  EXPECT_FALSE(SaveScreenshot(frame->GetWxWindow(), "canvas_frame").IsEmpty());
  canvas.MoveWindow(0, 0, 120, 60);
  Pump(100);
  EXPECT_EQ(canvas.sizes.back(), CSize(120, 60));
  // A context outside painting measures and reads the window's background.
  CDC* dc = canvas.GetDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_GT(dc->GetTextExtent("Pressure").cx, 0);
  EXPECT_EQ(canvas.ReleaseDC(dc), 1);
  frame->DestroyWindow();
  Pump();
  EXPECT_EQ(canvas.GetSafeHwnd(), nullptr);
}

}  // namespace
}  // namespace vorn::ui::test
