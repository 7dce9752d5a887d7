#include "folder_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace general {

CFolderWatch::CFolderWatch(const CString& folder) : m_fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
  if (m_fd < 0) return;
  constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO |
                                IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
  m_watch = ::inotify_add_watch(m_fd, folder, kChanges);
}

CFolderWatch::~CFolderWatch() {
  if (m_fd >= 0) ::close(m_fd);
}

void CFolderWatch::Drain() {
  alignas(inotify_event) char events[4096];
  while (::read(m_fd, events, sizeof events) > 0) {
  }
}

CFolderWatch::Result CFolderWatch::Wait(CEvent& stop, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    pollfd waits[2] = {{stop.Descriptor(), POLLIN, 0}, {IsWatching() ? m_fd : -1, POLLIN, 0}};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    const int ready = ::poll(waits, 2, left > 0 ? static_cast<int>(left) : 0);
    // A wait that fails is waited again.
    if (ready < 0) {
      if (Clock::now() >= until) return Result::kTimedOut;
      continue;
    }
    if (waits[0].revents & POLLIN) {
      stop.Consume();
      return Result::kStopped;
    }
    if (waits[1].revents & POLLIN) {
      Drain();
      return Result::kChanged;
    }
    if (ready == 0) return Result::kTimedOut;
  }
}

}  // namespace general
