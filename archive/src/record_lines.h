#pragma once
// Reading and writing a record: a fixed run of lines that ends at the first line that fails.
// A failed record is handed to HandleError with no entry (the failing line has already
// reported its key when errors are reported).
#include "archive/archive_ex.h"

namespace vorn::archive {

class RecordLines {
 public:
  explicit RecordLines(CArchiveEx& archive) : archive_(archive) {}

  template <class T>
  RecordLines& Value(T& value, const char* key) {
    if (ok_) ok_ = archive_.IsStoring() ? archive_.Write(value, key) : archive_.Read(value, key);
    return *this;
  }
  RecordLines& Color(COLORREF& colour, const char* key) {
    if (ok_) ok_ = archive_.IsStoring() ? archive_.WriteColor(colour, key) : archive_.ReadColor(colour, key);
    return *this;
  }
  // A nested record or a check of what has been read or written so far.
  RecordLines& Then(bool passed) {
    ok_ = ok_ && passed;
    return *this;
  }
  bool Ok() const { return ok_; }
  int Result() { return ok_ ? TRUE : archive_.HandleError(nullptr); }

 private:
  CArchiveEx& archive_;
  bool ok_ = true;
};

// Programs of the family's 3.x line before 3.52 stored font heights doubled and symbol
// sizes in other units. Versions below 3 are this system's own (VORN writes 2.16), whose
// records have always had today's form: they read back as they were written.
inline bool WrittenInOldGraphForm(const CArchiveEx& archive) {
  const double version = archive.GetApplVersion();
  return version >= 3.0 && version < 3.52;
}

}  // namespace vorn::archive
