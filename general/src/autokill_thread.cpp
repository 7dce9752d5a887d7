// The watcher thread: its start, its loop and its end.
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#include "folder_watch.h"
#include "general/autokill.h"
#include "general/family_ini.h"

namespace general {
namespace {

CString AccountName() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name) {
    return CString(found->pw_name).Left(299);
  }
  CString id;
  id.Format("uid %u", static_cast<unsigned>(::geteuid()));
  return id;
}

void RunWatcher(AutoKillControl* control, AutoKillPlaces places, IAutoKillHost* host, IAutoKillClock* clock) {
  CAutoKillWatcher watcher(places, *host, *clock);
  if (!watcher.CheckStartup()) {
    control->state = CAutoKillWatcher::kRefused;
    control->ended = 1;
    return;
  }
  control->state = watcher.State();
  watcher.CheckMessages();
  CFolderWatch folder(places.folder);
  for (;;) {
    if (folder.Wait(*control->stopEvent, places.checkIntervalMs) == CFolderWatch::Result::kStopped) {
      watcher.Stop();
      break;
    }
    const bool goOn = watcher.Check();
    control->state = watcher.State();
    if (!goOn) break;
  }
  control->ended = 1;
}

}  // namespace

std::time_t CSystemClock::Now() { return std::time(nullptr); }

void CSystemClock::Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

CString RunningProgramPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? CString() : CString(path.string());
}

AutoKillPlaces AutoKillPlacesOf(const CString& programPath) {
  const std::filesystem::path program(programPath.str());
  AutoKillPlaces places;
  places.folder = program.parent_path().string();
  places.controlFile = JoinPath(places.folder, kControlFileName);
  places.programName = program.stem().string();
  const CString logFolder = ReadFamilyIni(kPathsSection, kAuditLogPathKey, places.folder, 260);
  places.terminationLog = JoinPath(logFolder, kTerminationLogName);
  places.userName = AccountName();
  return places;
}

bool StartAutoKillWatcher(AutoKillControl* control, const AutoKillPlaces& places, IAutoKillHost& host,
                          IAutoKillClock& clock) {
  control->thread = nullptr;
  control->stopEvent = new CEvent;
  control->ended = 0;
  control->state = CAutoKillWatcher::kStarting;
  try {
    control->thread = new std::thread(RunWatcher, control, places, &host, &clock);
  } catch (const std::system_error&) {
    delete control->stopEvent;
    control->stopEvent = nullptr;
    return false;
  }
  return true;
}

}  // namespace general

extern "C" void EndAutoKill(AutoKillControl* control) {
  if (!control || !control->ended) return;
  if (control->thread) {
    if (control->thread->joinable()) control->thread->join();
    delete control->thread;
    control->thread = nullptr;
  }
  delete control->stopEvent;
  control->stopEvent = nullptr;
}
