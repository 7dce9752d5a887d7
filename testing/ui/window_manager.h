#pragma once
// A real window manager on the test's own display, for the tests of what only a desktop does:
// stacking windows, giving the focus, activating. Other tests run without one. The stacking
// and the active window are read from the X server as the manager publishes them (EWMH), with
// xprop.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vorn::ui::test {

// Openbox on $DISPLAY while the object lives: started, and waited for until it manages the
// display (it names itself on the root window); stopped when the object goes.
class ScopedWindowManager {
 public:
  explicit ScopedWindowManager(const std::filesystem::path& folder);
  ~ScopedWindowManager();
  ScopedWindowManager(const ScopedWindowManager&) = delete;
  ScopedWindowManager& operator=(const ScopedWindowManager&) = delete;

  bool Managing() const { return managing_; }
  // What the manager wrote, for a failure's message.
  std::string Log() const;

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  bool managing_ = false;
};

using WindowId = unsigned long;

// The managed top-level windows from the bottom of the stack to its top.
std::vector<WindowId> StackedWindows();
// The window the manager made active, 0 for none.
WindowId ActiveWindow();
// The window a dialog is transient for, 0 for none.
WindowId TransientFor(WindowId window);
std::string WindowTitle(WindowId window);

}  // namespace vorn::ui::test
