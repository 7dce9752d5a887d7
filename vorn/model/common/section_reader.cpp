// The in-order section reader.
#include "model/common/section_reader.h"

namespace vorn::model {

CSectionReader& CSectionReader::OpeningLine() {
  CString line;
  return Value(line, nullptr);
}

CSectionReader& CSectionReader::Section(const CString& name) {
  if (ok_) ok_ = archive_.GoToSection(name) != FALSE;
  return *this;
}

CSectionReader& CSectionReader::Section(UINT nameId) {
  if (ok_) ok_ = archive_.GoToSection(nameId) != FALSE;
  return *this;
}

CSectionReader& CSectionReader::Choice(int& value, const CString& key, CChoices choices) {
  int read = value;
  Value(read, key);
  if (!ok_) return *this;
  if (!choices.Allows(read)) {
    ok_ = false;
    archive_.HandleError(key);
    return *this;
  }
  value = read;
  return *this;
}

CSectionReader& CSectionReader::Count(int& count, const CString& key, int linesPerItem, int maximum) {
  int read = 0;
  Value(read, key);
  if (!ok_) return *this;
  const long long linesLeft = archive_.LinesLeftBound();
  const bool tooMany = (maximum >= 0 && read > maximum) ||
                       (linesLeft >= 0 && static_cast<long long>(read) * linesPerItem > linesLeft);
  if (read < 0 || tooMany) {
    ok_ = false;
    archive_.HandleCountError(key);
    return *this;
  }
  count = read;
  return *this;
}

}  // namespace vorn::model
