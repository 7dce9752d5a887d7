// Progress bars made in code, and the pictures of static controls.
#include <gtest/gtest.h>

#include <wx/gauge.h>
#include <wx/statbmp.h>

#include "gdi/gdiobject.h"
#include "ui/controls.h"
#include "ui/docview.h"
#include "ui/icons.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = new CFrameWnd;
    ASSERT_TRUE(frame_->Create(nullptr, "Progress"));
    ASSERT_TRUE(bar_.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 30), frame_, 8000));
  }
  void TearDown() override {
    bar_.DestroyWindow();
    frame_->DestroyWindow();
    Pump(20);
  }

  CFrameWnd* frame_ = nullptr;
  CProgressCtrl bar_;
};

TEST_F(ProgressTest, PositionsStayInTheRangeAndStepsStartAgainPastTheTop) {
  EXPECT_NE(dynamic_cast<wxGauge*>(bar_.GetWxWindow()), nullptr);
  bar_.SetRange(10, 30);
  int low = 0;
  int high = 0;
  bar_.GetRange(low, high);
  EXPECT_EQ(low, 10);
  EXPECT_EQ(high, 30);
  EXPECT_EQ(bar_.GetPos(), 10);  // kept inside the new range
  EXPECT_EQ(bar_.SetStep(8), 10);
  EXPECT_EQ(bar_.StepIt(), 10);
  EXPECT_EQ(bar_.StepIt(), 18);
  EXPECT_EQ(bar_.StepIt(), 26);
  EXPECT_EQ(bar_.GetPos(), 14);  // 34 is past 30: again from the bottom
  EXPECT_EQ(bar_.SetPos(99), 14);
  EXPECT_EQ(bar_.GetPos(), 30);
  EXPECT_EQ(bar_.OffsetPos(-50), 30);
  EXPECT_EQ(bar_.GetPos(), 10);
  bar_.SetRange(0, static_cast<short>(-536));  // a 16-bit bound: 65000
  bar_.GetRange(low, high);
  EXPECT_EQ(high, 65000);
}

TEST(PictureStaticTest, AStaticShowsTheIconOrBitmapItIsGiven) {
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "Pictures"));
  auto* control = new wxStaticBitmap(frame->GetWxWindow(), 1001, wxBitmap());
  CStatic picture;
  ASSERT_TRUE(picture.SubclassWindow(CWnd::FromWxWindow(control)->m_hWnd));

  const HICON icon = LoadIcon(nullptr, IDI_WARNING);
  EXPECT_EQ(picture.SetIcon(icon), nullptr);
  EXPECT_EQ(picture.GetIcon(), icon);
  EXPECT_TRUE(control->GetBitmap().IsOk());

  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 20, 12));
  EXPECT_EQ(picture.SetBitmap(bitmap), icon);
  EXPECT_EQ(picture.GetBitmap(), bitmap.GetSafeHandle());
  EXPECT_EQ(control->GetBitmap().GetSize(), wxSize(20, 12));
  picture.UnsubclassWindow();
  frame->DestroyWindow();
  Pump(20);
}

}  // namespace
}  // namespace vorn::ui::test
