#pragma once
// The serialisable base of every archived object, and the array of such objects that saves
// and loads itself as one section, creating its elements by their run-time class.
#include "core/collections.h"
#include "core/object.h"

class CArchiveEx;

class CObjectEx : public CObject {
  DECLARE_DYNCREATE(CObjectEx)
 public:
  static constexpr UINT VERSION = 1;

  CObjectEx() = default;
  ~CObjectEx() override = default;

  using CObject::Serialize;
  // Writes or reads the object's lines, as the archive's direction says. Every archived
  // class opens its record with an empty unkeyed line and its own section line.
  virtual void Serialize(CArchiveEx& archive);
};

// Owns its elements: Clean and the destructor delete them.
class CObExArray : public CObArray {
  DECLARE_DYNCREATE(CObExArray)
 public:
  static constexpr UINT VERSION = 1;
  static constexpr const char* lpszSIZE = "Size";

  CObExArray() = default;
  CObExArray(const CObExArray&) = delete;
  CObExArray& operator=(const CObExArray&) = delete;
  ~CObExArray() override;

  // Deletes every element and empties the array.
  void Clean();
  // The element, or nullptr past the last one; a negative index throws CInvalidArgException.
  CObjectEx* GetAt(int index) const;

  using CObArray::Serialize;
  // The section "[<class name> Array]" after an empty line, the key "Size", then each
  // element's own lines. Loading creates each element from elementClass, which must be
  // creatable and derive from CObjectEx, and appends it: the array should be empty before.
  virtual void Serialize(CArchiveEx& archive, const CRuntimeClass* elementClass);
};
