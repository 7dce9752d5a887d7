// The rich edit control in a real window: text streamed in and out byte for byte, lines and
// positions, selection and the clipboard, searching, the character format.
#include <gtest/gtest.h>

#include <string>

#include "ui/clipboard.h"
#include "ui/docview.h"
#include "ui/richedit.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

struct Source {
  std::string bytes;
  std::size_t at = 0;
};

DWORD ReadSource(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* got) {
  auto* source = reinterpret_cast<Source*>(cookie);
  // Small pieces, so the control has to join them.
  const std::size_t n = std::min<std::size_t>({static_cast<std::size_t>(size), 7, source->bytes.size() - source->at});
  std::copy_n(source->bytes.data() + source->at, n, buffer);
  source->at += n;
  *got = static_cast<LONG>(n);
  return 0;
}

struct Sink {
  std::string bytes;
  std::size_t failAfter = std::string::npos;
};

DWORD WriteSink(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* taken) {
  auto* sink = reinterpret_cast<Sink*>(cookie);
  if (sink->bytes.size() >= sink->failAfter) return 28;  // no space left
  sink->bytes.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size));
  *taken = size;
  return 0;
}

class RichEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Rich edit", WS_OVERLAPPEDWINDOW, CRect(20, 20, 520, 380)));
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_READONLY | ES_MULTILINE |
                                ES_AUTOHSCROLL | ES_AUTOVSCROLL,
                            CRect(0, 0, 480, 320), frame, 1001));
    frame->ShowWindow(SW_SHOW);
    Pump();
  }
  void TearDown() override {
    if (frame->GetSafeHwnd()) frame->DestroyWindow();
    Pump();
  }

  long Load(const std::string& bytes) {
    Source source{bytes};
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, &ReadSource};
    return edit.StreamIn(SF_TEXT, stream);
  }
  std::string Save() {
    Sink sink;
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&sink), 0, &WriteSink};
    edit.StreamOut(SF_TEXT, stream);
    return sink.bytes;
  }

  CFrameWnd* frame = nullptr;
  CRichEditCtrl edit;
};

TEST_F(RichEditTest, TextStreamsInAndOutByteForByte) {
  const std::string report = "  Title\r\n\r\nRow 1   12.5\r\n\f\r\nPage 2\r\n";
  EXPECT_EQ(Load(report), 31);  // each CR LF is one character in the control
  EXPECT_EQ(Save(), report);
  EXPECT_EQ(edit.GetClassName(), "RichEdit20A");
  // 8-bit text that is not UTF-8 is Windows-1252 and goes back out as it came.
  const std::string degrees = "T = 200 \xB0" "F\r\n";
  Load(degrees);
  EXPECT_EQ(edit.GetTextLength(), 11);
  EXPECT_EQ(Save(), degrees);
  const std::string utf8 = "Pétrole\r\n";
  Load(utf8);
  EXPECT_EQ(edit.GetTextLength(), 8);
  EXPECT_EQ(Save(), utf8);
  // The window's text is the same text.
  Load(report);
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, CString(report));
}

TEST_F(RichEditTest, AWriterThatFailsStopsTheStreamWithItsError) {
  Load(std::string(200000, 'x'));
  Sink sink;
  sink.failAfter = 65536;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&sink), 0, &WriteSink};
  EXPECT_EQ(edit.StreamOut(SF_TEXT, stream), 65536);
  EXPECT_EQ(stream.dwError, 28u);
}

