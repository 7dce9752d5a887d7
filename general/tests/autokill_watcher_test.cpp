#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "autokill_fakes.h"
#include "family_settings.h"
#include "general/autokill.h"

namespace {

using general::CAutoKillWatcher;
using general::test::FakeClock;
using general::test::FakeProgram;
using general::test::FamilySettings;
using general::test::LogEntries;
using general::test::UtcTime;
using Box = FakeProgram::Box;

constexpr UINT kWarning = MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL;
constexpr UINT kStop = MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL;

Box Warning(const std::string& text, int stayMs) { return {text, "ZEB32 Application", kWarning, stayMs}; }

class WatcherTest : public ::testing::Test {
 protected:
  void Control(const std::string& text) const { general::test::WriteControlFile(places_, text); }
  std::string At(int hour, int minute, int second) const {
    char key[64];
    std::snprintf(key, sizeof key, "tester at %02d:%02d:%02d on 03/05/2024", hour, minute, second);
    return key;
  }
  std::string Entry(int hour, int minute, int second, const std::string& event) const {
    return At(hour, minute, second) + "=" + event;
  }
  // The watcher once started (nothing announced at the start).
  void Started() {
    ASSERT_TRUE(watcher_.CheckStartup());
    watcher_.CheckMessages();
  }

  FamilySettings settings_;
  general::AutoKillPlaces places_ = general::test::PlacesIn(settings_.Folder());
  FakeClock clock_{UtcTime(2024, 3, 5, 10, 0, 0)};
  FakeProgram program_{clock_};
  CAutoKillWatcher watcher_{places_, program_, clock_};
};

TEST_F(WatcherTest, AnAnnouncedShutdownRefusesTheStart) {
  struct Case {
    const char* control;
    const char* message;
  };
  const Case cases[] = {
      {"[Kill VORN Process]\nKill Time=30\nKill Message=Files are being updated\n", "Files are being updated"},
      {"[Kill VORN Process]\nKill Time=\n", ""},
      {"[Kill All Processes]\nKill Time=5\nKill Message=Server move\n", "Server move"},
  };
  for (const Case& c : cases) {
    Control(c.control);
    FakeProgram program(clock_);
    CAutoKillWatcher watcher(places_, program, clock_);
    EXPECT_FALSE(watcher.CheckStartup()) << c.control;
    EXPECT_EQ(watcher.State(), CAutoKillWatcher::kRefused);
    const Box refusal{std::string("Unable to start VORN!\n") + c.message, "ZEB32 Application", kStop, 10000};
    EXPECT_EQ(program.Boxes(), std::vector<Box>{refusal}) << c.control;
  }
  ASSERT_EQ(LogEntries(places_).size(), 3u);
  EXPECT_EQ(LogEntries(places_)[0], Entry(10, 0, 0, "Attempted to open the App. The App self terminated"));
  EXPECT_EQ(LogEntries(places_)[1], At(10, 0, 0) + " (2)=Attempted to open the App. The App self terminated");
  EXPECT_EQ(LogEntries(places_)[2], At(10, 0, 0) + " (3)=Attempted to open the App. The App self terminated");
}

TEST_F(WatcherTest, WithoutAnnouncementTheProgramRuns) {
  Started();
  EXPECT_EQ(watcher_.State(), CAutoKillWatcher::kRunning);
  EXPECT_TRUE(watcher_.Check());
  EXPECT_TRUE(program_.Boxes().empty());
  EXPECT_TRUE(LogEntries(places_).empty());
}

TEST_F(WatcherTest, AnAnnouncementCountsDownWithRemindersToTheShutdown) {
  Started();
  clock_.AdvanceMinutes(40);  // 10:40
  Control("[Kill VORN Process]\nKill Time=30\nKill Message=Back at noon\n");
  program_.userTakesMs = 5 * 60000;  // the user closes the message at 10:45
  ASSERT_TRUE(watcher_.Check());
  program_.userTakesMs = 0;
  EXPECT_EQ(watcher_.State(), CAutoKillWatcher::kCountingDown);
  EXPECT_EQ(watcher_.Deadline(), UtcTime(2024, 3, 5, 11, 15, 0));
  EXPECT_EQ(program_.Boxes(), std::vector<Box>{Warning("VORN will be closing in approx. 30 minute(s)!\nBack at noon",
                                                       450000)});
  EXPECT_EQ(LogEntries(places_),
            std::vector<std::string>{Entry(10, 40, 0, "Will Self Terminate in approx. 30 minutes")});

  program_.ClearBoxes();
  clock_.AdvanceMinutes(9);  // 10:54: no reminder yet
  ASSERT_TRUE(watcher_.Check());
  EXPECT_TRUE(program_.Boxes().empty());
  clock_.AdvanceMinutes(1);  // 10:55: ten minutes after the box closed
  ASSERT_TRUE(watcher_.Check());
  clock_.AdvanceMinutes(10);  // 11:05
  ASSERT_TRUE(watcher_.Check());
  EXPECT_EQ(program_.Boxes(),
            (std::vector<Box>{Warning("VORN will be closing in approx. 20 minute(s)!\nBack at noon", 450000),
                              Warning("VORN will be closing in approx. 10 minute(s)!\nBack at noon", 450000)}));

  clock_.Advance(9 * 60000 + 59000);  // 11:14:59
  ASSERT_TRUE(watcher_.Check());
  clock_.Advance(1000);  // 11:15:00
  EXPECT_FALSE(watcher_.Check());
  EXPECT_EQ(program_.Boxes().back(), Warning("VORN is closing!", 10000));
  EXPECT_EQ(LogEntries(places_).back(), Entry(11, 15, 1, "Self Terminated"));
}

TEST_F(WatcherTest, AChangedTimeIsARevisedAnnouncement) {
  Started();
  Control("[Kill VORN Process]\nKill Time=30\n");
  watcher_.Check();
  clock_.AdvanceMinutes(5);
  watcher_.Check();  // unchanged: nothing new
  Control("[Kill VORN Process]\nKill Time=15\nRemind User Interval=4\n");
  watcher_.Check();
  EXPECT_EQ(watcher_.Deadline(), UtcTime(2024, 3, 5, 10, 20, 0));
  EXPECT_EQ(watcher_.NextReminder(), UtcTime(2024, 3, 5, 10, 9, 0));
  EXPECT_EQ(program_.Boxes().size(), 2u);
  EXPECT_EQ(program_.Boxes().back(), Warning("VORN will be closing in approx. 15 minute(s)!\n", 180000));
  EXPECT_EQ(LogEntries(places_), (std::vector<std::string>{
                                     Entry(10, 0, 0, "Will Self Terminate in approx. 30 minutes"),
                                     Entry(10, 5, 0, "Will Self Terminate in approx 15 minutes (Revised)"),
                                 }));
}

TEST_F(WatcherTest, AWithdrawnAnnouncementSaysSo) {
  Started();
  Control("[Kill VORN Process]\nKill Time=30\n");
  watcher_.Check();
  clock_.AdvanceMinutes(3);
  Control("[Kill VORN Process]\n");
  EXPECT_TRUE(watcher_.Check());
  EXPECT_EQ(watcher_.State(), CAutoKillWatcher::kRunning);
  EXPECT_EQ(program_.Boxes().back(), Warning("VORN WILL NOT BE CLOSING!", 600000));
  EXPECT_EQ(LogEntries(places_).back(), Entry(10, 3, 0, "Self Terminate Process Aborted"));
  clock_.AdvanceMinutes(60);
  EXPECT_TRUE(watcher_.Check());  // no shutdown after the old deadline
}

TEST_F(WatcherTest, AnAnnouncementForAllIsLoggedInTheProgramsOwnSection) {
  Started();
  Control("[Kill All Processes]\nKill Time=20\nKill Message=Server move\n");
  watcher_.Check();
  EXPECT_EQ(watcher_.KillSection(), "Kill All Processes");
  EXPECT_EQ(program_.Boxes().back(), Warning("VORN will be closing in approx. 20 minute(s)!\nServer move", 450000));
  EXPECT_EQ(LogEntries(places_), std::vector<std::string>{Entry(10, 0, 0, "Will Self Terminate in approx. 20 minutes")});
  Control("");
  watcher_.Check();
  EXPECT_EQ(watcher_.KillSection(), "Kill VORN Process");
}

TEST_F(WatcherTest, ClosingTheProgramWhileCountingDownIsLogged) {
  Started();
  watcher_.Stop();
  EXPECT_TRUE(LogEntries(places_).empty());
  Control("[Kill VORN Process]\nKill Time=30\n");
  watcher_.Check();
  clock_.AdvanceMinutes(2);
  watcher_.Stop();
  EXPECT_EQ(LogEntries(places_).back(), Entry(10, 2, 0, "User Terminated!"));
}

TEST_F(WatcherTest, AnUpdateMessageIsShownAtOnceThenEveryInterval) {
  Control("[All Processes Update Message]\nMessage=Maintenance tonight\n");
  Started();
  EXPECT_EQ(program_.Boxes(), std::vector<Box>{Warning("Maintenance tonight", 300000)});
  clock_.AdvanceMinutes(9);
  watcher_.Check();
  EXPECT_EQ(program_.Boxes().size(), 1u);
  clock_.AdvanceMinutes(1);
  watcher_.Check();
  EXPECT_EQ(program_.Boxes().size(), 2u);
  Control("[All Processes Update Message]\nMessage=New tables\n"
          "[VORN Update Message]\nMessage Interval=2\nMessage Box Duration=1\n");
  clock_.AdvanceMinutes(1);
  watcher_.Check();
  EXPECT_EQ(program_.Boxes().back(), Warning("New tables", 60000));
  Control("");
  clock_.AdvanceMinutes(5);
  watcher_.Check();
  EXPECT_EQ(program_.Boxes().size(), 3u);
}

TEST_F(WatcherTest, AControlFileOthersMayWriteIsIgnoredAndLoggedOnce) {
  Started();
  Control("[Kill VORN Process]\nKill Time=0\n");
  ::chmod(places_.controlFile, 0666);
  EXPECT_TRUE(watcher_.Check());
  EXPECT_TRUE(watcher_.Check());
  EXPECT_EQ(watcher_.State(), CAutoKillWatcher::kRunning);
  EXPECT_TRUE(program_.Boxes().empty());
  ASSERT_EQ(LogEntries(places_).size(), 1u);
  EXPECT_NE(LogEntries(places_)[0].find("Control file ignored"), std::string::npos);
  ::chmod(places_.controlFile, 0620);
  EXPECT_TRUE(watcher_.Check());
  EXPECT_EQ(LogEntries(places_).size(), 1u);
  Control("[Kill VORN Process]\nKill Time=10\n");
  watcher_.Check();
  EXPECT_EQ(watcher_.State(), CAutoKillWatcher::kCountingDown);
}

TEST_F(WatcherTest, AControlFileOfAnotherOwnerIsIgnored) {
  Control("[Kill VORN Process]\nKill Time=10\n");
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  ASSERT_EQ(::chown(places_.controlFile, 4242, 4242), 0);
  ASSERT_EQ(::chown(places_.folder, 4343, 4343), 0);
  EXPECT_TRUE(watcher_.CheckStartup());
  ASSERT_EQ(LogEntries(places_).size(), 1u);
  ASSERT_EQ(::chown(places_.folder, 4242, 4242), 0);  // the folder's owner may
  EXPECT_FALSE(watcher_.CheckStartup());
  ASSERT_EQ(::chown(places_.folder, 0, 0), 0);
}

TEST_F(WatcherTest, TheShutdownSavesWorkThenClosesEverything) {
  Started();
  program_.recoveries = {{"/data/north.vrn.recovered", true}, {"/data/south.vrn.recovered", false}};
  program_.dialogsLeft = 2;
  Control("[Kill VORN Process]\nKill Time=1\n");
  watcher_.Check();
  clock_.AdvanceMinutes(1);
  EXPECT_FALSE(watcher_.Check());
  EXPECT_EQ(program_.Steps(), (std::vector<std::string>{"save", "discard", "dialogs", "dialogs", "dialogs",
                                                        "dismisser on", "close main", "dismisser off"}));
  const std::vector<std::string> log = LogEntries(places_);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1], Entry(10, 1, 0, "Unsaved work saved to /data/north.vrn.recovered"));
  EXPECT_EQ(log[2], At(10, 1, 0) + " (2)=Unsaved work could not be saved to /data/south.vrn.recovered");
  EXPECT_EQ(log[3], Entry(10, 1, 3, "Self Terminated"));
}

TEST_F(WatcherTest, AMainWindowThatStaysEndsInAnAbort) {
  Started();
  program_.mainWindowClosesWhenAsked = false;
  Control("[Kill VORN Process]\nKill Time=0\n");
  EXPECT_FALSE(watcher_.Check());
  const std::vector<std::string> steps = program_.Steps();
  EXPECT_EQ(std::vector<std::string>(steps.end() - 4, steps.end()),
            (std::vector<std::string>{"close main", "send close", "dismisser off", "abort"}));
}

TEST_F(WatcherTest, ADialogMainWindowIsEndedWithoutWaiting) {
  Started();
  program_.mainWindowIsDialog = true;
  program_.mainWindowCloses = true;
  Control("[Kill VORN Process]\nKill Time=0\n");
  EXPECT_FALSE(watcher_.Check());
  const std::vector<std::string> steps = program_.Steps();
  EXPECT_EQ(steps.back(), "dismisser off");
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "abort"), 0);
}

}  // namespace
