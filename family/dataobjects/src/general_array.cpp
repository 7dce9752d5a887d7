#include "dataobjects/general_array.h"

IMPLEMENT_DYNAMIC(CGeneralObArray, CObArray)

CGeneralObArray::~CGeneralObArray() { CGeneralObArray::Clean(); }

void CGeneralObArray::Clean() {
  // Taken out before it is deleted, so a destructor that looks at the array sees it gone.
  while (!IsEmpty()) {
    CObject* element = CObArray::GetAt(GetUpperBound());
    RemoveAt(GetUpperBound());
    delete element;
  }
  FreeExtra();
}
