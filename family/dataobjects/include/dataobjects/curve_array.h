#pragma once
// The curves of a plot. The array owns them: Clean, assignment and the destructor delete the
// curves it holds, and assignment and copying make copies of the source's curves.
#include "dataobjects/curve_obj.h"
#include "dataobjects/general_array.h"

class CCurveObjectArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CCurveObjectArray)
 public:
  CCurveObjectArray() = default;
  CCurveObjectArray(const CCurveObjectArray& other);
  CCurveObjectArray& operator=(const CCurveObjectArray& other);
  ~CCurveObjectArray() override = default;

  // An index outside the array raises CInvalidArgException.
  CCurveObj* GetAt(int index) const { return static_cast<CCurveObj*>(CObArray::GetAt(index)); }
  CCurveObj* operator[](int index) const { return GetAt(index); }
  void SetAt(int index, CCurveObj* curve) { CObArray::SetAt(index, curve); }
  int Add(CCurveObj* curve) { return CObArray::Add(curve); }
  void InsertAt(int index, CCurveObj* curve, int count = 1) { CObArray::InsertAt(index, curve, count); }

  // A new curve, owned by the caller, summing every curve of the array (the first one's
  // attributes and identity), named name when given; null when the array holds no curve.
  static CCurveObj* SumAll(const CCurveObjectArray& curves, const CString* name);
};
