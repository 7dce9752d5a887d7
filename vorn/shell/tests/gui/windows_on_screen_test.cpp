// Under a real window manager, every top-level window of the programs opens wholly on the
// screen: the main window at its default size, fitted to the work area and centred there; a
// property sheet centred on the main window; the Help window; the data-control program's sheet
// (which grows as it lists its connection after it is placed).
// The programs are started as a user starts them and driven by keys; the frames are read from
// the X server (the client's place and size with the manager's frame extents). On a screen
// smaller than the default size the windows shrink to it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "model/case/program_version.h"
#include "scratch_folder.h"
#include "window_manager.h"

namespace {

using vorn::ui::test::Describe;
using vorn::ui::test::FramedRect;
using vorn::ui::test::ScopedDisplay;
using vorn::ui::test::ScopedWindowManager;
using vorn::ui::test::ScreenRect;
using vorn::ui::test::StackedWindows;
using vorn::ui::test::WindowId;
using vorn::ui::test::WindowTitle;

// The main window's size when nothing else is asked for, its frame included.
constexpr int kDefaultWidth = 900;
constexpr int kDefaultHeight = 700;

const std::string kSample = "black_oil_gas_cap";
const std::string kMainTitle = std::string("Vorn ") + kProgramVersion + " - " + kSample;

// A program of the tree, started in its own process with the test's settings folder.
class Program {
 public:
  Program(const std::string& path, const std::vector<std::string>& arguments, const std::filesystem::path& settings) {
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setenv("ZEB_HOME", settings.c_str(), 1);
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      ::execv(path.c_str(), argv.data());
      ::_exit(127);
    }
  }
  ~Program() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool Running() {
    if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
    return pid_ > 0;
  }

 private:
  pid_t pid_ = -1;
};

// The managed window that passes the test, once the manager has framed and the program has
// placed it (its frame the same on three readings in a row).
WindowId AwaitWindow(Program& program, const std::function<bool(WindowId)>& wanted) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end && program.Running()) {
    for (WindowId window : StackedWindows()) {
      if (!wanted(window)) continue;
      ScreenRect before = FramedRect(window);
      for (int settled = 0; settled < 3 && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const ScreenRect now = FramedRect(window);
        const bool same = now.x == before.x && now.y == before.y && now.width == before.width && now.height == before.height;
        settled = same ? settled + 1 : 0;
        before = now;
      }
      return window;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return 0;
}

WindowId AwaitTitled(Program& program, const std::string& title) {
  return AwaitWindow(program, [&](WindowId window) { return WindowTitle(window) == title; });
}

// A window that is none of these.
WindowId AwaitOther(Program& program, const std::vector<WindowId>& known) {
  return AwaitWindow(program, [&](WindowId window) { return std::find(known.begin(), known.end(), window) == known.end(); });
}

// Keys typed into the active window, as a user types them.
void Type(const std::string& keys) {
  ASSERT_EQ(std::system(("xdotool key --delay 150 " + keys).c_str()), 0) << keys;
}

int Centre(int from, int length) { return from + length / 2; }

// How far apart two rectangles' centres are, the larger of the two directions.
int CentreDistance(const ScreenRect& a, const ScreenRect& b) {
  return std::max(std::abs(Centre(a.x, a.width) - Centre(b.x, b.width)),
                  std::abs(Centre(a.y, a.height) - Centre(b.y, b.height)));
}

struct ScreenCase {
  const char* name;
  // Empty: the test's own display (1280x1024).
  std::string screen;
};

void PrintTo(const ScreenCase& screen, std::ostream* os) { *os << screen.name; }

class WindowsOnScreenTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    for (const char* tool : {"xwininfo", "xprop", "xdotool", "Xvfb"}) {
      if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) {
        GTEST_SKIP() << tool << " (scripts/packages.txt) is missing";
      }
    }
    folder_ = FreshScratchFolder("vorn_windows_on_screen");
    if (!GetParam().screen.empty()) {
      display_ = std::make_unique<ScopedDisplay>(folder_ / "display", GetParam().screen);
      ASSERT_TRUE(display_->Ready()) << "Xvfb did not start a " << GetParam().screen << " screen";
    }
    manager_ = std::make_unique<ScopedWindowManager>(folder_ / "window_manager");
    ASSERT_TRUE(manager_->Managing()) << "openbox (scripts/packages.txt) did not start: " << manager_->Log();
    // The manager names its work area a moment after it names itself.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((area_ = vorn::ui::test::WorkArea()).width == 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_GT(area_.width, 0) << "the manager gives no work area";
  }
  void TearDown() override {
    manager_.reset();
    display_.reset();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  void ExpectOnScreen(WindowId window, const std::string& what) {
    ASSERT_NE(window, 0u) << what << " did not open";
    const ScreenRect framed = FramedRect(window);
    EXPECT_TRUE(area_.Contains(framed)) << what << " is " << Describe(framed) << ", the work area "
                                        << Describe(area_);
  }

  std::filesystem::path folder_;
  std::unique_ptr<ScopedDisplay> display_;
  std::unique_ptr<ScopedWindowManager> manager_;
  ScreenRect area_;
};

TEST_P(WindowsOnScreenTest, TheMainWindowAPropertySheetAndHelpOpenWhollyOnTheScreen) {
  Program vorn(VORN_PROGRAM, {"-nologo", std::string(VORN_EXAMPLES) + "/" + kSample + ".vrn"}, folder_ / "settings");
  const WindowId main = AwaitTitled(vorn, kMainTitle);
  ExpectOnScreen(main, "the main window");
  if (HasFatalFailure()) return;
  // Its default size, or the whole work area where that is smaller, centred on the work area.
  const ScreenRect framed = FramedRect(main);
  EXPECT_EQ(framed.width, std::min(kDefaultWidth, area_.width));
  EXPECT_EQ(framed.height, std::min(kDefaultHeight, area_.height));
  EXPECT_LE(CentreDistance(framed, area_), 1) << "the main window is " << Describe(framed);

  // Data > Reservoir... from the outline's menu: the Reservoir sheet, centred on the main window.
  Type("alt+d r");
  const WindowId sheet = AwaitTitled(vorn, "Reservoir Properties - Base Case");
  ExpectOnScreen(sheet, "the Reservoir sheet");
  if (HasFatalFailure()) return;
  EXPECT_LE(CentreDistance(FramedRect(sheet), FramedRect(main)), 1)
      << "the sheet " << Describe(FramedRect(sheet)) << " is not centred on the main window " << Describe(framed);
  Type("Escape");

  // Help > Vorn Help.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (StackedWindows().size() > 1 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  Type("alt+h h");
  ExpectOnScreen(AwaitOther(vorn, {main}), "the Help window");
}

TEST_P(WindowsOnScreenTest, TheDataControlSheetOpensWhollyOnTheScreen) {
  Program control(VORN_DATA_CONTROL, {}, folder_ / "settings");
  ExpectOnScreen(AwaitTitled(control, "ZEB32 Datapool"), "the data-control sheet");
}

// The test's own screen, and one smaller than the main window's default size.
INSTANTIATE_TEST_SUITE_P(Screens, WindowsOnScreenTest,
                         ::testing::Values(ScreenCase{"Screen1280x1024", ""}, ScreenCase{"Screen800x600", "800x600x24"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
