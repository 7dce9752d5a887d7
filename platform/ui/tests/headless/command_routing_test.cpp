// Command routing without windows: a frame asks its active view, the view its document, then
// the frame itself and the application; update handlers may pass an item on; a dialog passes
// commands to its owner; nobody's command is disabled where the frame says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/dialog.h"
#include "ui/docview.h"

namespace {

constexpr UINT ID_VIEW_CMD = 0x8001;
constexpr UINT ID_DOC_CMD = 0x8002;
constexpr UINT ID_FRAME_CMD = 0x8003;
constexpr UINT ID_APP_CMD = 0x8004;
constexpr UINT ID_SHARED_CMD = 0x8005;
constexpr UINT ID_NOBODY = 0x8006;
constexpr UINT ID_RANGE_FIRST = 0x8010;
constexpr UINT ID_RANGE_LAST = 0x8013;

std::vector<std::string> g_log;

class CTestApp : public CWinApp {
 public:
  void OnAppCmd() { g_log.push_back("app"); }

 protected:
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
  ON_COMMAND(ID_APP_CMD, OnAppCmd)
END_MESSAGE_MAP()

class CTestDoc : public CDocument {
 public:
  void OnDocCmd() { g_log.push_back("doc"); }
  void OnSharedCmd() { g_log.push_back("doc shared"); }
  void OnUpdateShared(CCmdUI* ui) { ui->SetCheck(1); }

 protected:
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
  ON_COMMAND(ID_DOC_CMD, OnDocCmd)
  ON_COMMAND(ID_SHARED_CMD, OnSharedCmd)
  ON_UPDATE_COMMAND_UI(ID_SHARED_CMD, OnUpdateShared)
END_MESSAGE_MAP()

class CTestView : public CView {
 public:
  void OnDraw(CDC*) override {}
  void OnViewCmd() { g_log.push_back("view"); }
  void OnUpdateShared(CCmdUI* ui) {
    g_log.push_back("view update passes on");
    ui->ContinueRouting();
  }
  void OnRange(UINT id) { g_log.push_back("range " + std::to_string(id - ID_RANGE_FIRST)); }

 protected:
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestView, CView)
  ON_COMMAND(ID_VIEW_CMD, OnViewCmd)
  ON_UPDATE_COMMAND_UI(ID_SHARED_CMD, OnUpdateShared)
  ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
END_MESSAGE_MAP()

class CTestFrame : public CFrameWnd {
 public:
  void OnFrameCmd() { g_log.push_back("frame"); }
  void OnSharedCmd() { g_log.push_back("frame shared"); }
  void OnUpdateFrameCmd(CCmdUI* ui) { ui->Enable(m_frameCmdEnabled); }
  BOOL m_frameCmdEnabled = TRUE;

 protected:
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
  ON_COMMAND(ID_FRAME_CMD, OnFrameCmd)
  ON_COMMAND(ID_SHARED_CMD, OnSharedCmd)
  ON_UPDATE_COMMAND_UI(ID_FRAME_CMD, OnUpdateFrameCmd)
END_MESSAGE_MAP()

// Records what an update handler asked for.
class CRecordingCmdUI : public CCmdUI {
 public:
  void Enable(BOOL bOn) override {
    enabled = bOn;
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int nCheck) override { checked = nCheck; }
  int enabled = -1;
  int checked = -1;
};

class CommandRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    doc.AddView(&view);
    frame.SetActiveView(&view);
  }
  void Command(UINT id) { frame.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0); }

  CTestApp app;
  CTestDoc doc;
  CTestView view;
  CTestFrame frame;
};

TEST_F(CommandRoutingTest, EachCommandReachesTheFirstObjectOnTheRouteThatHandlesIt) {
  Command(ID_VIEW_CMD);
  Command(ID_DOC_CMD);
  Command(ID_FRAME_CMD);
  Command(ID_APP_CMD);
  Command(ID_NOBODY);
  EXPECT_EQ(g_log, (std::vector<std::string>{"view", "doc", "frame", "app"}));
}

TEST_F(CommandRoutingTest, TheDocumentComesBeforeTheFrameAndARangeHandlerGetsTheId) {
  Command(ID_SHARED_CMD);
  Command(ID_RANGE_FIRST + 2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"view update passes on", "doc shared", "range 2"}));
}

TEST_F(CommandRoutingTest, AnUpdateHandlerThatContinuesRoutingLeavesTheItemToTheNextObject) {
  CRecordingCmdUI ui;
  ui.m_nID = ID_SHARED_CMD;
  EXPECT_TRUE(ui.DoUpdate(&frame, TRUE));
  EXPECT_EQ(ui.checked, 1);  // the document's handler
  EXPECT_EQ(ui.enabled, 1);  // nobody enabled it, but a handler exists
}

TEST_F(CommandRoutingTest, AnItemNobodyHandlesIsDisabledWhereTheFrameAsksForIt) {
  CRecordingCmdUI ui;
  ui.m_nID = ID_NOBODY;
  EXPECT_FALSE(ui.DoUpdate(&frame, TRUE));
  EXPECT_EQ(ui.enabled, 0);
  CRecordingCmdUI untouched;
  untouched.m_nID = ID_NOBODY;
  untouched.DoUpdate(&frame, FALSE);
  EXPECT_EQ(untouched.enabled, -1);
}

TEST_F(CommandRoutingTest, ADisabledCommandIsNotCarriedOut) {
  frame.m_frameCmdEnabled = FALSE;
  Command(ID_FRAME_CMD);
  frame.m_frameCmdEnabled = TRUE;
  Command(ID_FRAME_CMD);
  EXPECT_EQ(g_log, (std::vector<std::string>{"frame"}));
}

TEST_F(CommandRoutingTest, AQueryFindsTheHandlerWithoutCallingIt) {
  AFX_CMDHANDLERINFO info{nullptr, nullptr};
  EXPECT_TRUE(frame.OnCmdMsg(ID_DOC_CMD, CN_COMMAND, nullptr, &info));
  EXPECT_EQ(info.pTarget, &doc);
  EXPECT_TRUE(g_log.empty());
}

class COwnedDialog : public CDialog {
 public:
  explicit COwnedDialog(CWnd* owner) : CDialog(100, owner) {}
  void OnDialogCmd() { g_log.push_back("dialog"); }

 protected:
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(COwnedDialog, CDialog)
  ON_COMMAND(ID_VIEW_CMD, OnDialogCmd)
END_MESSAGE_MAP()

TEST_F(CommandRoutingTest, ADialogPassesCommandsItDoesNotHandleToItsOwnerButNotNotifications) {
  COwnedDialog dialog(&frame);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_VIEW_CMD), 0), 0);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_FRAME_CMD), 0), 0);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_APP_CMD), 0), 0);
  // A control's notification (a code other than a command's) stays with the dialog.
  EXPECT_FALSE(dialog.OnCmdMsg(ID_FRAME_CMD, EN_CHANGE, nullptr, nullptr));
  EXPECT_EQ(g_log, (std::vector<std::string>{"dialog", "frame", "app"}));
}

}  // namespace
