#pragma once
// The grid of an XY list: one x column (numbers or dates) and one number column per y value.
// UpdateData writes the edited table back into the list only when every row is valid.
#include "controls/xy_list.h"
#include "controls/zeb_grid.h"

class CXYListGrid : public CZebGrid {
 public:
  explicit CXYListGrid(CXYList* list);
  ~CXYListGrid() override;

  static const char* RegisterClass();
  static void UnregisterClass();

  void SetList(CXYList* list) { m_pList = list; }
  CZGColAttrib* GetXCol() const { return m_pXCol; }
  CZGDblColAttrib* GetYCol(int i) const { return m_ppYCols[i]; }

  virtual void Initialize(CXYList* list);
  virtual void Initialize();
  // FALSE, with the message shown and the list untouched, when a cell is bad, a row lacks
  // its x or two rows have the same x. Empty rows are skipped; rows go in ascending x.
  BOOL UpdateData();

 protected:
  CXYListGrid();
  void InitColumns();
  void FillGrid();
  // The columns were made for a list of this shape (its y count and kind of x).
  bool ColumnsFit(const CXYList& list) const;
  // All columns and their attributes go, for a list of another shape.
  void DropColumns();

  CXYList* m_pList = nullptr;
  CZGColAttrib* m_pXCol = nullptr;
  CZGDblColAttrib** m_ppYCols = nullptr;
  int m_nYColCount = 0;
};
