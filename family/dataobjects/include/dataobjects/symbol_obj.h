#pragma once
// Free symbols placed on a plot, their groups and the array of groups a graph draws.
#include "core/collections.h"
#include "core/cstring.h"
#include "core/geometry.h"

class CBitmap;
class CDC;

// Shapes 0 to 4 are filled, 5 to 9 the same shapes hollow.
enum SYMBOLTYPE {
  SYMBOL_TRIANGLE_UP = 0,
  SYMBOL_SQUARE = 1,
  SYMBOL_TRIANGLE_DOWN = 2,
  SYMBOL_DIAMOND = 3,
  SYMBOL_CIRCLE = 4,
  SYMBOL_HOLLOW_TRIANGLE_UP = 5,
  SYMBOL_HOLLOW_SQUARE = 6,
  SYMBOL_HOLLOW_TRIANGLE_DOWN = 7,
  SYMBOL_HOLLOW_DIAMOND = 8,
  SYMBOL_HOLLOW_CIRCLE = 9,
};

class CSymbolObj : public CObject {
  DECLARE_DYNCREATE(CSymbolObj)
 public:
  CSymbolObj() = default;
  CSymbolObj(const DPOINT& value, SYMBOLTYPE type, COLORREF color, int size)
      : m_dptValue(value), m_nType(type), m_crColor(color), m_nSize(size) {}

  // The symbol's place in graph units.
  const DPOINT& GetValue() const { return m_dptValue; }
  void SetValue(const DPOINT& value) { m_dptValue = value; }
  // Where the last paint put it, in logical units.
  const POINT& GetDrawnPosition() const { return m_ptDrawn; }
  void SetDrawnPosition(const POINT& point) { m_ptDrawn = point; }

  BOOL IsVisible() const { return m_bVisible; }
  void SetVisible(BOOL v) { m_bVisible = v; }
  BOOL IsXOrable() const { return m_bXOr; }
  void SetXOr(BOOL v) { m_bXOr = v; }
  BOOL IsSelected() const { return m_bSelected; }
  void SetSelected(BOOL v) { m_bSelected = v; }
  int GetXAxis() const { return m_nXAxis; }
  void SetXAxis(int axis) { m_nXAxis = axis; }
  int GetYAxis() const { return m_nYAxis; }
  void SetYAxis(int axis) { m_nYAxis = axis; }
  SYMBOLTYPE GetType() const { return m_nType; }
  void SetType(SYMBOLTYPE type) { m_nType = type; }
  COLORREF GetColor() const { return m_crColor; }
  void SetColor(COLORREF c) { m_crColor = c; }
  COLORREF GetDeselectColor() const { return m_crDeselectColor; }
  void SetDeselectColor(COLORREF c) { m_crDeselectColor = c; }
  int GetSize() const { return m_nSize; }
  void SetSize(int size) { m_nSize = size; }

  // Drawing, as vector shapes on every device. A symbol of size (cx, cy) centred on a point:
  // filled types in color, hollow ones outlined in color and filled with bkColor.
  static void DrawSymbol(CDC* dc, SYMBOLTYPE type, COLORREF color, COLORREF bkColor, SIZE size, POINT centre);
  // A symbol of size `size` in logical units scaled by the factors.
  static void DrawSymbol(CDC* dc, SYMBOLTYPE type, COLORREF color, COLORREF bkColor, int size, POINT centre,
                         double xFactor, double yFactor);
  // The screen's form of DrawSymbol; XOR symbols are drawn in their plain colour.
  static void BltSymbol(CDC* dc, SYMBOLTYPE type, COLORREF color, COLORREF bkColor, int size, POINT centre,
                        double xFactor, double yFactor, int xorMode);
  // The outline of a shape centred on (x, y) with the half sizes, drawn with the pen and
  // brush selected in dc; FALSE for a type that has no shape.
  static BOOL DrawShape(CDC* dc, int type, int x, int y, int halfWidth, int halfHeight);
  // Pictures of this symbol, selected and deselected, for memoryDC's device: cells of size
  // (the scaled symbol size plus one) on bkColor, the symbol's centre at centre.
  BOOL CreateSymbolBitmap(CDC* memoryDC, COLORREF bkColor, CBitmap* normal, CBitmap* deselected, SIZE* size,
                          POINT* centre, double xFactor, double yFactor, int unused) const;

