#include "general/file_copy.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/file.h"
#include "core/messages.h"
#include "general/family_ini.h"

namespace {

bool SameFile(const char* a, const char* b) {
  struct stat first{};
  struct stat second{};
  return ::stat(a, &first) == 0 && ::stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

void RefuseCopyOntoItself(const CString& path) {
  AfxMessageBox(CString("Cannot copy ") + path + " onto itself.", MB_OK | MB_ICONEXCLAMATION);
}

bool CaseInsensitiveLess(const CString& a, const CString& b) {
  const int order = a.CompareNoCase(b);
  return order != 0 ? order < 0 : a < b;
}

// The names of the folder's ordinary files, as a sorted list box lists them.
std::vector<CString> OrdinaryFiles(const CString& folder) {
  std::vector<CString> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.str(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name[0] == '.' || !entry.is_regular_file(error)) continue;
    names.emplace_back(name);
  }
  std::sort(names.begin(), names.end(), CaseInsensitiveLess);
  return names;
}

}  // namespace

void CFileCopy::CopyBlocks(CFile& source, CFile& destination) {
  std::vector<char> block(kBlockSize);
  source.SeekToBegin();
  ULONGLONG copied = 0;
  for (;;) {
    const UINT read = source.Read(block.data(), kBlockSize);
    if (read == 0) break;
    destination.Write(block.data(), read);
    copied += read;
    source.Seek(static_cast<LONGLONG>(copied), CFile::begin);
  }
}

int CFileCopy::FileCopy(const CString& source, const CString& destination) {
  CFile from(source, CFile::modeRead | CFile::typeBinary);
  if (SameFile(source, destination)) {
    RefuseCopyOntoItself(source);
    return FALSE;
  }
  CAtomicFile to;
  CFileException error;
  if (!to.Open(destination, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error)) {
    throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
  }
  CopyBlocks(from, to);
  to.Close();
  from.Close();
  return TRUE;
}

int CFileCopy::DirectoryCopy(const CString& sourceFolder, const CString& destinationFolder) {
  if (SameFile(sourceFolder, destinationFolder)) {
    RefuseCopyOntoItself(sourceFolder);
    return FALSE;
  }
  const std::vector<CString> names = OrdinaryFiles(sourceFolder);
  if (names.empty()) return FALSE;
  for (const CString& name : names) {
    FileCopy(general::JoinPath(sourceFolder, name), general::JoinPath(destinationFolder, name));
  }
  return TRUE;
}
