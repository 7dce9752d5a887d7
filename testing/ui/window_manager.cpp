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

// The numbers of an xprop line "NAME(CARDINAL) = 1, 2, 3".
std::vector<int> Numbers(const std::string& line) {
  std::vector<int> numbers;
  const auto mark = line.find('=');
  if (mark == std::string::npos) return numbers;
  std::istringstream rest(line.substr(mark + 1));
  for (std::string word; std::getline(rest, word, ',');) numbers.push_back(std::atoi(word.c_str()));
  return numbers;
}

// The number after a label of xwininfo's ("  Width: 898").
int InfoValue(const std::string& info, const std::string& label) {
  const auto at = info.find(label);
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + label.size());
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

ScopedDisplay::ScopedDisplay(const std::filesystem::path& folder, const std::string& screen) {
  if (const char* display = std::getenv("DISPLAY")) before_ = display;
  std::filesystem::create_directories(folder);
  int ready[2];
  if (::pipe(ready) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    if (FILE* log = std::fopen((folder / "xvfb.log").c_str(), "w")) {
      ::dup2(::fileno(log), 1);
      ::dup2(::fileno(log), 2);
    }
    // The server picks a free display number and writes it once it accepts clients.
    const std::string fd = std::to_string(ready[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ready[1]);
  if (pid_ < 0) {
    ::close(ready[0]);
    return;
  }
  std::string number;
  char c = 0;
  while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(ready[0]);
  if (number.empty()) return;
  ::setenv("DISPLAY", (":" + number).c_str(), 1);
  ready_ = true;
}

ScopedDisplay::~ScopedDisplay() {
  if (before_.empty()) ::unsetenv("DISPLAY");
  else ::setenv("DISPLAY", before_.c_str(), 1);
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

std::string Describe(const ScreenRect& rect) {
  return std::to_string(rect.width) + "x" + std::to_string(rect.height) + " at " + std::to_string(rect.x) + "," +
         std::to_string(rect.y);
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

ScreenRect FramedRect(WindowId window) {
  const std::string info = Output("xwininfo -id " + Hex(window));
  ScreenRect rect{InfoValue(info, "Absolute upper-left X:"), InfoValue(info, "Absolute upper-left Y:"),
                  InfoValue(info, "Width:"), InfoValue(info, "Height:")};
  // Left, right, top, bottom.
  const std::vector<int> frame = Numbers(Output("xprop -id " + Hex(window) + " _NET_FRAME_EXTENTS"));
  if (frame.size() == 4) {
    rect.x -= frame[0];
    rect.y -= frame[2];
    rect.width += frame[0] + frame[1];
    rect.height += frame[2] + frame[3];
  }
  return rect;
}

ScreenRect WorkArea() {
  const std::vector<int> area = Numbers(Output("xprop -root _NET_WORKAREA"));
  if (area.size() < 4) return ScreenRect{};
  return ScreenRect{area[0], area[1], area[2], area[3]};
}

}  // namespace vorn::ui::test
