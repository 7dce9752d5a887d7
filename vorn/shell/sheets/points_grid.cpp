#include "shell/sheets/points_grid.h"

#include "controls/stringex.h"
#include "ui/wndclass.h"

namespace {

constexpr const char* kClassName = "CPointsGrid";
constexpr unsigned kValueTitle = 2422;
constexpr int kDecimals = 5;
constexpr double kMinimum = 0.00001;
constexpr double kMaximum = 500.0;

}  // namespace

IMPLEMENT_DYNCREATE(CPointsGrid, CZebGrid)

const char* CPointsGrid::RegisterClass() {
  RegisterSelfOwnedClass(kClassName, [] { return static_cast<CZebGrid*>(new CPointsGrid); });
  return kClassName;
}

void CPointsGrid::UnregisterClass() { UnregisterWindowClass(kClassName); }

void CPointsGrid::Initialize() {
  if (!IsInitialized()) CGXGridCore::Initialize();
  auto* value = new CZGDblColAttrib(this, -1);
  value->SetDecimalPlaces(kDecimals);
  value->SetMinMaxValues(kMinimum, kMaximum);
  AddColumn(value, CStringEx::LoadStringS(kValueTitle));
  SetRowCount(1);
  CGXRange table = CGXRange().SetTable();
  SetStyle(table);
  ResizeRowHeightsToFit(CGXRange().SetRows(0));
  AdjustColSize(20);
}
