// Message maps without windows: lookup order, reflection and the standard handling of an
// object that has no window.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "core/messages.h"
#include "ui/wnd.h"

namespace {

std::vector<std::string> g_calls;

class CBaseWnd : public CWnd {
 public:
  void OnSize(UINT nType, int cx, int cy) {
    g_calls.push_back("base size " + std::to_string(nType) + " " + std::to_string(cx) + "x" + std::to_string(cy));
  }
  void OnTimer(UINT_PTR id) { g_calls.push_back("base timer " + std::to_string(id)); }
  void OnChar(UINT nChar, UINT, UINT) { g_calls.push_back(std::string("base char ") + static_cast<char>(nChar)); }

 protected:
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_CHAR()
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
 public:
  void OnSize(UINT nType, int cx, int cy) {
    g_calls.push_back("derived size");
    CBaseWnd::OnSize(nType, cx, cy);
  }
  LRESULT OnUserMessage(WPARAM wParam, LPARAM lParam) {
    g_calls.push_back("user " + std::to_string(wParam) + " " + std::to_string(lParam));
    return 42;
  }

 protected:
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
  ON_WM_SIZE()
  ON_MESSAGE(WM_USER + 5, OnUserMessage)
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
};

TEST_F(MessageMapTest, TheMostDerivedEntryWinsAndTheBaseEntryServesTheRest) {
  CDerivedWnd wnd;
  wnd.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480));
  wnd.SendMessage(WM_TIMER, 7);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"derived size", "base size 2 640x480", "base timer 7"}));
}

TEST_F(MessageMapTest, HandlersGetTheirArgumentsUnpackedAndReturnTheirResult) {
  CDerivedWnd wnd;
  EXPECT_EQ(wnd.SendMessage(WM_USER + 5, 3, -9), 42);
  wnd.SendMessage(WM_CHAR, 'q', MAKELPARAM(1, 0));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"user 3 -9", "base char q"}));
}

TEST_F(MessageMapTest, AnUnmappedMessageGetsTheStandardHandling) {
  CDerivedWnd wnd;
  EXPECT_EQ(wnd.SendMessage(WM_USER + 6, 1, 2), 0);
  EXPECT_TRUE(g_calls.empty());
}

TEST(WindowlessValue, AnObjectWithoutAWindowKeepsItsTextCheckAndSelection) {
  CWnd wnd;
  EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
  wnd.SetWindowText("Reservoir A");
  CString text;
  wnd.GetWindowText(text);
  EXPECT_EQ(text, "Reservoir A");
  EXPECT_EQ(wnd.GetWindowTextLength(), 11);
  char small[5];
  EXPECT_EQ(wnd.GetWindowText(small, sizeof small), 4);
  EXPECT_STREQ(small, "Rese");
  wnd.SendMessage(BM_SETCHECK, BST_CHECKED);
  EXPECT_EQ(wnd.SendMessage(BM_GETCHECK), BST_CHECKED);
  wnd.SendMessage(LB_SETSEL, TRUE, 4);
  wnd.SendMessage(LB_SETSEL, TRUE, 1);
  wnd.SendMessage(LB_SETSEL, FALSE, 4);
  int items[4] = {};
  EXPECT_EQ(wnd.SendMessage(LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(items)), 1);
  EXPECT_EQ(items[0], 1);
  // Without a window a list has no items to add to.
  EXPECT_EQ(wnd.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x")), CB_ERR);
}

}  // namespace

namespace {

class CThrowingWnd : public CWnd {
 public:
  void OnTimer(UINT_PTR id) {
    if (id == 1) AfxThrowFileException(CFileException::fileNotFound, -1, "case.vrn");
    if (id == 2) AfxThrowUserException();
  }
  int OnCreate(LPCREATESTRUCT) { throw std::runtime_error("no room"); }

 protected:
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
  ON_WM_TIMER()
  ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(HandlerExceptions, AnExceptionEndsTheMessageAndTheUserIsToldOnce) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  CThrowingWnd wnd;
  EXPECT_EQ(wnd.SendMessage(WM_TIMER, 1), 0);
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(wnd.SendMessage(WM_TIMER, 2), 0);  // the user was told by whoever threw it
  EXPECT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(wnd.SendMessage(WM_CREATE), -1);
  ASSERT_EQ(sink.Messages().size(), 2u);
  EXPECT_EQ(sink.LastText(), "Unexpected error: no room");
}

}  // namespace
