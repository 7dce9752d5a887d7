#include <sys/stat.h>

#include "core/messages.h"
#include "general/autokill.h"
#include "general/general_ini_file.h"

namespace general {
namespace {

constexpr const char* kAllKillSection = "Kill All Processes";
constexpr const char* kAllUpdateSection = "All Processes Update Message";
constexpr const char* kKillTimeKey = "Kill Time";
constexpr const char* kKillMessageKey = "Kill Message";
constexpr const char* kRemindKey = "Remind User Interval";
constexpr const char* kMessageKey = "Message";
constexpr const char* kMessageIntervalKey = "Message Interval";
constexpr const char* kMessageDurationKey = "Message Box Duration";
constexpr int kDefaultMinutes = 10;
constexpr int kDefaultDurationMinutes = 5;
constexpr int kMinuteMs = 60000;
constexpr int kShortBoxMs = 10000;
constexpr int kWithdrawnBoxMs = 10 * kMinuteMs;

constexpr UINT kWarningBox = MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL;
constexpr UINT kStopBox = MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL;

CString Formatted(const char* format, const CString& text) {
  CString result;
  result.Format(format, text.GetString());
  return result;
}

int ReadMinutes(const CGeneralIniFile& file, const char* section, const char* key, int fallback) {
  int minutes = fallback;
  return file.GetProfile(section, key, &minutes) ? minutes : fallback;
}

}  // namespace

struct CAutoKillWatcher::Found {
  CString section;
  int minutes = 0;
};

CAutoKillWatcher::CAutoKillWatcher(const AutoKillPlaces& places, IAutoKillHost& host, IAutoKillClock& clock)
    : m_places(places),
      m_host(host),
      m_clock(clock),
      m_ownKillSection(Formatted("Kill %s Process", places.programName)),
      m_ownUpdateSection(Formatted("%s Update Message", places.programName)),
      m_killSection(m_ownKillSection),
      m_updateSection(m_ownUpdateSection) {}

CString CAutoKillWatcher::LogKey(const CString& user, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  CString key;
  key.Format("%s at %02d:%02d:%02d on %02d/%02d/%04d", user.GetString(), local.tm_hour, local.tm_min, local.tm_sec,
             local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  return key;
}

void CAutoKillWatcher::Log(const CString& event) {
  const CGeneralIniFile log(m_places.terminationLog);
  const CString stem = LogKey(m_places.userName, m_clock.Now());
  // Two entries within one second would share a key: the later one is numbered, not lost.
  CString key = stem;
  CString existing;
  for (int n = 2; log.GetProfile(m_ownKillSection, key, existing); ++n) key.Format("%s (%d)", stem.GetString(), n);
  log.WriteProfile(m_ownKillSection, key, event);
}

std::time_t CAutoKillWatcher::After(int milliseconds) {
  return m_clock.Now() + static_cast<std::time_t>(milliseconds / kMinuteMs) * 60;
}

bool CAutoKillWatcher::ControlFileUsable() {
  struct stat file{};
  if (::stat(m_places.controlFile, &file) != 0) {
    m_refusalLogged = false;
    return true;  // no file: nothing is announced
  }
  struct stat folder{};
  const bool folderKnown = ::stat(m_places.folder, &folder) == 0;
  const bool owner = file.st_uid == 0 || (folderKnown && file.st_uid == folder.st_uid);
  const bool othersCannotWrite = (file.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  if (owner && othersCannotWrite && S_ISREG(file.st_mode)) {
    m_refusalLogged = false;
    return true;
  }
  if (!m_refusalLogged) {
    Log("Control file ignored: it must belong to root or to the program folder's owner, and nobody else may "
        "write it");
    m_refusalLogged = true;
  }
  return false;
}

bool CAutoKillWatcher::FindKillTime(Found& found) {
  if (!ControlFileUsable()) return false;
  const CGeneralIniFile control(m_places.controlFile);
  for (const CString& section : {m_killSection, CString(kAllKillSection)}) {
    if (control.GetProfile(section, kKillTimeKey, &found.minutes)) {
      found.section = section;
      return true;
    }
  }
  return false;
}

bool CAutoKillWatcher::FindUpdateMessage(CString& text) {
  if (!ControlFileUsable()) return false;
  const CGeneralIniFile control(m_places.controlFile);
  for (const CString& section : {m_updateSection, CString(kAllUpdateSection)}) {
    if (control.GetProfile(section, kMessageKey, text)) {
      m_updateSection = section;
      return true;
    }
  }
  return false;
}

bool CAutoKillWatcher::CheckStartup() {
  Found found;
  if (!FindKillTime(found)) {
    m_state = kRunning;
    return true;
  }
  CString message;
  CGeneralIniFile(m_places.controlFile).GetProfile(found.section, kKillMessageKey, message);
  CString text;
  text.Format("Unable to start %s!\n%s", m_places.programName.GetString(), message.GetString());
  m_host.ShowMessage(text, kAutoKillCaption, kStopBox, kShortBoxMs);
  Log("Attempted to open the App. The App self terminated");
  m_state = kRefused;
  return false;
}

void CAutoKillWatcher::ShowClosing(int minutes) {
  CString text;
  text.Format("%s will be closing in approx. %d minute(s)!\n%s", m_places.programName.GetString(), minutes,
              m_killMessage.GetString());
  m_host.ShowMessage(text, kAutoKillCaption, kWarningBox, m_remindMs / 4 * 3);
}

// Takes the announcement, tells the user and starts the count from when the box has closed.
void CAutoKillWatcher::Announce(const Found& found, const char* logFormat) {
  const CGeneralIniFile control(m_places.controlFile);
  m_killSection = found.section;
  m_killMinutes = found.minutes;
  m_killMessage.Empty();
  control.GetProfile(found.section, kKillMessageKey, m_killMessage);
  CString event;
  event.Format(logFormat, found.minutes);
  Log(event);
  m_remindMs = ReadMinutes(control, found.section, kRemindKey, kDefaultMinutes) * kMinuteMs;
  ShowClosing(found.minutes);
  m_deadline = After(found.minutes * kMinuteMs);
  m_nextReminder = After(m_remindMs);
  m_state = kCountingDown;
}

void CAutoKillWatcher::CheckKill() {
  Found found;
  const bool announced = FindKillTime(found);
  if (m_state != kCountingDown) {
    if (announced) {
      Announce(found, "Will Self Terminate in approx. %d minutes");
    } else {
      m_state = kRunning;
      m_killSection = m_ownKillSection;
    }
    return;
  }
  if (announced) {
    if (found.minutes != m_killMinutes) Announce(found, "Will Self Terminate in approx %d minutes (Revised)");
    return;
  }
  m_state = kRunning;
  m_killSection = m_ownKillSection;
  Log("Self Terminate Process Aborted");
  m_host.ShowMessage(Formatted("%s WILL NOT BE CLOSING!", m_places.programName), kAutoKillCaption, kWarningBox,
                     kWithdrawnBoxMs);
}

void CAutoKillWatcher::CheckMessages() {
  CString text;
  if (FindUpdateMessage(text)) {
    m_messageActive = true;
    if (text != m_message) {
      m_message = text;
      const CGeneralIniFile control(m_places.controlFile);
      m_messageIntervalMs = ReadMinutes(control, m_ownUpdateSection, kMessageIntervalKey, kDefaultMinutes) * kMinuteMs;
      m_messageDurationMs =
          ReadMinutes(control, m_ownUpdateSection, kMessageDurationKey, kDefaultDurationMinutes) * kMinuteMs;
      m_messageDue = m_clock.Now();
    }
  } else if (m_messageActive) {
    m_messageActive = false;
    m_updateSection = m_ownUpdateSection;
    m_message.Empty();
  }
  ShowDueMessage();
}

void CAutoKillWatcher::ShowDueMessage() {
  if (!m_messageActive || m_messageDue > m_clock.Now()) return;
  m_host.ShowMessage(m_message, kAutoKillCaption, kWarningBox, m_messageDurationMs);
  m_messageDue = After(m_messageIntervalMs);
}

bool CAutoKillWatcher::CountDown() {
  if (m_state != kCountingDown) return true;
  const std::time_t now = m_clock.Now();
  if (now < m_deadline) {
    if (m_nextReminder <= now) {
      ShowClosing(static_cast<int>((m_deadline - now) / 60));
      m_nextReminder = After(m_remindMs);
    }
    return true;
  }
  Shutdown();
  return false;
}

bool CAutoKillWatcher::Check() {
  CheckKill();
  CheckMessages();
  return CountDown();
}

void CAutoKillWatcher::Stop() {
  if (m_state == kCountingDown) Log("User Terminated!");
}

void CAutoKillWatcher::Shutdown() {
  m_host.ShowMessage(Formatted("%s is closing!", m_places.programName), kAutoKillCaption, kWarningBox, kShortBoxMs);
  m_clock.Sleep(100);
  for (const IAutoKillHost::RecoveryCopy& copy : m_host.SaveRecoveryCopies()) {
    Log((copy.saved ? "Unsaved work saved to " : "Unsaved work could not be saved to ") + copy.path);
  }
  m_host.DiscardChanges();
  for (int round = 0; round < 15 && m_host.CloseDialogs() > 0; ++round) m_clock.Sleep(1000);
  m_host.StartDismisser();
  if (m_host.CloseMainWindow() == IAutoKillHost::MainWindowClose::kPosted) {
    m_clock.Sleep(1000);
    if (m_host.MainWindowExists()) m_host.SendCloseToMainWindow();
  }
  m_host.StopDismisser();
  m_clock.Sleep(300);
  Log("Self Terminated");
  if (m_host.MainWindowExists()) m_host.AbortProcess();
}

}  // namespace general
