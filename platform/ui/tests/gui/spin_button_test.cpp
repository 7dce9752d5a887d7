// Up-down controls: range, position and buddy, and the arrows heard by the parent first, which
// may change the step or keep the position; a wrapping control goes round at either end.
#include <gtest/gtest.h>

#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <vector>

#include "ui/controls.h"
#include "ui/docview.h"
#include "ui/msgmap.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

constexpr int kSpinId = 1001;

// A parent that hears the arrows: it may double the step or refuse the change.
class CSpinParent : public CFrameWnd {
 public:
  int stepFactor = 1;
  bool refuse = false;
  std::vector<int> heardPositions;

 protected:
  void OnDelta(NMHDR* header, LRESULT* result) {
    auto* change = reinterpret_cast<NMUPDOWN*>(header);
    heardPositions.push_back(change->iPos);
    change->iDelta *= stepFactor;
    *result = refuse ? 1 : 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSpinParent, CFrameWnd)
  ON_NOTIFY(UDN_DELTAPOS, kSpinId, OnDelta)
END_MESSAGE_MAP()

class SpinButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = new CSpinParent;
    ASSERT_TRUE(parent_->Create(nullptr, "Spin"));
    spin_ = new wxSpinButton(parent_->GetWxWindow(), kSpinId, wxDefaultPosition, wxDefaultSize,
                             wxSP_VERTICAL | wxSP_WRAP);
    buddy_ = new wxTextCtrl(parent_->GetWxWindow(), 1002);
    ASSERT_TRUE(control_.SubclassWindow(CWnd::FromWxWindow(spin_)->m_hWnd));
    control_.SetBuddy(CWnd::FromWxWindow(buddy_));
    control_.SetRange32(2, 6);
  }
  void TearDown() override {
    control_.UnsubclassWindow();
    parent_->DestroyWindow();
    Pump(20);
  }
  // One arrow as the toolkit sends it: the position one step on, or round at an end.
  void Arrow(bool up) {
    int next = spin_->GetValue() + (up ? 1 : -1);
    if (next > spin_->GetMax()) next = spin_->GetMin();
    if (next < spin_->GetMin()) next = spin_->GetMax();
    wxSpinEvent event(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, kSpinId);
    event.SetPosition(next);
    event.SetEventObject(spin_);
    spin_->ProcessWindowEvent(event);
    Pump(10);
  }

  CSpinParent* parent_ = nullptr;
  wxSpinButton* spin_ = nullptr;
  wxTextCtrl* buddy_ = nullptr;
  CSpinButtonCtrl control_;
};

TEST_F(SpinButtonTest, RangePositionAndBuddyFollowOneAnother) {
  int low = 0, high = 0;
  control_.GetRange32(low, high);
  EXPECT_EQ(low, 2);
  EXPECT_EQ(high, 6);
  control_.SetPos32(9);
  EXPECT_EQ(control_.GetPos32(), 6) << "kept in the range";
  EXPECT_EQ(buddy_->GetValue(), "6");
  buddy_->ChangeValue("3");
  EXPECT_EQ(control_.GetPos32(), 3) << "a typed count is the position";
  EXPECT_EQ(control_.GetBuddy(), CWnd::FromWxWindow(buddy_));
}

TEST_F(SpinButtonTest, TheParentChoosesTheStepAndTheControlWraps) {
  parent_->stepFactor = 2;
  control_.SetPos32(2);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    Arrow(true);
    shown.push_back(buddy_->GetValue().ToStdString());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "6", "2", "4"}));
  EXPECT_EQ(parent_->heardPositions, (std::vector<int>{2, 4, 6, 2}));
  EXPECT_EQ(control_.GetPos32(), 4);
  Arrow(false);
  Arrow(false);
  EXPECT_EQ(buddy_->GetValue(), "6") << "down from 2 wraps to the top";
}

TEST_F(SpinButtonTest, ARefusedChangeKeepsThePosition) {
  control_.SetPos32(3);
  parent_->refuse = true;
  Arrow(true);
  EXPECT_EQ(control_.GetPos32(), 3);
  EXPECT_EQ(buddy_->GetValue(), "3");
}

}  // namespace
}  // namespace vorn::ui::test
