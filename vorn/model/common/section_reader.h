#pragma once
// Reading a section of the project file in order, stopping at the first failure. The archive
// has already reported the failure (and, with error reporting on, thrown); Ok() tells whether
// everything was read, so that a class takes over what it read only when the section was whole.
#include "archive/archive_ex.h"
#include "core/cstring.h"

namespace vorn::model {

class CSectionReader {
 public:
  explicit CSectionReader(CArchiveEx& archive) : archive_(archive) {}

  bool Ok() const { return ok_; }
  double Version() const { return archive_.GetApplVersion(); }

  // The empty line that opens every record, read and ignored.
  CSectionReader& OpeningLine();
  CSectionReader& Section(const CString& name);
  CSectionReader& Section(UINT nameId);
  template <class T>
  CSectionReader& Value(T& value, CArchiveKey key) {
    if (ok_) ok_ = archive_.Read(value, key) != FALSE;
    return *this;
  }
  // A count of items of linesPerItem lines each; one the rest of the file cannot hold, or a
  // negative one, is damage and reported as such.
  CSectionReader& Count(int& count, const CString& key, int linesPerItem, int maximum = -1);

 private:
  CArchiveEx& archive_;
  bool ok_ = true;
};

}  // namespace vorn::model
