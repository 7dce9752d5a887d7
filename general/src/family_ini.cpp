#include "general/family_ini.h"

#include <vector>

#include "core/profile.h"

namespace general {

CString ReadFamilyIni(const char* section, const char* key, const char* defaultValue, int bufferSize) {
  std::vector<char> buffer(static_cast<std::size_t>(bufferSize > 0 ? bufferSize : 1), '\0');
  GetPrivateProfileString(section, key, defaultValue, buffer.data(), static_cast<DWORD>(buffer.size()),
                          GetFamilyIniPath());
  return CString(buffer.data());
}

bool WriteFamilyIni(const char* section, const char* key, const char* value) {
  return WritePrivateProfileString(section, key, value, GetFamilyIniPath());
}

bool IsFamilySwitchOn(const CString& value) {
  return value.CompareNoCase("TRUE") == 0 || value.CompareNoCase("Yes") == 0;
}

CString JoinPath(const CString& folder, const char* name) {
  if (folder.IsEmpty() || folder[folder.GetLength() - 1] == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace general
