// The section "PVT Data": the saved fields in their order, then one line per table slot,
// "OK" followed by the table's own section, or "NULL" for an empty slot.
#include <type_traits>

#include "archive/archive_ex.h"
#include "fluidprops/pvt_obj.h"
#include "pvt_fields.h"

namespace {

constexpr const char* kTablePresent = "OK";
constexpr const char* kTableAbsent = "NULL";

// Choices are saved as their numbers.
template <class T>
int WriteField(CArchiveEx& archive, const T& value, const char* key) {
  if constexpr (std::is_enum_v<T>) {
    return archive.Write(static_cast<int>(value), key);
  } else {
    return archive.Write(value, key);
  }
}

template <class T>
int ReadField(CArchiveEx& archive, T& value, const char* key) {
  if constexpr (std::is_enum_v<T>) {
    int number = 0;
    if (!archive.Read(number, key)) return FALSE;
    value = static_cast<T>(number);
    return TRUE;
  } else {
    return archive.Read(value, key);
  }
}

}  // namespace

void CPVTObj::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    Write(archive);
  } else {
    Read(archive);
  }
}

void CPVTObj::Write(CArchiveEx& archive) {
  archive.Write(CString(), nullptr);
  archive.WriteSectionHeader(lpszSECTIONHDR);
  ForEachSavedField([&](const char* key, auto member) { WriteField(archive, this->*member, key); });
  for (const CTwoDimArray* table : tables) {
    if (table) {
      archive.Write(CString(kTablePresent), nullptr);
      table->Write(archive);
    } else {
      archive.Write(CString(kTableAbsent), nullptr);
    }
  }
}

BOOL CPVTObj::Read(CArchiveEx& archive) {
  // Read aside and taken over only when everything was read, so that a damaged or short file
  // leaves this object as it was.
  CPVTObj loaded;
  CString line;
  if (!archive.Read(line, nullptr) || !archive.GoToSection(lpszSECTIONHDR)) return FALSE;
  bool fieldsRead = true;
  ForEachSavedField([&](const char* key, auto member) {
    fieldsRead = fieldsRead && ReadField(archive, loaded.*member, key);
  });
  if (!fieldsRead) return FALSE;
  for (int i = 0; i < kCalcDataCount; ++i) {
    if (!archive.Read(line, nullptr)) return FALSE;
    if (line == kTablePresent && !loaded.CreateCalcData(i)->Read(archive)) return FALSE;
  }
  TakeOver(loaded);
  return TRUE;
}
