#include "core/sync.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

CEvent::CEvent(BOOL initiallyOwn, BOOL manualReset)
    : m_fd(::eventfd(initiallyOwn ? 1 : 0, EFD_CLOEXEC | EFD_NONBLOCK)), m_manualReset(manualReset) {}

CEvent::~CEvent() {
  if (m_fd >= 0) ::close(m_fd);
}

BOOL CEvent::SetEvent() {
  if (m_fd < 0) return FALSE;
  // The counter stays at 1 however often the event is set: read it first.
  std::uint64_t value = 0;
  while (::read(m_fd, &value, sizeof value) < 0 && errno == EINTR) {
  }
  value = 1;
  ssize_t written;
  do {
    written = ::write(m_fd, &value, sizeof value);
  } while (written < 0 && errno == EINTR);
  return written == sizeof value;
}

BOOL CEvent::ResetEvent() {
  if (m_fd < 0) return FALSE;
  std::uint64_t value = 0;
  while (::read(m_fd, &value, sizeof value) < 0 && errno == EINTR) {
  }
  return TRUE;
}

BOOL CEvent::Consume() {
  if (m_fd < 0) return FALSE;
  if (m_manualReset) {
    pollfd probe{m_fd, POLLIN, 0};
    return ::poll(&probe, 1, 0) > 0;
  }
  std::uint64_t value = 0;
  ssize_t got;
  do {
    got = ::read(m_fd, &value, sizeof value);
  } while (got < 0 && errno == EINTR);
  return got == sizeof value;
}

BOOL CEvent::Lock(DWORD timeoutMs) {
  if (m_fd < 0) return FALSE;
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs == INFINITE ? 0 : timeoutMs);
  for (;;) {
    int wait = -1;
    if (timeoutMs != INFINITE) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      wait = left > 0 ? static_cast<int>(left) : 0;
    }
    pollfd probe{m_fd, POLLIN, 0};
    const int ready = ::poll(&probe, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return FALSE;
    // Another waiter may have taken an automatic-reset signal first: wait on.
    if (Consume()) return TRUE;
    if (timeoutMs != INFINITE && Clock::now() >= until) return FALSE;
  }
}
