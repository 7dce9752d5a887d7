#include "core/sync.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(EventTest, AnAutomaticEventLetsOneWaitThroughAndClears) {
  CEvent event;
  EXPECT_FALSE(event.Lock(0));
  event.SetEvent();
  event.SetEvent();  // setting twice is still one signal
  EXPECT_TRUE(event.Lock(0));
  EXPECT_FALSE(event.Lock(0));
}

TEST(EventTest, AManualEventStaysSetUntilReset) {
  CEvent event(FALSE, TRUE);
  event.SetEvent();
  EXPECT_TRUE(event.Lock(0));
  EXPECT_TRUE(event.Lock(0));
  event.ResetEvent();
  EXPECT_FALSE(event.Lock(0));
}

TEST(EventTest, AWaitEndsWhenAnotherThreadSetsIt) {
  CEvent event;
  std::thread setter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    event.SetEvent();
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(event.Lock(5000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  setter.join();
}

TEST(EventTest, AWaitGivesUpAfterItsTime) {
  CEvent event;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(event.Lock(50));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(45));
}

TEST(EventTest, ItsDescriptorIsReadableWhileSet) {
  CEvent event(TRUE);
  pollfd probe{event.Descriptor(), POLLIN, 0};
  ASSERT_EQ(::poll(&probe, 1, 0), 1);
  EXPECT_TRUE(event.Consume());
  probe.revents = 0;
  EXPECT_EQ(::poll(&probe, 1, 0), 0);
}

}  // namespace
