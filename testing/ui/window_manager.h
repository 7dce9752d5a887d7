#pragma once
// A real window manager on the test's own display, for the tests of what only a desktop does:
// stacking windows, giving the focus, activating, framing and placing them. Other tests run
// without one. The stacking, the active window and the frames are read from the X server as the
// manager publishes them (EWMH), with xprop and xwininfo.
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

// A display of its own, of another size than the test's, named in $DISPLAY while the object
// lives (for the programs the test starts and the readings below); the test's own afterwards.
class ScopedDisplay {
 public:
  // `screen` as Xvfb takes it: "800x600x24".
  ScopedDisplay(const std::filesystem::path& folder, const std::string& screen);
  ~ScopedDisplay();
  ScopedDisplay(const ScopedDisplay&) = delete;
  ScopedDisplay& operator=(const ScopedDisplay&) = delete;

  bool Ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  std::string before_;
  bool ready_ = false;
};

using WindowId = unsigned long;

// A rectangle on the screen, in pixels from its top-left corner.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Contains(const ScreenRect& inner) const {
    return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width && inner.y + inner.height <= y + height;
  }
};
std::string Describe(const ScreenRect& rect);

// The managed top-level windows from the bottom of the stack to its top.
std::vector<WindowId> StackedWindows();
// The window the manager made active, 0 for none.
WindowId ActiveWindow();
// The window a dialog is transient for, 0 for none.
WindowId TransientFor(WindowId window);
std::string WindowTitle(WindowId window);
// The window with its manager's frame (_NET_FRAME_EXTENTS), as the X server has it.
ScreenRect FramedRect(WindowId window);
// The part of the screen the manager gives windows (_NET_WORKAREA of the first desktop).
ScreenRect WorkArea();

}  // namespace vorn::ui::test
