#include "shell/app/help_paths.h"

#include <filesystem>

namespace vorn::shell {

namespace {

constexpr const char* kHelpFolder = "C:\\program files (x86)\\vorn";
constexpr const char* kHelpFile = "\\VORNHELP.chm::/";
constexpr const char* kHelpTopic = "Introduction.htm";
constexpr const char* kBookName = "vorn.hhp";

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

CString ProgramHelpPath() { return CString(kHelpFolder) + kHelpFile + kHelpTopic; }

CString HelpPageOf(const CString& helpPath) {
  const int at = helpPath.Find("::/");
  return at < 0 ? helpPath : helpPath.Mid(at + 3);
}

CString FindHelpBook(const CString& programFolder, const CString& sourceHelpFolder) {
  if (!programFolder.IsEmpty()) {
    const std::filesystem::path installed =
        std::filesystem::path(programFolder.GetString()) / ".." / "share" / "vorn" / "help" / kBookName;
    if (IsFile(installed)) return CString(installed.lexically_normal().string().c_str());
  }
  if (!sourceHelpFolder.IsEmpty()) {
    const std::filesystem::path source = std::filesystem::path(sourceHelpFolder.GetString()) / kBookName;
    if (IsFile(source)) return CString(source.lexically_normal().string().c_str());
  }
  return CString();
}

}  // namespace vorn::shell
