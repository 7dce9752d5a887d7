// What the controls paint and the edit events around the keystrokes: owner-drawn swatches and
// line samples on screen, the edit's own colours, paste and Delete checked like typing.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dcscreen.h>

#include "core/messages.h"
#include "typed_control_test_support.h"
#include "well_test_dialog.h"

namespace kaldor::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::SaveScreenshot;

// The colour on screen at a point of the control's window, from its top left.
COLORREF PixelOf(const CWnd& control, int dx, int dy) {
  CRect rect;
  control.GetWindowRect(&rect);
  wxScreenDC screen;
  wxColour colour;
  screen.GetPixel(rect.left + dx, rect.top + dy, &colour);
  return RGB(colour.Red(), colour.Green(), colour.Blue());
}

CPoint Middle(const CWnd& control) {
  CRect rect;
  control.GetClientRect(&rect);
  return CPoint(rect.Width() / 2, rect.Height() / 2);
}

class ControlPaintingTest : public ::testing::Test {
 protected:
  INT_PTR Run(ModalDriver& driver) { return RunModal(driver, dialog); }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CWellTestDialog dialog;
};

TEST_F(ControlPaintingTest, OwnerDrawnControlsShowTheirColoursAndTheEditItsOwn) {
  dialog.m_pressure.SetBkColor(RGB(255, 255, 0));
  dialog.m_gasRate.SetBkColor(RGB(0, 255, 255));
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(dialog.m_lineType.GetCount(), kCurveTypeCount);
    EXPECT_EQ(dialog.m_lineType.GetItemType(1), 1);
    dialog.m_marker.SetColor(RGB(0, 128, 0), TRUE);
  });
  driver.Settle(10);
  driver.Then([&](wxDialog& window) {
    SaveScreenshot(&window, "well_test_painting");
    // The swatch of the selected colour, the marker button's fill and outline, the edit's
    // background right of its text.
    const CPoint colourMiddle = Middle(dialog.m_colour);
    EXPECT_EQ(PixelOf(dialog.m_colour, colourMiddle.x / 2, colourMiddle.y), RGB(255, 0, 0));
    const CPoint markerMiddle = Middle(dialog.m_marker);
    EXPECT_EQ(PixelOf(dialog.m_marker, markerMiddle.x, markerMiddle.y), RGB(0, 128, 0));
    CRect pressure;
    dialog.m_pressure.GetClientRect(&pressure);
    EXPECT_EQ(PixelOf(dialog.m_pressure, pressure.Width() - 12, pressure.Height() / 2), RGB(255, 255, 0));
    CRect rate;
    dialog.m_gasRate.GetClientRect(&rate);
    EXPECT_EQ(PixelOf(dialog.m_gasRate, rate.Width() / 2, rate.Height() / 2), RGB(0, 255, 255));
    // The statics and the check box took the dialog's background as their shared parent colour.
    EXPECT_NE(StaticParentColour().Last(), kNoColour);
    EXPECT_EQ(ButtonParentColour().Last(), StaticParentColour().Last());
    dialog.EndDialog(IDCANCEL);
  });
  Run(driver);
}

TEST_F(ControlPaintingTest, PasteAndDeleteAreCheckedEvenWithoutCheckingWhileTyping) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    CDoubleEdit& pressure = dialog.m_pressure;
    pressure.SetDynamicErrChecking(0);
    pressure.SetWindowText("");
    Type(pressure, "1x5");
    EXPECT_EQ(TextOf(pressure), "1x5");
    EXPECT_TRUE(sink.Beeps().empty());
    // Deleting the 5 leaves "1x", which is refused.
    pressure.SetSel(2, 2);
    pressure.SendMessage(WM_KEYDOWN, VK_DELETE, MAKELPARAM(1, 0));
    EXPECT_EQ(TextOf(pressure), "1x5");
    EXPECT_EQ(sink.Beeps().size(), 1u);

    pressure.SetWindowText("2");
    pressure.SetSel(1, 1);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("5a"));
    wxTheClipboard->Close();
    EXPECT_EQ(pressure.SendMessage(WM_PASTE), 1);
    EXPECT_EQ(TextOf(pressure), "2");
    EXPECT_EQ(sink.Beeps().size(), 2u);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("50"));
    wxTheClipboard->Close();
    EXPECT_EQ(pressure.SendMessage(WM_PASTE), 1);
    EXPECT_EQ(TextOf(pressure), "250");
    EXPECT_EQ(sink.Beeps().size(), 2u);
    dialog.EndDialog(IDCANCEL);
  });
  Run(driver);
}

}  // namespace
}  // namespace kaldor::test
