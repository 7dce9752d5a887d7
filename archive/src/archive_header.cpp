// The archive header: the format version of this library, the writing program and its version.
#include "archive/archive_ex.h"
#include "archive_numbers.h"
#include "core/messages.h"

namespace {

constexpr const char* kHeaderSection = "Archive Header";
constexpr const char* kArchiveVersionKey = "Archive Version Number";
constexpr const char* kApplicationNameKey = "Application Name";
constexpr const char* kApplicationVersionKey = "Application Version Number";

}  // namespace

int CArchiveEx::WriteHeader() {
  WriteSectionHeader(kHeaderSection);
  Write(archiveVersion_, kArchiveVersionKey);
  Write(applicationName_, kApplicationNameKey);
  Write(applicationVersion_, kApplicationVersionKey);
  return TRUE;
}

int CArchiveEx::ReadHeader() {
  if (!GoToSection(kHeaderSection)) return HandleError(nullptr);
  if (!Read(archiveVersion_, kArchiveVersionKey)) return HandleError(nullptr);
  if (archiveVersion_ > kArchiveVersion) {
    // Told even when errors are not reported: a newer format must never be read quietly.
    const CString text = "The File Archive Version Number " + vorn::archive::SixDecimalsText(archiveVersion_) +
                         " is greater than the Archive Libraries Version Number " +
                         vorn::archive::SixDecimalsText(kArchiveVersion) + "!";
    MessageBox(text, "ERROR", MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
    return HandleError(nullptr);
  }
  CString storedName;
  if (!Read(storedName, kApplicationNameKey)) return HandleError(nullptr);
  if (storedName.str().find(applicationName_.str()) == std::string::npos) return HandleError(nullptr);
  if (!Read(applicationVersion_, kApplicationVersionKey)) return HandleError(nullptr);
  return TRUE;
}
