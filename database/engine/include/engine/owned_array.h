#pragma once
// The typed arrays of the link's value objects: pointer arrays that own their elements (Clean
// and the destructor delete them) and check every index (CInvalidArgException).
#include <type_traits>

#include "core/collections.h"
#include "dataobjects/general_array.h"

template <class T>
class COwnedArray : public CTypedPtrArray<CGeneralObArray, T*> {
 public:
  using Element = T;
};

// Deletes the elements of `to`, then fills it with copies of those of `from`.
template <class Array>
void CopyOwnedArray(Array& to, const Array& from) {
  if (&to == &from) return;
  to.Clean();
  for (int i = 0; i < from.GetSize(); ++i) to.Add(new typename Array::Element(*from.GetAt(i)));
}
