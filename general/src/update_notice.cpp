#include "general/update_notice.h"

#include <sys/stat.h>

#include "core/datetime.h"
#include "core/messages.h"
#include "general/family_ini.h"

namespace general {
namespace {

void ShowNoticeBox(const CString& date) {
  MessageBox(CString(kUpdateNewsText) + "\n\nSystem Update Date: " + date, kUpdateNoticeCaption,
             MB_OK | MB_ICONINFORMATION);
}

UpdateNoticeShower& Shower() {
  static UpdateNoticeShower shower = &ShowNoticeBox;
  return shower;
}

bool ModificationTime(const CString& path, std::time_t& when) {
  struct stat status{};
  if (::stat(path, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  when = status.st_mtime;
  return true;
}

}  // namespace

CString UpdateHelpFilePath() {
  return JoinPath(ReadFamilyIni(kPathsSection, kHelpFilesPathKey, ""), kUpdateHelpFileName);
}

UpdateNoticeShower SetUpdateNoticeShower(UpdateNoticeShower shower) {
  const UpdateNoticeShower previous = Shower();
  Shower() = shower ? shower : &ShowNoticeBox;
  return previous;
}

bool RunSystemUpdateCheck() {
  if (ReadFamilyIni(kOdbcSection, kDataPoolConnectKey, "").Find("NONE") >= 0) return false;
  std::time_t modified = 0;
  if (!ModificationTime(UpdateHelpFilePath(), modified)) return false;
  const CTime fileTime(modified);
  const CString stored = fileTime.Format("%Y\\%m\\%d");
  const CString remembered = ReadFamilyIni(kSystemSection, kUpdateHelpFileDateKey, "");
  if (!remembered.IsEmpty() && remembered == stored) return false;
  MessageBeep(MB_ICONASTERISK);
  Shower()(fileTime.Format("%d-%b-%Y"));
  WriteFamilyIni(kSystemSection, kUpdateHelpFileDateKey, stored);
  return true;
}

void ViewSystemUpdateInfo(const std::function<void(const CString& path)>& open) {
  const CString path = UpdateHelpFilePath();
  std::time_t modified = 0;
  if (!ModificationTime(path, modified)) {
    AfxMessageBox(CString("Cannot find the ZEB32 Update Help File: \n\n") + path + "\n");
    return;
  }
  open(path);
}

}  // namespace general
