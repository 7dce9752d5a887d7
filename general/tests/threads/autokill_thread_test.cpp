#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "autokill_fakes.h"
#include "family_settings.h"
#include "general/autokill.h"

namespace {

using general::CAutoKillWatcher;
using general::test::FakeClock;
using general::test::FakeProgram;
using general::test::LogEntries;
using general::test::UtcTime;

// Waits (really) until the condition holds, for at most a few seconds.
template <class Condition>
bool Eventually(Condition condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class WatcherThreadTest : public ::testing::Test {
 protected:
  void Control(const std::string& text) const { general::test::WriteControlFile(places_, text); }
  void StopWatcher() {
    control_.stopEvent->SetEvent();
    ASSERT_TRUE(Eventually([&] { return control_.ended.load() != 0; }));
    EndAutoKill(&control_);
    EXPECT_EQ(control_.thread, nullptr);
    EXPECT_EQ(control_.stopEvent, nullptr);
  }

  general::test::FamilySettings settings_;
  general::AutoKillPlaces places_ = general::test::PlacesIn(settings_.Folder());
  FakeClock clock_{UtcTime(2024, 3, 5, 10, 0, 0)};
  FakeProgram program_{clock_};
  AutoKillControl control_;
};

TEST_F(WatcherThreadTest, ARefusedStartEndsTheWatcher) {
  Control("[Kill VORN Process]\nKill Time=30\n");
  ASSERT_TRUE(general::StartAutoKillWatcher(&control_, places_, program_, clock_));
  ASSERT_TRUE(Eventually([&] { return control_.ended.load() != 0; }));
  EXPECT_EQ(control_.state.load(), CAutoKillWatcher::kRefused);
  EndAutoKill(&control_);
  EXPECT_EQ(control_.thread, nullptr);
  EXPECT_EQ(program_.Boxes().size(), 1u);
}

TEST_F(WatcherThreadTest, AChangeInTheFolderIsSeenAtOnce) {
  ASSERT_TRUE(general::StartAutoKillWatcher(&control_, places_, program_, clock_));
  ASSERT_TRUE(Eventually([&] { return control_.state.load() == CAutoKillWatcher::kRunning; }));
  EndAutoKill(&control_);  // still running: nothing changes
  ASSERT_NE(control_.thread, nullptr);

  Control("[Kill VORN Process]\nKill Time=30\n");
  ASSERT_TRUE(Eventually([&] { return control_.state.load() == CAutoKillWatcher::kCountingDown; }));
  EXPECT_EQ(program_.Boxes().size(), 1u);
  StopWatcher();
  EXPECT_EQ(LogEntries(places_).back(), "tester at 10:00:00 on 03/05/2024 (2)=User Terminated!");
}

TEST_F(WatcherThreadTest, WithoutChangesTheFileIsReadEveryInterval) {
  places_.folder = settings_.MakeFolder("quiet");  // the watched folder stays as it is
  places_.checkIntervalMs = 50;
  ASSERT_TRUE(general::StartAutoKillWatcher(&control_, places_, program_, clock_));
  ASSERT_TRUE(Eventually([&] { return control_.state.load() == CAutoKillWatcher::kRunning; }));
  Control("[Kill VORN Process]\nKill Time=30\n");
  ASSERT_TRUE(Eventually([&] { return control_.state.load() == CAutoKillWatcher::kCountingDown; }));
  StopWatcher();
}

TEST_F(WatcherThreadTest, TheDeadlineEndsTheWatcherAfterTheShutdown) {
  ASSERT_TRUE(general::StartAutoKillWatcher(&control_, places_, program_, clock_));
  ASSERT_TRUE(Eventually([&] { return control_.state.load() == CAutoKillWatcher::kRunning; }));
  Control("[Kill VORN Process]\nKill Time=0\n");
  ASSERT_TRUE(Eventually([&] { return control_.ended.load() != 0; }));
  EndAutoKill(&control_);
  const std::string last = LogEntries(places_).back();
  EXPECT_EQ(last.substr(last.find('=')), "=Self Terminated");
}

}  // namespace
