// The progress box on a display: it opens with "Initializing...", counts with its bar, and a
// Cancel (button, window manager or CloseStatusBox) ends it for good.
#include "general/ui/status_box.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>

#include "ui/app.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::Pump;

// Counts how often the box hears Cancel.
class CountedStatusBox : public CStatusBoxDlg {
 public:
  using CStatusBoxDlg::CStatusBoxDlg;
  int cancels = 0;

 protected:
  void OnCancel() override {
    ++cancels;
    CStatusBoxDlg::OnCancel();
  }
};

CString Text(CWnd& box, int id) {
  CString text;
  box.GetDlgItemText(id, text);
  return text;
}

CString Caption(CWnd& box) {
  CString text;
  box.GetWindowText(text);
  return text;
}

wxGauge* Bar(CWnd& box) { return dynamic_cast<wxGauge*>(box.GetWxWindow()->FindWindow(CStatusBoxDlg::IDC_PROGRESS)); }

// A press of the box's Cancel button as the toolkit delivers it, waiting in the queue.
void QueueCancelPress(CWnd& box) {
  wxWindow* button = box.GetWxWindow()->FindWindow(wxID_CANCEL);
  ASSERT_NE(button, nullptr);
  auto* press = new wxCommandEvent(wxEVT_BUTTON, wxID_CANCEL);
  press->SetEventObject(button);
  button->GetEventHandler()->QueueEvent(press);
}

TEST(StatusBoxWindow, OpensInitializingAndCounts) {
  CStatusBoxDlg box;
  ASSERT_NE(box.m_hWnd, nullptr);
  Pump(100);
  EXPECT_TRUE(box.IsWindowVisible());
  EXPECT_EQ(Caption(box), "Status");
  EXPECT_EQ(Text(box, CStatusBoxDlg::IDC_STATUS_LINE2), "Initializing...");
  ASSERT_NE(Bar(box), nullptr);
  EXPECT_TRUE(box.GetDlgItem(IDCANCEL)->IsWindowVisible());

  box.SetDlgTitleText("Importing wells");
  box.UpdateStatusLine("Field: North Sea", 1);
  box.UpdateStatusLine("Well 3 of 10", 2);
  box.UpdateStatusLine("not shown", 3);
  EXPECT_EQ(Caption(box), "Importing wells");
  EXPECT_EQ(Text(box, CStatusBoxDlg::IDC_STATUS_LINE1), "Field: North Sea");
  EXPECT_EQ(Text(box, CStatusBoxDlg::IDC_STATUS_LINE2), "Well 3 of 10");

  box.SetRange(0, 10);
  EXPECT_EQ(box.SetStep(1), 5);  // the box starts with a step of 5
  EXPECT_EQ(box.StepIt(), 0);
  EXPECT_EQ(box.StepIt(), 1);
  EXPECT_EQ(box.StepIt(), 2);
  EXPECT_EQ(Bar(box)->GetValue(), 3);
  EXPECT_EQ(Bar(box)->GetRange(), 10);
  EXPECT_EQ(box.SetPos(9), 3);
  EXPECT_EQ(box.OffsetPos(5), 9);
  EXPECT_EQ(Bar(box)->GetValue(), 10);  // held at the top
  box.SetPos(3);
  Pump(400);  // drawn on screen before its picture is taken
  vorn::ui::test::SaveScreenshot(box.GetWxWindow(), "status_box");
  EXPECT_FALSE(box.IsCanceled(TRUE));
}

TEST(StatusBoxWindow, CancelEndsTheBoxForGood) {
  CountedStatusBox box(TRUE, nullptr, TRUE);
  Pump(100);
  QueueCancelPress(box);
  EXPECT_FALSE(box.IsCanceled(FALSE));  // not asked to handle messages: nothing seen yet
  EXPECT_TRUE(box.IsCanceled(TRUE));
  EXPECT_EQ(box.m_hWnd, nullptr);
  EXPECT_EQ(box.StepIt(), 0);
  EXPECT_EQ(box.SetPos(4), 0);
  box.UpdateStatusLine("ignored", 1);
  box.CloseStatusBox();
  EXPECT_EQ(box.cancels, 1);
  EXPECT_TRUE(box.IsCanceled(TRUE));
}

TEST(StatusBoxWindow, ClosingByTheWindowManagerIsCancel) {
  CStatusBoxDlg box;
  Pump(100);
  box.GetWxWindow()->Close();
  Pump(50);
  EXPECT_TRUE(box.IsCanceled(FALSE));
  EXPECT_EQ(box.m_hWnd, nullptr);
}

TEST(StatusBoxWindow, CloseStatusBoxCancelsOnce) {
  auto box = std::make_unique<CountedStatusBox>(TRUE, nullptr, TRUE);
  box->CloseStatusBox();
  EXPECT_TRUE(box->IsCanceled(FALSE));
  EXPECT_EQ(box->cancels, 1);
  box.reset();  // no second Cancel from the destructor (it would fail on a freed counter)
}

TEST(StatusBoxWindow, OnlyACancelableBoxHandlesMessagesAndShowsCancel) {
  for (const BOOL cancelable : {FALSE, TRUE}) {
    CStatusBoxDlg box(TRUE, nullptr, cancelable);
    Pump(100);
    EXPECT_EQ(box.GetDlgItem(IDCANCEL)->IsWindowVisible() != 0, cancelable != 0);
    bool handled = false;
    wxTheApp->CallAfter([&] { handled = true; });
    EXPECT_FALSE(box.IsCanceled(TRUE));
    EXPECT_EQ(handled, cancelable != 0) << cancelable;
    Pump(20);
    EXPECT_TRUE(handled);
  }
}

TEST(StatusBoxWindow, ABoxMadeLaterShowsNothingUntilCreated) {
  CStatusBoxDlg box(FALSE, nullptr, TRUE);
  EXPECT_EQ(box.m_hWnd, nullptr);
  EXPECT_EQ(box.StepIt(), 0);
  ASSERT_TRUE(box.Create());
  EXPECT_NE(box.m_hWnd, nullptr);
  EXPECT_TRUE(box.Create());  // once only
}

TEST(StatusBoxWindow, TheProgramsOtherWindowsTakeNoInputMeanwhile) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Main window");
  frame->Show();
  Pump(50);
  {
    CStatusBoxDlg box;
    Pump(50);
    EXPECT_FALSE(frame->IsEnabled());
    EXPECT_TRUE(box.GetWxWindow()->IsEnabled());
    box.CloseStatusBox();
    EXPECT_TRUE(frame->IsEnabled());
  }
  frame->Destroy();
  Pump(50);
}

}  // namespace
