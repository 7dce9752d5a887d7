#include "link/db_key_string.h"

#include <mutex>

#include "engine/db_key_id.h"

namespace {

std::mutex& KeyMutex() {
  static std::mutex mutex;
  return mutex;
}

std::function<COleDateTime()>& Clock() {
  static std::function<COleDateTime()> clock;
  return clock;
}

bool IsKnownKey(const CDBKeyIDArray* known, const CString& key) {
  if (!known) return false;
  for (int i = 0; i < known->GetSize(); ++i) {
    if (known->GetAt(i)->GetCompletionKey() == key) return true;
  }
  return false;
}

constexpr int kCounts = 100000;

}  // namespace

void SetTimeStampClock(std::function<COleDateTime()> clock) {
  std::lock_guard lock(KeyMutex());
  Clock() = std::move(clock);
}

void MakeTimeStamp(CString& stamp) {
  stamp.Empty();
  std::function<COleDateTime()> clock;
  {
    std::lock_guard lock(KeyMutex());
    clock = Clock();
  }
  const COleDateTime now = clock ? clock() : COleDateTime::GetCurrentTime();
  stamp.Format("%02d%02d%04d%02d%02d%02d", now.GetMonth(), now.GetDay(), now.GetYear(), now.GetHour(),
               now.GetMinute(), now.GetSecond());
}

CString CreateNewDBKeyStr(const CDBKeyIDArray* known) {
  // The count goes on within a second, over calls and over the keys the list holds.
  static CString lastStamp;
  static int count = 0;
  CString stamp;
  MakeTimeStamp(stamp);
  std::lock_guard lock(KeyMutex());
  if (stamp != lastStamp) {
    lastStamp = stamp;
    count = 0;
  }
  CString key;
  for (int tries = 0; tries < kCounts; ++tries) {
    key.Format("XXX%s%05d", stamp.GetString(), count);
    count = (count + 1) % kCounts;
    if (!IsKnownKey(known, key)) break;
  }
  return key;
}

void BreakoutCompletionKeyZoneCode(const CString& text, CString& completionKey, CString& zoneCode) {
  const int at = text.Find("::");
  if (at >= 1) {
    completionKey = text.Left(at);
    zoneCode = text.Mid(at + 2);
  } else {
    completionKey = text;
    zoneCode = "N/A";
  }
}
