// The forced shutdown over real windows: boxes that close themselves, a refused start, and a
// shutdown that saves the unsaved work, closes the dialogs and the main window.
#include "general/ui/autokill_windows.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include <wx/dialog.h>

#include "autokill_fakes.h"
#include "family_settings.h"
#include "general/ui/status_box.h"
#include "ui/app.h"
#include "ui/docview.h"
#include "ui/wxsink.h"
#include "ui_test_support.h"

namespace {

using general::test::FamilySettings;
using general::test::LogEntries;
using vorn::ui::test::Pump;

class AutoKillWindows : public ::testing::Test {
 protected:
  void Control(const std::string& text) const { general::test::WriteControlFile(places_, text); }
  // Handles the program's messages until the condition holds (at most a while).
  template <class Condition>
  bool PumpUntil(Condition condition, int ms = 20000) {
    for (int waited = 0; waited < ms && !condition(); waited += 10) Pump(10);
    return condition();
  }

  FamilySettings settings_;
  general::AutoKillPlaces places_ = general::test::PlacesIn(settings_.Folder());
};

TEST_F(AutoKillWindows, ABoxClosesItselfWhenItsTimeIsUp) {
  CWxMessageSink windows;
  CScopedMessageSink shown(&windows);
  struct Case {
    UINT type;
    int answer;
  };
  for (const Case& c : {Case{MB_OK | MB_ICONEXCLAMATION, IDOK}, Case{MB_YESNO, IDNO}, Case{MB_OKCANCEL, IDCANCEL}}) {
    int stay = 300;
    EXPECT_EQ(AutoKillMessageBox(nullptr, "VORN will be closing in approx. 30 minute(s)!\n", "ZEB32 Application",
                                 c.type, &stay),
              c.answer);
    EXPECT_GE(stay, 300);
    EXPECT_LT(stay, 10000);
  }
}

TEST_F(AutoKillWindows, AnAnnouncedShutdownRefusesTheStart) {
  Control("[Kill VORN Process]\nKill Time=15\nKill Message=New release\n");
  AutoKillControl control;
  EXPECT_FALSE(general::StartAutoKill(&control, places_));
  EXPECT_EQ(control.thread, nullptr);
  EXPECT_EQ(control.stopEvent, nullptr);
  ASSERT_EQ(settings_.Messages().Messages().size(), 1u);
  const auto& box = settings_.Messages().Messages()[0];
  EXPECT_EQ(box.text, "Unable to start VORN!\nNew release");
  EXPECT_EQ(box.caption, "ZEB32 Application");
  EXPECT_EQ(box.type & MB_ICONMASK, MB_ICONSTOP);
  ASSERT_EQ(LogEntries(places_).size(), 1u);
}

TEST_F(AutoKillWindows, AWatcherStopsWhenTheProgramCloses) {
  AutoKillControl control;
  ASSERT_TRUE(general::StartAutoKill(&control, places_));
  EXPECT_EQ(control.state.load(), 0);
  StopAutoKill(&control);
  EXPECT_EQ(control.thread, nullptr);
  EXPECT_EQ(control.stopEvent, nullptr);
}

TEST_F(AutoKillWindows, WithTheSwitchOffNoWatcherRuns) {
  settings_.SetFamily("System", "Auto Kill Active", "No");
  AutoKillControl control;
  EXPECT_TRUE(InitAutoKill(&control));
  EXPECT_EQ(control.thread, nullptr);
  EXPECT_TRUE(control.ended.load());
  StopAutoKill(&control);
}

// A project that saves itself where it is told.
class Project : public CDocument {
 public:
  BOOL OnSaveDocument(LPCTSTR path) override {
    std::ofstream out(path, std::ios::binary);
    out << "project " << GetTitle().GetString();
    return out.good();
  }
};

TEST_F(AutoKillWindows, TheShutdownSavesWorkAndClosesTheWindows) {
  CWinApp app("VORN");
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "VORN"));
  frame->ShowWindow(SW_SHOW);
  app.m_pMainWnd = frame;
  Project north;
  north.SetTitle("north");
  north.SetPathName(settings_.Path("north.vrn").c_str());
  north.SetModifiedFlag();
  Project south;  // saved: nothing to keep
  south.SetPathName(settings_.Path("south.vrn").c_str());
  CStatusBoxDlg progress(TRUE, frame, TRUE);
  Pump(50);

  AutoKillControl control;
  ASSERT_TRUE(general::StartAutoKill(&control, places_));
  Control("[Kill VORN Process]\nKill Time=0\n");
  ASSERT_TRUE(PumpUntil([&] { return control.ended.load() != 0; }));
  EndAutoKill(&control);

  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  EXPECT_TRUE(progress.IsCanceled(FALSE));
  EXPECT_FALSE(north.IsModified());
  EXPECT_EQ(settings_.Read("north.vrn.recovered"), "project north");
  EXPECT_FALSE(settings_.Exists("south.vrn.recovered"));
  const std::vector<std::string> log = LogEntries(places_);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_NE(log[1].find("=Unsaved work saved to " + settings_.Path("north.vrn.recovered")), std::string::npos);
  EXPECT_NE(log[2].find("=Self Terminated"), std::string::npos);
  std::vector<CString> texts;
  for (const auto& box : settings_.Messages().Messages()) texts.push_back(box.text);
  EXPECT_EQ(texts, (std::vector<CString>{"VORN will be closing in approx. 0 minute(s)!\n", "VORN is closing!"}));
}

}  // namespace
