#pragma once
// Reading a section of the project file in order, stopping at the first failure. The archive
// has already reported the failure (and, with error reporting on, thrown); Ok() tells whether
// everything was read, so that a class takes over what it read only when the section was whole.
#include <limits>

#include "archive/archive_ex.h"
#include "core/cstring.h"

namespace vorn::model {

// The values a whole-number field may take: the codes of an option, the two of a switch.
struct CChoices {
  int lowest = std::numeric_limits<int>::min();
  int highest = std::numeric_limits<int>::max();

  constexpr bool Allows(int value) const { return value >= lowest && value <= highest; }
};
inline constexpr CChoices kAnyNumber{};
inline constexpr CChoices kOffOn{0, 1};

class CSectionReader {
 public:
  explicit CSectionReader(CArchiveEx& archive) : archive_(archive) {}

  bool Ok() const { return ok_; }
  CArchiveEx& Archive() const { return archive_; }
  double Version() const { return archive_.GetApplVersion(); }

  // The empty line that opens every record, read and ignored.
  CSectionReader& OpeningLine();
  CSectionReader& Section(const CString& name);
  CSectionReader& Section(UINT nameId);
  template <class T>
  CSectionReader& Value(T& value, const CArchiveKey& key) {
    if (ok_) ok_ = archive_.Read(value, key) != FALSE;
    return *this;
  }
  // A whole number of a fixed set; one outside it is damage, reported with the key, and the
  // value keeps what it held.
  CSectionReader& Choice(int& value, const CString& key, CChoices choices);
  // A count of items of linesPerItem lines each; one the rest of the file cannot hold, or a
  // negative one, is damage and reported as such.
  CSectionReader& Count(int& count, const CString& key, int linesPerItem, int maximum = -1);

 private:
  CArchiveEx& archive_;
  bool ok_ = true;
};

}  // namespace vorn::model
