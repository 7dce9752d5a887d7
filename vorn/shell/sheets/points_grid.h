#pragma once
// CPointsGrid: a one-column grid of numbers ("Value", 5 decimals, 0.00001 to 500) that a
// dialog template holds by its window class name "CPointsGrid". A grid the window class made
// deletes itself with its window; its owner calls Initialize once the window exists.
#include "controls/zeb_grid.h"

class CPointsGrid : public CZebGrid {
  DECLARE_DYNCREATE(CPointsGrid)

 public:
  CPointsGrid() = default;

  // Registers the class once; a second call finds it and returns the name.
  static const char* RegisterClass();
  static void UnregisterClass();

  virtual void Initialize();
};
