#pragma once
// CEvent: a signal one thread sets and another waits for, as the system's threads use it. An
// automatic-reset event lets one wait through and is cleared by it; a manual-reset event stays
// set until ResetEvent. The event is also a descriptor that poll(2) reports readable while it
// is set, so a thread can wait for it together with other descriptors.
#include "core/wintypes.h"

constexpr DWORD INFINITE = 0xFFFFFFFF;

class CEvent {
 public:
  explicit CEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = FALSE);
  ~CEvent();
  CEvent(const CEvent&) = delete;
  CEvent& operator=(const CEvent&) = delete;

  BOOL SetEvent();
  BOOL ResetEvent();
  // Waits until the event is set or the time (milliseconds) has passed; TRUE when it was set.
  // An automatic-reset event is cleared by the wait that took it.
  BOOL Lock(DWORD timeoutMs = INFINITE);
  BOOL Unlock() { return TRUE; }

  // Readable while the event is set; -1 when the event could not be made.
  int Descriptor() const { return m_fd; }
  BOOL IsManualReset() const { return m_manualReset; }
  // Takes the signal of an automatic-reset event that poll reported set (nothing for a
  // manual-reset one); TRUE when it was still set.
  BOOL Consume();

 private:
  int m_fd = -1;
  BOOL m_manualReset;
};
