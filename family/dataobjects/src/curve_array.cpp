#include "dataobjects/curve_array.h"

IMPLEMENT_DYNAMIC(CCurveObjectArray, CGeneralObArray)

CCurveObjectArray::CCurveObjectArray(const CCurveObjectArray& other) : CGeneralObArray() { *this = other; }

CCurveObjectArray& CCurveObjectArray::operator=(const CCurveObjectArray& other) {
  if (this == &other) return *this;
  Clean();
  for (int i = 0; i < other.GetSize(); ++i) {
    const CCurveObj* curve = other.GetAt(i);
    Add(curve ? curve->CopyCurve() : nullptr);
  }
  return *this;
}

CCurveObj* CCurveObjectArray::SumAll(const CCurveObjectArray& curves, const CString* name) {
  CCurveObj* sum = nullptr;
  for (int i = 0; i < curves.GetSize(); ++i) {
    const CCurveObj* curve = curves.GetAt(i);
    if (!curve) continue;
    if (!sum) {
      sum = new CCurveObj(CCurveObj() + *curve);
      sum->CopyCurveCharacteristics(curve, 1);
    } else {
      *sum = *sum + *curve;
    }
  }
  if (sum && name) sum->SetName(*name);
  return sum;
}
