#pragma once
// An object array that owns its elements: Clean and the destructor delete them.
#include "core/collections.h"

class CGeneralObArray : public CObArray {
  DECLARE_DYNAMIC(CGeneralObArray)
 public:
  CGeneralObArray() = default;
  CGeneralObArray(const CGeneralObArray&) = delete;
  CGeneralObArray& operator=(const CGeneralObArray&) = delete;
  ~CGeneralObArray() override;

  // Deletes every element and empties the array.
  virtual void Clean();
};
