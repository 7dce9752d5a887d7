#pragma once
// The system-update notice: the family's update page, "ZEB32Upd.html" in the "Help Files Path"
// folder of ZEB32.INI, describes the latest updates. After every audit-log call the page's
// date is compared with the date remembered in ZEB32.INI; when they differ the user is shown
// a notice once and the new date is remembered.
#include <functional>

#include "core/cstring.h"

namespace general {

inline constexpr const char* kUpdateHelpFileName = "ZEB32Upd.html";
inline constexpr const char* kUpdateNoticeCaption = "Update Information";
inline constexpr const char* kUpdateNewsText =
    "Important News!  There is an update to this program.  Please visit the Help-About... menu item to review "
    "the latest updates to the system.";

// The update page: the "Help Files Path" folder and the page's name.
CString UpdateHelpFilePath();

// Shows the notice for the page's date ("05-Mar-2022") and returns once it has been closed.
// Without a window library the notice is a message box of the message sink; the window
// library puts its dialog here when it is loaded.
using UpdateNoticeShower = void (*)(const CString& date);
UpdateNoticeShower SetUpdateNoticeShower(UpdateNoticeShower shower);

// The check itself; true when it showed the notice. Nothing is shown when "DB0Connect" holds
// "NONE", when there is no page, or when the remembered date is the page's.
bool RunSystemUpdateCheck();

// Opens the update page with `open`, or tells the user that it cannot be found.
void ViewSystemUpdateInfo(const std::function<void(const CString& path)>& open);

}  // namespace general
