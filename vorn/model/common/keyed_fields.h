#pragma once
// A class's plain keyed values in file order, so that storing and loading walk one list.
#include <span>
#include <variant>

#include "archive/archive_ex.h"
#include "model/common/section_reader.h"

namespace vorn::model {

template <class T>
struct CKeyedField {
  const char* key;
  std::variant<int T::*, double T::*> member;
};

template <class T>
void WriteFields(CArchiveEx& archive, const T& object, std::span<const CKeyedField<T>> fields) {
  for (const CKeyedField<T>& field : fields) {
    std::visit([&](auto member) { archive.Write(object.*member, field.key); }, field.member);
  }
}

template <class T>
void ReadFields(CSectionReader& reader, T& object, std::span<const CKeyedField<T>> fields) {
  for (const CKeyedField<T>& field : fields) {
    std::visit([&](auto member) { reader.Value(object.*member, field.key); }, field.member);
  }
}

}  // namespace vorn::model
