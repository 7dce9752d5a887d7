#pragma once
// CFileCopy: copies one file, or every ordinary file of a folder into another folder.
// Each copy is written to a temporary file beside the destination and takes the
// destination's place only when complete, so a failed copy leaves an existing destination
// whole. A file cannot be copied onto itself (the same file by whatever path): that is
// refused with a message and the file is left as it was. Files that cannot be opened, and
// failed reads and writes, are thrown as CFileException*.
#include "core/cstring.h"

class CFile;

class CFileCopy {
 public:
  static constexpr UINT kBlockSize = 5000;

  static int FileCopy(const CString& source, const CString& destination);
  // The ordinary files of the folder (no folders, no hidden files), in name order; FALSE
  // when there is none, or when both folders are the same.
  static int DirectoryCopy(const CString& sourceFolder, const CString& destinationFolder);
  // The copy loop: from the start of `source`, blocks of up to kBlockSize bytes, each written
  // as read, until a read gives nothing.
  static void CopyBlocks(CFile& source, CFile& destination);

 protected:
  CFileCopy() = default;
  CFileCopy& operator=(const CFileCopy&) { return *this; }
};
