#pragma once
// Runs steps from a timer, one a tick, whatever loop is running at the time: the way a test
// acts inside a loop that does not return until the user is done (a drag, a tracked mouse).
// A step returns false to be tried again on the next tick.
#include <functional>
#include <memory>
#include <vector>

#include <wx/timer.h>

namespace vorn::ui::test {

class TimedSteps : public wxTimer {
 public:
  using Step = std::function<bool()>;

  explicit TimedSteps(int timeoutMs = 15000) : timeoutMs_(timeoutMs) {}
  ~TimedSteps() override { Stop(); }

  TimedSteps& Then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  TimedSteps& Do(std::function<void()> step) {
    return Then([step] {
      step();
      return true;
    });
  }
  // Lets the toolkit handle what the previous step started.
  TimedSteps& Settle(int ticks = 5) {
    auto left = std::make_shared<int>(ticks);
    return Then([left] { return --*left <= 0; });
  }
  void Begin() { wxTimer::Start(kTickMs); }
  bool Finished() const { return next_ >= steps_.size(); }
  bool TimedOut() const { return timedOut_; }

  void Notify() override {
    elapsed_ += kTickMs;
    if (Finished() || elapsed_ > timeoutMs_) {
      timedOut_ = !Finished();
      Stop();
      return;
    }
    // A step may run a loop of its own; the ticks wait until it is back.
    Stop();
    if (steps_[next_]()) ++next_;
    if (!Finished()) wxTimer::Start(kTickMs);
  }

 private:
  static constexpr int kTickMs = 20;
  std::vector<Step> steps_;
  size_t next_ = 0;
  int elapsed_ = 0;
  int timeoutMs_;
  bool timedOut_ = false;
};

}  // namespace vorn::ui::test
