#pragma once
// ZEB32.INI, the INI file every program of the family shares (it lives in the family settings
// folder), and the sections and keys this library reads and writes there. Values longer than
// a read's buffer less one character are cut, as the profile functions cut them.
#include "core/cstring.h"

namespace general {

inline constexpr const char* kSystemSection = "System";
inline constexpr const char* kPathsSection = "Paths";
inline constexpr const char* kUserSection = "ZEB User";
inline constexpr const char* kOdbcSection = "ODBC32 Info";

inline constexpr const char* kLogFileActiveKey = "LogFileActive";
inline constexpr const char* kInstallationKey = "Installation";
inline constexpr const char* kAutoKillActiveKey = "Auto Kill Active";
inline constexpr const char* kUpdateHelpFileDateKey = "Update Help File Date";
inline constexpr const char* kInstallationDateKey = "Installation Date";
inline constexpr const char* kVersionNumberKey = "Version Number";
inline constexpr const char* kUserNameKey = "User Name";
inline constexpr const char* kAuditLogPathKey = "Audit Log Path";
inline constexpr const char* kHelpFilesPathKey = "Help Files Path";
inline constexpr const char* kPermanentDbConnectKey = "DB1Connect";
inline constexpr const char* kDataPoolConnectKey = "DB0Connect";

// The usual read buffers of those keys.
inline constexpr int kFamilyBuffer = 99;
inline constexpr int kShortFamilyBuffer = 20;

// The value, or the default when the key is missing, cut to bufferSize - 1 characters.
CString ReadFamilyIni(const char* section, const char* key, const char* defaultValue, int bufferSize = kFamilyBuffer);
bool WriteFamilyIni(const char* section, const char* key, const char* value);

// A switch of the family INI file is on when it says "TRUE" or "Yes", in any letter case.
bool IsFamilySwitchOn(const CString& value);

// A folder of the family INI file and a name in it, joined with one '/'.
CString JoinPath(const CString& folder, const char* name);

}  // namespace general
