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
  // For a whole number: the values it may take.
  CChoices choices = kAnyNumber;
};

template <class T>
void WriteFields(CArchiveEx& archive, const T& object, std::span<const CKeyedField<T>> fields) {
  for (const CKeyedField<T>& field : fields) {
    std::visit([&](auto member) { archive.Write(object.*member, field.key); }, field.member);
  }
}

template <class T>
void ReadField(CSectionReader& reader, T& object, const CKeyedField<T>& field) {
  if (const auto* whole = std::get_if<int T::*>(&field.member)) {
    reader.Choice(object.**whole, field.key, field.choices);
  } else {
    reader.Value(object.*std::get<double T::*>(field.member), field.key);
  }
}

template <class T>
void ReadFields(CSectionReader& reader, T& object, std::span<const CKeyedField<T>> fields) {
  for (const CKeyedField<T>& field : fields) ReadField(reader, object, field);
}

}  // namespace vorn::model
