// What the user does in a rich edit control: dragging and double clicks select, keys move and
// extend the selection and copy it; the selection shows in the highlight colours.
#include <gtest/gtest.h>

#include <wx/dcscreen.h>
#include <wx/uiaction.h>

#include <string>

#include "ui/clipboard.h"
#include "ui/docview.h"
#include "ui/richedit.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

DWORD ReadString(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* got) {
  auto* text = reinterpret_cast<std::string*>(cookie);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), text->size());
  std::copy_n(text->data(), n, buffer);
  text->erase(0, n);
  *got = static_cast<LONG>(n);
  return 0;
}

COLORREF ScreenPixel(const CPoint& at) {
  wxScreenDC screen;
  wxColour colour;
  screen.GetPixel(at.x, at.y, &colour);
  return RGB(colour.Red(), colour.Green(), colour.Blue());
}

class RichEditInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Rich edit", WS_OVERLAPPEDWINDOW, CRect(40, 40, 540, 400)));
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_READONLY | ES_MULTILINE,
                            CRect(0, 0, 480, 320), frame, 1001));
    std::string text = "Pressure history\r\nwell  A-12  3000.5\r\nwell  B-7   2950.0\r\n";
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&text), 0, &ReadString};
    edit.StreamIn(SF_TEXT, stream);
    frame->ShowWindow(SW_SHOW);
    Pump(300);
  }
  void TearDown() override {
    if (frame->GetSafeHwnd()) frame->DestroyWindow();
    Pump();
  }

  // The screen point in the middle of the character's cell.
  CPoint OnScreen(long index) {
    CPoint at = edit.GetCharPos(index);
    const int height = edit.GetCharPos(edit.LineIndex(1)).y - edit.GetCharPos(0).y;
    at.Offset(2, height / 2);
    edit.ClientToScreen(&at);
    return at;
  }

  CFrameWnd* frame = nullptr;
  CRichEditCtrl edit;
  wxUIActionSimulator simulator;
};

TEST_F(RichEditInputTest, DraggingSelectsAndTheSelectionIsHighlighted) {
  const CPoint from = OnScreen(edit.LineIndex(1) + 6);
  const CPoint to = OnScreen(edit.LineIndex(2) + 4);
  simulator.MouseMove(from.x - 2, from.y);
  Pump(50);
  simulator.MouseDown();
  Pump(50);
  simulator.MouseMove(to.x - 2, to.y);
  Pump(50);
  simulator.MouseUp();
  Pump(200);
  EXPECT_EQ(edit.GetSelText(), "A-12  3000.5\r\nwell");
  // Inside the selection the highlight, outside it the window's background.
  const CPoint inside = OnScreen(edit.LineIndex(1) + 11);
  const CPoint outside = OnScreen(edit.LineIndex(2) + 12);
  EXPECT_EQ(ScreenPixel(CPoint(inside.x - 2, inside.y + 1)), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(ScreenPixel(CPoint(outside.x - 2, outside.y + 1)), GetSysColor(COLOR_WINDOW));
  EXPECT_FALSE(SaveScreenshot(frame->GetWxWindow(), "rich_edit_selection").IsEmpty());
}

TEST_F(RichEditInputTest, ADoubleClickSelectsAWordAndKeysExtendAndCopy) {
  const CPoint word = OnScreen(2);
  simulator.MouseMove(word.x, word.y);
  Pump(50);
  simulator.MouseDblClick();
  Pump(200);
  EXPECT_EQ(edit.GetSelText(), "Pressure");
  simulator.KeyDown(WXK_DOWN, wxMOD_SHIFT);
  simulator.KeyUp(WXK_DOWN, wxMOD_SHIFT);
  Pump(100);
  EXPECT_EQ(edit.GetSelText(), "Pressure history\r\nwell  A-");
  simulator.Char('c', wxMOD_CONTROL);
  Pump(100);
  EXPECT_EQ(GetClipboardText(), "Pressure history\r\nwell  A-");
  simulator.Char('a', wxMOD_CONTROL);
  Pump(100);
  EXPECT_EQ(edit.GetSelText(), "Pressure history\r\nwell  A-12  3000.5\r\nwell  B-7   2950.0\r\n");
  simulator.KeyDown(WXK_END, wxMOD_CONTROL);
  simulator.KeyUp(WXK_END, wxMOD_CONTROL);
  Pump(100);
  long start = 0, end = 0;
  edit.GetSel(start, end);
  EXPECT_EQ(start, edit.GetTextLength());
  EXPECT_EQ(end, edit.GetTextLength());
}

}  // namespace
}  // namespace vorn::ui::test
