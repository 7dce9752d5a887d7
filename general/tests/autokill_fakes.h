#pragma once
// A clock the tests move and a program that notes what the forced-shutdown watcher asks of it.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "core/profile.h"
#include "general/autokill.h"

namespace general::test {

class FakeClock : public IAutoKillClock {
 public:
  explicit FakeClock(std::time_t start) : now_(start) {}
  std::time_t Now() override {
    std::lock_guard guard(lock_);
    return now_ + elapsedMs_ / 1000;
  }
  void Sleep(int milliseconds) override { Advance(milliseconds); }
  void Advance(long long milliseconds) {
    std::lock_guard guard(lock_);
    elapsedMs_ += milliseconds;
  }
  void AdvanceMinutes(int minutes) { Advance(minutes * 60000LL); }

 private:
  std::mutex lock_;
  std::time_t now_;
  long long elapsedMs_ = 0;
};

class FakeProgram : public IAutoKillHost {
 public:
  struct Box {
    std::string text;
    std::string caption;
    UINT type;
    int stayMs;
    bool operator==(const Box&) const = default;
    friend void PrintTo(const Box& box, std::ostream* out) {
      *out << "{\"" << box.text << "\", " << box.type << ", " << box.stayMs << "}";
    }
  };

  explicit FakeProgram(FakeClock& clock) : clock_(clock) {}

  void ShowMessage(const CString& text, const CString& caption, UINT type, int stayMs) override {
    {
      std::lock_guard guard(lock_);
      boxes_.push_back({text.str(), caption.str(), type, stayMs});
    }
    clock_.Advance(userTakesMs);
  }
  std::vector<RecoveryCopy> SaveRecoveryCopies() override {
    Step("save");
    return recoveries;
  }
  void DiscardChanges() override { Step("discard"); }
  int CloseDialogs() override {
    Step("dialogs");
    return dialogsLeft > 0 ? dialogsLeft-- : 0;
  }
  void StartDismisser() override { Step("dismisser on"); }
  void StopDismisser() override { Step("dismisser off"); }
  MainWindowClose CloseMainWindow() override {
    Step("close main");
    if (!mainWindowIsDialog) mainWindowCloses = mainWindowClosesWhenAsked;
    return mainWindowIsDialog ? MainWindowClose::kEnded : MainWindowClose::kPosted;
  }
  void SendCloseToMainWindow() override { Step("send close"); }
  bool MainWindowExists() override { return !mainWindowCloses; }
  void AbortProcess() override { Step("abort"); }

  std::vector<Box> Boxes() const {
    std::lock_guard guard(lock_);
    return boxes_;
  }
  std::vector<std::string> Steps() const {
    std::lock_guard guard(lock_);
    return steps_;
  }
  void ClearBoxes() {
    std::lock_guard guard(lock_);
    boxes_.clear();
  }

  // How long the user takes to close each box.
  int userTakesMs = 0;
  std::vector<RecoveryCopy> recoveries;
  int dialogsLeft = 0;
  bool mainWindowIsDialog = false;
  bool mainWindowClosesWhenAsked = true;
  bool mainWindowCloses = false;

 private:
  void Step(const char* step) {
    std::lock_guard guard(lock_);
    steps_.push_back(step);
  }

  FakeClock& clock_;
  mutable std::mutex lock_;
  std::vector<Box> boxes_;
  std::vector<std::string> steps_;
};

// The places of a program "VORN" whose folder is `folder`.
inline AutoKillPlaces PlacesIn(const std::string& folder) {
  AutoKillPlaces places;
  places.folder = folder.c_str();
  places.controlFile = (folder + "/ZebCntrl.dat").c_str();
  places.programName = "VORN";
  places.terminationLog = (folder + "/Zeb32Trm.log").c_str();
  places.userName = "tester";
  return places;
}

// The control file as an administrator leaves it: readable by all, written by its owner, put
// in place whole.
inline void WriteControlFile(const AutoKillPlaces& places, const std::string& text) {
  const std::string fresh = places.controlFile.str() + ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << text;
  }
  ::chmod(fresh.c_str(), 0644);
  std::filesystem::rename(fresh, places.controlFile.str());
}

// The entries of the program's section of the termination log, "key=value", in file order.
inline std::vector<std::string> LogEntries(const AutoKillPlaces& places) {
  std::vector<std::string> entries;
  for (const CString& line : GetPrivateProfileSection("Kill VORN Process", places.terminationLog)) {
    entries.push_back(line.str());
  }
  return entries;
}

}  // namespace general::test
