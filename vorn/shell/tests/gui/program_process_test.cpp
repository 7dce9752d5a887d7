// The real program, started as a user starts it: "vorn <project>" shows its main window with
// the project's title and no picker; "vorn" under a window manager shows the picker in front
// of the main window, with the focus. The windows on the display are read with xwininfo and,
// as the window manager stacks them, with xprop.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <vector>

#include "model/case/program_version.h"
#include "scratch_folder.h"
#include "window_manager.h"

namespace {

// The main window's title: the program and its version.
const std::string kProgramTitle = std::string("Vorn ") + kProgramVersion;

// The names of the windows on the display.
std::vector<std::string> WindowNames() {
  std::vector<std::string> names;
  FILE* pipe = ::popen("xwininfo -root -tree 2>/dev/null", "r");
  if (!pipe) return names;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe)) {
    const std::string text(line);
    const auto open = text.find(" \"");
    if (open == std::string::npos) continue;
    const auto close = text.find("\":", open + 2);
    if (close != std::string::npos) names.push_back(text.substr(open + 2, close - open - 2));
  }
  ::pclose(pipe);
  return names;
}

bool HasWindow(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& each : names) {
    if (each == name) return true;
  }
  return false;
}

class ProgramProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v xwininfo >/dev/null 2>&1") != 0) GTEST_SKIP() << "xwininfo (x11-utils) is missing";
    settings_ = FreshScratchFolder("vorn_program_process");
  }
  void TearDown() override {
    Stop();
    std::filesystem::remove_all(settings_);
  }

  void Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(VORN_PROGRAM)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    child_ = ::fork();
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      ::setenv("ZEB_HOME", settings_.c_str(), 1);
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      // What the program writes on standard error, for the test to read.
      if (FILE* err = std::fopen((settings_ / "stderr.txt").c_str(), "w")) ::dup2(::fileno(err), 2);
      ::execv(VORN_PROGRAM, argv.data());
      ::_exit(127);
    }
  }

  // Waits until a window of that name is on the display.
  bool AwaitWindow(const std::string& name, std::vector<std::string>& names) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
      names = WindowNames();
      if (HasWindow(names, name)) return true;
      int status = 0;
      if (::waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }

  void Stop() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
    child_ = -1;
  }

  std::filesystem::path settings_;
  pid_t child_ = -1;
};

TEST_F(ProgramProcessTest, AProjectNamedOnTheCommandLineOpensInTheMainWindowWithoutThePicker) {
  Run({std::string(VORN_EXAMPLES) + "/black_oil_gas_cap.vrn"});
  std::vector<std::string> names;
  ASSERT_TRUE(AwaitWindow(kProgramTitle + " - black_oil_gas_cap", names)) << "the program did not show its window";
  // A moment for anything else to come up; the picker's caption is the bare title.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  names = WindowNames();
  EXPECT_FALSE(HasWindow(names, kProgramTitle));
  EXPECT_TRUE(HasWindow(names, kProgramTitle + " - black_oil_gas_cap"));
  // The toolkit's debugging notes stay off standard error.
  std::ifstream err(settings_ / "stderr.txt");
  for (std::string line; std::getline(err, line);) EXPECT_EQ(line.find("Debug:"), std::string::npos) << line;
}

using vorn::ui::test::ActiveWindow;
using vorn::ui::test::StackedWindows;
using vorn::ui::test::TransientFor;
using vorn::ui::test::WindowId;
using vorn::ui::test::WindowTitle;

// The main window and its picker (the dialog transient for it) as the manager stacks them.
struct Stacking {
  WindowId main = 0;
  WindowId picker = 0;
  int mainAt = -1;
  int pickerAt = -1;
};

Stacking ReadStacking() {
  Stacking s;
  const std::vector<WindowId> stacked = StackedWindows();
  for (int i = 0; i < static_cast<int>(stacked.size()); ++i) {
    const WindowId owner = TransientFor(stacked[static_cast<size_t>(i)]);
    if (owner == 0) continue;
    for (int j = 0; j < static_cast<int>(stacked.size()); ++j) {
      if (stacked[static_cast<size_t>(j)] != owner) continue;
      s = {owner, stacked[static_cast<size_t>(i)], j, i};
    }
  }
  return s;
}

// Started without a project, with its splash and without (-nologo), the program shows the
// picker over its main window and the picker has the focus: the picker stays in front once
// everything has come up, not only for a moment. Each way runs a few times, for the order in
// which the manager maps the two windows varies.
TEST_F(ProgramProcessTest, AtStartUpThePickerIsInFrontOfTheMainWindowWithTheFocus) {
  vorn::ui::test::ScopedWindowManager manager(settings_ / "window_manager");
  ASSERT_TRUE(manager.Managing()) << "openbox (scripts/packages.txt) did not start: " << manager.Log();
  const std::vector<std::vector<std::string>> ways = {{}, {"-nologo"}, {"-nologo"}, {"-nologo"}};
  for (const std::vector<std::string>& arguments : ways) {
    SCOPED_TRACE(arguments.empty() ? "with the splash" : "without the splash");
    Run(arguments);
    Stacking stacking;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (stacking.picker == 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      stacking = ReadStacking();
    }
    ASSERT_NE(stacking.picker, 0u) << "no picker came up over a main window";
    // Time for a late map or raise of the main window to show.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    stacking = ReadStacking();
    EXPECT_EQ(WindowTitle(stacking.main), kProgramTitle);
    EXPECT_GT(stacking.pickerAt, stacking.mainAt) << "the picker is behind the main window";
    EXPECT_EQ(ActiveWindow(), stacking.picker) << "the picker does not have the focus";
    Stop();
    // The next start finds the display empty.
    while (!StackedWindows().empty() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
}

}  // namespace
