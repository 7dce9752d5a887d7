#include "window_manager.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace vorn::ui::test {

namespace {

std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return text;
  char buffer[1024];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

// The window ids of an xprop line "NAME(WINDOW): window id # 0x..., 0x...".
std::vector<WindowId> Ids(const std::string& line) {
  std::vector<WindowId> ids;
  const auto mark = line.find('#');
  if (mark == std::string::npos) return ids;
  std::istringstream rest(line.substr(mark + 1));
  for (std::string word; std::getline(rest, word, ',');) {
    if (word.find("0x") != std::string::npos) ids.push_back(std::stoul(word, nullptr, 16));
  }
  return ids;
}

std::string Hex(WindowId window) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lx", window);
  return text;
}

WindowId FirstId(const std::string& line) {
  const std::vector<WindowId> ids = Ids(line);
  return ids.empty() ? 0 : ids.front();
}

}  // namespace

ScopedWindowManager::ScopedWindowManager(const std::filesystem::path& folder) : folder_(folder) {
  std::filesystem::create_directories(folder_);
  pid_ = ::fork();
  if (pid_ == 0) {
    // Its settings and cache in the test's folder, none of the user's.
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (folder_ / "cache").c_str(), 1);
    if (FILE* log = std::fopen((folder_ / "openbox.log").c_str(), "w")) {
      ::dup2(::fileno(log), 1);
      ::dup2(::fileno(log), 2);
    }
    ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid_ < 0) return;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    if (FirstId(Output("xprop -root _NET_SUPPORTING_WM_CHECK")) != 0) {
      managing_ = true;
      return;
    }
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

ScopedWindowManager::~ScopedWindowManager() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

std::string ScopedWindowManager::Log() const {
  std::ifstream in(folder_ / "openbox.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<WindowId> StackedWindows() { return Ids(Output("xprop -root _NET_CLIENT_LIST_STACKING")); }

WindowId ActiveWindow() { return FirstId(Output("xprop -root _NET_ACTIVE_WINDOW")); }

WindowId TransientFor(WindowId window) { return FirstId(Output("xprop -id " + Hex(window) + " WM_TRANSIENT_FOR")); }

std::string WindowTitle(WindowId window) {
  const std::string line = Output("xprop -id " + Hex(window) + " _NET_WM_NAME");
  const auto open = line.find('"');
  const auto close = line.rfind('"');
  return open == std::string::npos || close <= open ? std::string() : line.substr(open + 1, close - open - 1);
}

}  // namespace vorn::ui::test
