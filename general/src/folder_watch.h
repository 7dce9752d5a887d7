#pragma once
// Waits for a change in one folder (names, attributes, sizes, writes; not its subfolders and
// not mere reads, which the watcher's own reading would cause), for a stop event, or for a
// time-out, whichever comes first.
#include "core/cstring.h"
#include "core/sync.h"

namespace general {

class CFolderWatch {
 public:
  enum class Result { kChanged, kStopped, kTimedOut };

  explicit CFolderWatch(const CString& folder);
  ~CFolderWatch();
  CFolderWatch(const CFolderWatch&) = delete;
  CFolderWatch& operator=(const CFolderWatch&) = delete;

  // False when the folder cannot be watched; Wait then only times out or stops.
  bool IsWatching() const { return m_watch >= 0; }
  Result Wait(CEvent& stop, int timeoutMs);

 private:
  void Drain();

  int m_fd = -1;
  int m_watch = -1;
};

}  // namespace general
