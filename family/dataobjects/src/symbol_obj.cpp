// Symbol groups: which symbols are drawable and where they lie.
#include "dataobjects/symbol_obj.h"

#include "core/no_value.h"
#include "value_range.h"

IMPLEMENT_DYNCREATE(CSymbolObj, CObject)
IMPLEMENT_DYNAMIC(CSymbolObjectArray, CObArray)
IMPLEMENT_DYNAMIC(CSymbolGroupArray, CObArray)

void CSymbolObjectArray::Clean() {
  for (int i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}

BOOL CSymbolObjectArray::IsDrawable(int index) const {
  if (!m_bVisible) return FALSE;
  if (index >= 0) {
    const CSymbolObj* symbol = GetAt(index);
    return symbol && symbol->IsVisible();
  }
  for (int i = 0; i < GetSize(); ++i) {
    if (IsDrawable(i)) return TRUE;
  }
  return FALSE;
}

BOOL CSymbolObjectArray::IsXOrable(int index) const {
  if (!m_bXOr) return FALSE;
  if (index < 0) return TRUE;
  const CSymbolObj* symbol = GetAt(index);
  return symbol && symbol->IsXOrable();
}

void CSymbolGroupArray::Clean() {
  for (int i = 0; i < GetSize(); ++i) {
    if (CSymbolObjectArray* group = GetAt(i)) {
      group->Clean();
      delete group;
    }
  }
  RemoveAll();
}

BOOL CSymbolGroupArray::IsDrawable(int index) const {
  if (index >= 0) {
    const CSymbolObjectArray* group = GetAt(index);
    return group && group->IsDrawable(-1);
  }
  for (int i = 0; i < GetSize(); ++i) {
    if (IsDrawable(i)) return TRUE;
  }
  return FALSE;
}

BOOL CSymbolGroupArray::IsXOrable(int index) const {
  if (index >= 0) {
    const CSymbolObjectArray* group = GetAt(index);
    return group && group->IsXOrable(-1);
  }
  for (int i = 0; i < GetSize(); ++i) {
    if (IsXOrable(i)) return TRUE;
  }
  return FALSE;
}

double CSymbolGroupArray::DrawableExtreme(int axis, bool lowest) const {
  const bool horizontal = axis == 0 || axis == 3;
  helvar::ValueRange range;
  for (int g = 0; g < GetSize(); ++g) {
    const CSymbolObjectArray* group = GetAt(g);
    if (!group || !group->IsDrawable(-1)) continue;
    for (int i = 0; i < group->GetSize(); ++i) {
      const CSymbolObj* symbol = group->GetAt(i);
      if (!symbol || !symbol->IsVisible()) continue;
      if ((horizontal ? symbol->GetXAxis() : symbol->GetYAxis()) != axis) continue;
      range.Take(horizontal ? symbol->GetValue().x : symbol->GetValue().y);
    }
  }
  if (!range.any) return vorn::kNoValue;
  return lowest ? range.min : range.max;
}

double CSymbolGroupArray::GetMinDrawableCoordinate(int axis) const { return DrawableExtreme(axis, true); }
double CSymbolGroupArray::GetMaxDrawableCoordinate(int axis) const { return DrawableExtreme(axis, false); }
