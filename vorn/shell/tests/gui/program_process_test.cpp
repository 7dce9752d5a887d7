// The real program, started as a user starts it: "vorn <project>" shows its main window with
// the project's title and no picker. The windows on the display are read with xwininfo.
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

#include "model/case/program_version.h"
#include <vector>

#include "scratch_folder.h"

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
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    std::filesystem::remove_all(settings_);
  }

  void Run(const std::string& project) {
    child_ = ::fork();
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      ::setenv("ZEB_HOME", settings_.c_str(), 1);
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      // What the program writes on standard error, for the test to read.
      if (FILE* err = std::fopen((settings_ / "stderr.txt").c_str(), "w")) ::dup2(::fileno(err), 2);
      ::execl(VORN_PROGRAM, VORN_PROGRAM, project.c_str(), static_cast<char*>(nullptr));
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

  std::filesystem::path settings_;
  pid_t child_ = -1;
};

TEST_F(ProgramProcessTest, AProjectNamedOnTheCommandLineOpensInTheMainWindowWithoutThePicker) {
  Run(std::string(VORN_EXAMPLES) + "/black_oil_gas_cap.vrn");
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

}  // namespace