 private:
  DPOINT m_dptValue{0, 0};
  POINT m_ptDrawn{0, 0};
  BOOL m_bVisible = TRUE;
  BOOL m_bXOr = FALSE;
  BOOL m_bSelected = TRUE;
  int m_nXAxis = 0;
  int m_nYAxis = 1;
  SYMBOLTYPE m_nType = SYMBOL_CIRCLE;
  COLORREF m_crColor = 0;
  COLORREF m_crDeselectColor = 0;
  int m_nSize = 9;
};

// A group of symbols. Its destructor leaves the symbols alone; Clean deletes them.
// An index of -1 asks about the group as a whole.
class CSymbolObjectArray : public CObArray {
  DECLARE_DYNAMIC(CSymbolObjectArray)
 public:
  CSymbolObjectArray() = default;
  CSymbolObjectArray(const CSymbolObjectArray&) = delete;
  CSymbolObjectArray& operator=(const CSymbolObjectArray&) = delete;
  ~CSymbolObjectArray() override = default;

  // Null for an index outside the group.
  CSymbolObj* GetAt(int index) const {
    return index >= 0 && index < GetSize() ? static_cast<CSymbolObj*>(CObArray::GetAt(index)) : nullptr;
  }
  int Add(CSymbolObj* symbol) { return CObArray::Add(symbol); }
  void Clean();

  // Drawable: the group is visible and holds a visible symbol (-1), or symbol index is visible.
  BOOL IsDrawable(int index) const;
  // XOR: the group draws in XOR (-1), and symbol index does too.
  BOOL IsXOrable(int index) const;
  BOOL IsHiddenFromLegend(int /*index*/) const { return m_bHideFromLegend; }
  BOOL IsMixedSymbols() const { return m_bMixedSymbols; }
  void SetMixedSymbols(int mixed) { m_bMixedSymbols = mixed; }
  void SetVisible(BOOL v) { m_bVisible = v; }
  void SetXOr(BOOL v) { m_bXOr = v; }
  void SetHideFromLegend(BOOL v) { m_bHideFromLegend = v; }
  const char* GetName() const { return m_csName; }
  void SetName(const char* name) { m_csName = name; }
  const char* GetIdentifier() const { return m_csIdentifier; }
  void SetIdentifier(const char* identifier) { m_csIdentifier = identifier; }

 private:
  int m_bMixedSymbols = 0;
  CString m_csName;
  CString m_csIdentifier;
  BOOL m_bVisible = TRUE;
  BOOL m_bXOr = FALSE;
  BOOL m_bHideFromLegend = FALSE;
};

// The symbol groups of a graph; it owns them: Clean and the destructor delete every group
// together with its symbols.
class CSymbolGroupArray : public CObArray {
  DECLARE_DYNAMIC(CSymbolGroupArray)
 public:
  CSymbolGroupArray() = default;
  CSymbolGroupArray(const CSymbolGroupArray&) = delete;
  CSymbolGroupArray& operator=(const CSymbolGroupArray&) = delete;
  ~CSymbolGroupArray() override { Clean(); }

  CSymbolObjectArray* GetAt(int index) const {
    return index >= 0 && index < GetSize() ? static_cast<CSymbolObjectArray*>(CObArray::GetAt(index)) : nullptr;
  }
  int Add(CSymbolObjectArray* group) { return CObArray::Add(group); }
  void Clean();

  // Any group drawable (-1) or group index drawable; the same for XOR.
  BOOL IsDrawable(int index) const;
  BOOL IsXOrable(int index) const;
  // Smallest and largest coordinate on an axis (0 and 3 take x, 1 and 2 take y) of the
  // visible symbols of drawable groups placed on that axis; DBL_MIN when there is none.
  double GetMinDrawableCoordinate(int axis) const;
  double GetMaxDrawableCoordinate(int axis) const;

 private:
  double DrawableExtreme(int axis, bool lowest) const;
};
