#pragma once
// Private-profile (INI) files with the Windows semantics the system's code relies on:
// section and key names compare without regard to case, values lose their surrounding blanks,
// a missing file, section or key gives the default. A write keeps every other line of the file
// as it was (comments, other sections, lines that are not key=value), writes CR LF line ends
// and replaces the file atomically, so a failed write leaves the old content whole.
//
// A path without any '/' is taken in the settings folder, as Windows took a bare INI name in
// its own folder.
#include <vector>

#include "core/cstring.h"

// The text of `key` in `section`, else the default (nullptr counts as empty; trailing blanks
// of the default are dropped, as on Windows). A value in single or double quotes is given
// without them. Returns the length of the text given.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, CString& value,
                              const char* path);
// Win32 buffer form: copies at most size-1 characters and the terminator and returns the count
// copied. A null section gives all section names, a null key all key names of the section,
// each terminated and the list closed by one more NUL (size-2 when the list did not fit).
DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                              DWORD size, const char* path);
// The decimal number at the start of the value (optional sign); the default when the key is
// missing or empty, 0 when the value does not start with a number.
UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path);

// Sets `key` in `section`, adding the section or key where missing; a value with a blank at an
// end, or in quotes, is written in double quotes so that it reads back as given. A null value deletes the key,
// a null key deletes the whole section. False, with the file untouched, when the file cannot be
// read or written (missing folder, a folder in its place) or a name or value would not read back
// as written (empty names, line breaks, '=' in a key, ']' in a section name).
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path);

// Every section name in file order, each once.
std::vector<CString> GetPrivateProfileSectionNames(const char* path);
// The "key=value" lines of the section in file order (comments and other lines left out).
std::vector<CString> GetPrivateProfileSection(const char* section, const char* path);
// Win32 buffer forms of the two above: NUL-separated, closed by one more NUL.
DWORD GetPrivateProfileSectionNames(char* buffer, DWORD size, const char* path);
DWORD GetPrivateProfileSection(const char* section, char* buffer, DWORD size, const char* path);

// The family settings folder, ending in '/': $ZEB_HOME when set and not empty, else
// ~/.config/zeb/. EnsureSettingsFolder creates it (with its parents) when missing.
CString GetSettingsFolder();
bool EnsureSettingsFolder();
// The family INI file, ZEB32.INI in the settings folder.
CString GetFamilyIniPath();

// The application profile: an INI file the application names once at start-up; until then
// (or after an empty path) VORN.INI in the settings folder.
void SetApplicationProfilePath(const char* path);
CString GetApplicationProfilePath();
CString GetProfileString(const char* section, const char* key, const char* defaultValue = nullptr);
UINT GetProfileInt(const char* section, const char* key, int defaultValue);
bool WriteProfileString(const char* section, const char* key, const char* value);
bool WriteProfileInt(const char* section, const char* key, int value);