TEST_F(RichEditTest, LinesAndPositions) {
  Load("first\r\n\fsecond\r\nthird");
  EXPECT_EQ(edit.GetLineCount(), 3);
  char buffer[16] = {};
  EXPECT_EQ(edit.GetLine(1, buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "\fsec");
  EXPECT_EQ(edit.GetLine(2, buffer, 16), 5);
  EXPECT_EQ(edit.GetLine(3, buffer, 16), 0);
  EXPECT_EQ(edit.LineIndex(1), 6);
  EXPECT_EQ(edit.LineIndex(3), -1);
  EXPECT_EQ(edit.LineFromChar(13), 1);
  EXPECT_EQ(edit.LineFromChar(14), 2);
  const CPoint second = edit.GetCharPos(edit.LineIndex(1));
  const CPoint third = edit.GetCharPos(edit.LineIndex(2));
  EXPECT_GT(second.y, 0);
  EXPECT_EQ(third.y, 2 * second.y);
  EXPECT_GT(edit.GetCharPos(2).x, edit.GetCharPos(1).x);
}

TEST_F(RichEditTest, ScrollingMovesTheFirstVisibleLine) {
  std::string many;
  for (int i = 0; i < 200; ++i) many += "line " + std::to_string(i) + "\r\n";
  Load(many);
  EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
  edit.LineScroll(50);
  EXPECT_EQ(edit.GetFirstVisibleLine(), 50);
  EXPECT_EQ(edit.GetCharPos(edit.LineIndex(50)).y, 0);
  EXPECT_LT(edit.GetCharPos(edit.LineIndex(10)).y, 0);
  edit.LineScroll(-1000);
  EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
  // Selecting scrolls the selection's end into view.
  edit.SetSel(edit.LineIndex(150), edit.LineIndex(150) + 4);
  EXPECT_GT(edit.GetFirstVisibleLine(), 100);
  EXPECT_LE(edit.GetFirstVisibleLine(), 150);
}

TEST_F(RichEditTest, TheSelectionGoesToTheClipboard) {
  Load("Rate  12.5\r\nTotal 30.0\r\n");
  edit.SetSel(6, 16);
  long start = 0, end = 0;
  edit.GetSel(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 16);
  EXPECT_EQ(edit.GetSelText(), "12.5\r\nTotal");
  edit.Copy();
  EXPECT_EQ(GetClipboardText(), "12.5\r\nTotal");
  edit.SetSel(0, -1);
  EXPECT_EQ(edit.GetSelText(), "Rate  12.5\r\nTotal 30.0\r\n");
  edit.SendMessage(WM_COPY);
  EXPECT_EQ(GetClipboardText(), "Rate  12.5\r\nTotal 30.0\r\n");
  // -1 as the start leaves nothing selected.
  edit.SetSel(-1, 0);
  EXPECT_EQ(edit.GetSelText(), "");
  // Replacing the selection changes the text.
  edit.SetSel(0, 4);
  edit.ReplaceSel("Flow");
  EXPECT_EQ(Save(), "Flow  12.5\r\nTotal 30.0\r\n");
  EXPECT_TRUE(edit.GetModify());
}

TEST_F(RichEditTest, FindTextSearchesForwardWithTheFlagsGiven) {
  Load("Gas cap gas\r\nGASEOUS gas_cap");
  FINDTEXTEX find{{0, -1}, "gas", {0, 0}};
  EXPECT_EQ(edit.FindText(0, &find), 0);
  EXPECT_EQ(find.chrgText.cpMin, 0);
  EXPECT_EQ(find.chrgText.cpMax, 3);
  EXPECT_EQ(edit.FindText(FR_MATCHCASE, &find), 8);
  find.chrg.cpMin = 9;
  EXPECT_EQ(edit.FindText(FR_WHOLEWORD, &find), -1);
  EXPECT_EQ(find.chrgText.cpMin, -1);
  EXPECT_EQ(edit.FindText(FR_MATCHCASE | FR_WHOLEWORD, &find), -1);
  FINDTEXTEX word{{0, -1}, "GAS", {0, 0}};
  EXPECT_EQ(edit.FindText(FR_MATCHCASE | FR_WHOLEWORD, &word), -1);
  EXPECT_EQ(edit.FindText(FR_MATCHCASE, &word), 12);
}

TEST_F(RichEditTest, TheCharacterFormatAppliesToAllTheText) {
  Load("one\r\ntwo\r\n");
  const int tenPoint = edit.GetCharPos(edit.LineIndex(1)).y;
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_SIZE | CFM_BOLD | CFM_COLOR | CFM_FACE;
  format.dwEffects = CFE_BOLD;
  format.yHeight = 400;  // 20 points
  format.crTextColor = RGB(200, 0, 0);
  std::snprintf(format.szFaceName, LF_FACESIZE, "%s", "Courier New");
  ASSERT_TRUE(edit.SetDefaultCharFormat(format));
  EXPECT_NEAR(edit.GetCharPos(edit.LineIndex(1)).y, 2 * tenPoint, 2);
  CHARFORMAT now{};
  edit.GetDefaultCharFormat(now);
  EXPECT_EQ(now.yHeight, 400);
  EXPECT_EQ(now.crTextColor, RGB(200, 0, 0));
  EXPECT_EQ(now.dwEffects & (CFE_BOLD | CFE_AUTOCOLOR), CFE_BOLD);
  const LOGFONT font = LogFontOf(now, 96);
  EXPECT_EQ(font.lfHeight, -27);
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_STREQ(font.lfFaceName, "Courier New");
}

}  // namespace
}  // namespace vorn::ui::test
