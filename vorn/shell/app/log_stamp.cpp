#include "shell/app/log_stamp.h"

namespace vorn::shell {

CString LogStamp(const std::tm& moment) {
  CString date;
  date.Format("%02d/%02d/%02d", moment.tm_mon + 1, moment.tm_mday, (moment.tm_year + 1900) % 100);
  CString time;
  time.Format("%02d:%02d:%02d", moment.tm_hour, moment.tm_min, moment.tm_sec);
  CString stamp;
  stamp.Format("%s %s - ", date.GetString(), time.GetString());
  return stamp;
}

CString LogStampNow(const CLocalClock& clock) {
  if (clock) return LogStamp(clock());
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LogStamp(local);
}

}  // namespace vorn::shell
