#pragma once
// The administrator's forced shutdown. An administrator edits the control file "ZebCntrl.dat"
// in a program's folder (INI syntax) to refuse the program's start, to announce that every
// running copy will close itself in so many minutes, or to show the users a message. A
// watcher thread of each running copy reads the file whenever the folder changes and at
// least every minute, counts an announced shutdown down with reminders, carries it out, and
// writes each step into the termination log "Zeb32Trm.log" (in the audit-log folder).
//
// The control file is acted on only when it belongs to root or to the owner of the program's
// folder and nobody else may write it; any other file is ignored, and the log says so once.
// Before a shutdown throws away unsaved work, every modified document is saved to a recovery
// copy beside it ("<name>.vrn.recovered") and the log names the copy.
//
// This file holds what needs no display: the watcher's decisions, driven by a clock and a
// host that shows the messages and closes the windows. The window library starts it for a
// program (InitAutoKill) with a host over the program's windows.
#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

#include "core/cstring.h"
#include "core/sync.h"
#include "core/wintypes.h"

// The block the application owns while the watcher runs. The watcher alone writes `ended`
// and `state`: -1 until its first decision, 0 the program may run and nothing counts down,
// 1 the start was refused, 2 a shutdown counts down.
struct AutoKillControl {
  std::thread* thread = nullptr;
  CEvent* stopEvent = nullptr;
  std::atomic<BYTE> ended{0};
  std::atomic<LONG> state{-1};
};

// Once the watcher has ended: joins its thread and frees the thread and the stop event.
// While it runs, nothing changes.
extern "C" void EndAutoKill(AutoKillControl* control);

namespace general {

inline constexpr const char* kControlFileName = "ZebCntrl.dat";
inline constexpr const char* kTerminationLogName = "Zeb32Trm.log";
inline constexpr const char* kAutoKillCaption = "ZEB32 Application";

// Where one program's watcher looks and writes.
struct AutoKillPlaces {
  CString folder;          // the program's folder
  CString controlFile;     // folder + "/ZebCntrl.dat"
  CString programName;     // the program file's name without folder and extension
  CString terminationLog;  // the audit-log folder (else the program's) + "/Zeb32Trm.log"
  CString userName;        // the account's name
  int checkIntervalMs = 60000;
};

// The places of the program file at that path, with the family INI file's audit-log folder
// and the account of the running process.
AutoKillPlaces AutoKillPlacesOf(const CString& programPath);
// The running program file (/proc/self/exe).
CString RunningProgramPath();

class IAutoKillClock {
 public:
  virtual ~IAutoKillClock() = default;
  virtual std::time_t Now() = 0;
  virtual void Sleep(int milliseconds) = 0;
};

class CSystemClock : public IAutoKillClock {
 public:
  std::time_t Now() override;
  void Sleep(int milliseconds) override;
};

// What the watcher asks of the program; every call returns when its work is done.
class IAutoKillHost {
 public:
  struct RecoveryCopy {
    CString path;
    bool saved;
  };
  enum class MainWindowClose { kEnded, kPosted };

  virtual ~IAutoKillHost() = default;
  // A message box that closes itself after stayMs; returns once it has closed.
  virtual void ShowMessage(const CString& text, const CString& caption, UINT type, int stayMs) = 0;
  // Saves every modified document to its recovery copy and says where.
  virtual std::vector<RecoveryCopy> SaveRecoveryCopies() = 0;
  // Marks every document unmodified, so that closing asks nothing.
  virtual void DiscardChanges() = 0;
  // One round of closing the program's dialogs (the main window aside); how many remain.
  virtual int CloseDialogs() = 0;
  // While it runs, any dialog that appears is answered No, Cancel, OK or Yes, or closed.
  virtual void StartDismisser() = 0;
  virtual void StopDismisser() = 0;
  // Ends a dialog main window at once; a frame is asked to close (kPosted) and may take time.
  virtual MainWindowClose CloseMainWindow() = 0;
  virtual void SendCloseToMainWindow() = 0;
  virtual bool MainWindowExists() = 0;
  // Ends the process at once.
  virtual void AbortProcess() = 0;
};

// The watcher's decisions. One object per running watcher, used by its thread only.
class CAutoKillWatcher {
 public:
  enum State { kStarting = -1, kRunning = 0, kRefused = 1, kCountingDown = 2 };

  CAutoKillWatcher(const AutoKillPlaces& places, IAutoKillHost& host, IAutoKillClock& clock);

  // The start: refused (false, state 1) while a shutdown is announced.
  bool CheckStartup();
  // The update message on the first pass after the start.
  void CheckMessages();
  // A check after a change of the folder or a minute without one; false once the shutdown has
  // been carried out (the watcher then ends).
  bool Check();
  // The program closes: logs it when a shutdown was counting down.
  void Stop();

  int State() const { return m_state; }
  std::time_t Deadline() const { return m_deadline; }
  std::time_t NextReminder() const { return m_nextReminder; }
  const CString& KillSection() const { return m_killSection; }

  // The termination log's key of an entry at that time (local).
  static CString LogKey(const CString& user, std::time_t when);

 private:
  struct Found;
  bool ControlFileUsable();
  bool FindKillTime(Found& found);
  bool FindUpdateMessage(CString& text);
  void Announce(const Found& found, const char* logFormat);
  void ShowClosing(int minutes);
  void CheckKill();
  void ShowDueMessage();
  bool CountDown();
  void Shutdown();
  void Log(const CString& event);
  std::time_t After(int milliseconds);

  AutoKillPlaces m_places;
  IAutoKillHost& m_host;
  IAutoKillClock& m_clock;
  CString m_ownKillSection;
  CString m_ownUpdateSection;
  CString m_killSection;
  CString m_updateSection;
  int m_state = kStarting;
  int m_killMinutes = 0;
  CString m_killMessage;
  int m_remindMs = 0;
  std::time_t m_deadline = 0;
  std::time_t m_nextReminder = 0;
  bool m_messageActive = false;
  CString m_message;
  int m_messageIntervalMs = 0;
  int m_messageDurationMs = 0;
  std::time_t m_messageDue = 0;
  bool m_refusalLogged = false;
};

// Starts the watcher thread over the control block (cleared first); false when the thread
// cannot be started. The host and the clock must outlive the watcher.
bool StartAutoKillWatcher(AutoKillControl* control, const AutoKillPlaces& places, IAutoKillHost& host,
                          IAutoKillClock& clock);

}  // namespace general
