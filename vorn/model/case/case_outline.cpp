// The case outline table and its applicability rules.
#include "model/case/case_outline.h"

namespace vorn::model {

namespace {

// How a row shows and what its item data says.
enum class Kind {
  group,        // images 163/164, item data its row
  item,         // opens data or options: images 165/166, item data its row
  sensitivity,  // an analysis with sensitivity settings: 165/166, high word 166
  prediction,   // a review or prediction item: 165/166, high word 167
  plot,         // 167/168, low word 1002, high word its row
  plotOpen,     // a plot whose selected image is its own: 167/167
  report,       // 169/169, low word 1003, high word its row
};

// When a row applies (O black oil, G gas cap, A aquifer, M aquifer model).
enum class When {
  always,
  variableCf,
  O,
  notO,
  notO_notA,
  notO_A,
  notO_M,
  O_notG_notA,
  O_G_notA,
  O_notG_A,
  O_G_A,
  O_M,
  O_notG_M,
  O_G_M,
  O_G,
  sweep,  // (not O and A) or (O and (G or A))
};

struct RowShape {
  int parent;
  UINT textId;
  Kind kind;
  When when;
};

constexpr UINT kPlotText = 2154;
constexpr UINT kReportText = 2155;

// Rows in index order; plot and report items follow their analysis.
constexpr RowShape kRows[kCaseOutlineRows] = {
    {-1, 2010, Kind::group, When::always},  // 0 the case
    {0, 2006, Kind::item, When::always},    // 1 Options
    {0, 2002, Kind::group, When::always},   // 2 Data
    {2, 2083, Kind::item, When::always},
    {2, 2000, Kind::item, When::always},
    {2, 2112, Kind::item, When::always},
    {2, 2007, Kind::item, When::always},
    {2, 2008, Kind::item, When::always},
    {2, 2001, Kind::item, When::always},
    {2, 2479, Kind::item, When::always},
    {0, 2003, Kind::group, When::always},      // 10 Analysis
    {10, 2402, Kind::group, When::always},     // 11 Review Input Data
    {11, 2356, Kind::plot, When::variableCf},  // 12
    {11, 2431, Kind::group, When::always},     // 13 PVT Data
    {13, 2089, Kind::plot, When::O},
    {13, 2046, Kind::plot, When::always},
    {13, 2050, Kind::plot, When::always},
    {13, 2403, Kind::report, When::always},
    {11, 2502, Kind::group, When::O},  // 18 Relative Permeability
    {18, 2503, Kind::plot, When::O},
    {18, 2509, Kind::plot, When::O},
    {18, kReportText, Kind::report, When::O},
    {10, 2156, Kind::group, When::notO},  // 22 Calculate OGIP from History
    {22, 2004, Kind::group, When::notO},
    {23, 2068, Kind::group, When::notO},  // 24
    {24, kPlotText, Kind::plot, When::notO},
    {24, kReportText, Kind::report, When::notO},
    {23, 2071, Kind::group, When::notO},  // 27
    {27, kPlotText, Kind::plot, When::notO},
    {27, kReportText, Kind::report, When::notO},
    {22, 2144, Kind::group, When::notO},     // 30 OGIP Analysis
    {30, 2236, Kind::item, When::notO_notA},  // 31 p/z vs. Gp
    {31, kPlotText, Kind::plot, When::notO_notA},
    {31, kReportText, Kind::report, When::notO_notA},
    {30, 2126, Kind::group, When::notO_notA},  // 34
    {34, kPlotText, Kind::plot, When::notO_notA},
    {34, kReportText, Kind::report, When::notO_notA},
    {30, 2237, Kind::item, When::notO_A},  // 37 p/z with water-out line
    {37, kPlotText, Kind::plot, When::notO_A},
    {37, kReportText, Kind::report, When::notO_A},
    {30, 2257, Kind::sensitivity, When::notO_A},  // 40
    {40, kPlotText, Kind::plot, When::notO_A},
    {40, kReportText, Kind::report, When::notO_A},
    {30, 2258, Kind::sensitivity, When::notO_A},  // 43
    {43, kPlotText, Kind::plotOpen, When::notO_A},
    {43, kReportText, Kind::report, When::notO_A},
    {22, 2238, Kind::group, When::notO_notA},  // 46 OGIP & Cf Analysis
    {46, 2348, Kind::group, When::notO_notA},
    {47, kPlotText, Kind::plot, When::notO_notA},
    {47, kReportText, Kind::report, When::notO_notA},
    {22, 2240, Kind::group, When::notO_M},        // 50 OGIP & U Analysis
    {50, 2125, Kind::sensitivity, When::notO_M},  // 51
    {51, kPlotText, Kind::plot, When::notO_M},
    {51, kReportText, Kind::report, When::notO_M},
    {50, 2126, Kind::sensitivity, When::notO_M},  // 54
    {54, kPlotText, Kind::plot, When::notO_M},
    {54, kReportText, Kind::report, When::notO_M},
    {50, 2127, Kind::sensitivity, When::notO_M},  // 57
    {57, kPlotText, Kind::plot, When::notO_M},
    {57, kReportText, Kind::report, When::notO_M},
    {10, 2157, Kind::group, When::O},  // 60 Calculate OOIP from History
    {60, 2158, Kind::group, When::O},
    {61, 2093, Kind::group, When::O},  // 62
    {62, kPlotText, Kind::plot, When::O},
    {62, kReportText, Kind::report, When::O},
    {61, 2160, Kind::group, When::O},  // 65
    {65, kPlotText, Kind::plot, When::O},
    {65, kReportText, Kind::report, When::O},
    {60, 2143, Kind::group, When::O},            // 68 OOIP Analysis
    {68, 2126, Kind::group, When::O_notG_notA},  // 69
    {69, kPlotText, Kind::plot, When::O_notG_notA},
    {69, kReportText, Kind::report, When::O_notG_notA},
    {68, 2259, Kind::group, When::O_G_notA},  // 72
    {72, kPlotText, Kind::plot, When::O_G_notA},
    {72, kReportText, Kind::report, When::O_G_notA},
    {68, 2260, Kind::sensitivity, When::O_notG_A},  // 75
    {75, kPlotText, Kind::plot, When::O_notG_A},
    {75, kReportText, Kind::report, When::O_notG_A},
    {68, 2261, Kind::sensitivity, When::O_notG_A},  // 78
    {78, kPlotText, Kind::plotOpen, When::O_notG_A},
    {78, kReportText, Kind::report, When::O_notG_A},
    {68, 2262, Kind::sensitivity, When::O_G_A},  // 81
    {81, kPlotText, Kind::plot, When::O_G_A},
    {81, kReportText, Kind::report, When::O_G_A},
    {68, 2263, Kind::sensitivity, When::O_G_A},  // 84
    {84, kPlotText, Kind::plotOpen, When::O_G_A},
    {84, kReportText, Kind::report, When::O_G_A},
    {60, 2124, Kind::group, When::O_M},             // 87 OOIP & U Analysis
    {87, 2125, Kind::sensitivity, When::O_notG_M},  // 88
    {88, kPlotText, Kind::plot, When::O_notG_M},
    {88, kReportText, Kind::report, When::O_notG_M},
    {87, 2126, Kind::sensitivity, When::O_notG_M},  // 91
    {91, kPlotText, Kind::plot, When::O_notG_M},
    {91, kReportText, Kind::report, When::O_notG_M},
    {87, 2127, Kind::sensitivity, When::O_notG_M},  // 94
    {94, kPlotText, Kind::plot, When::O_notG_M},
    {94, kReportText, Kind::report, When::O_notG_M},
    {87, 2264, Kind::sensitivity, When::O_G_M},  // 97
    {97, kPlotText, Kind::plot, When::O_G_M},
    {97, kReportText, Kind::report, When::O_G_M},
    {87, 2259, Kind::sensitivity, When::O_G_M},  // 100
    {100, kPlotText, Kind::plot, When::O_G_M},
    {100, kReportText, Kind::report, When::O_G_M},
    {87, 2267, Kind::sensitivity, When::O_G_M},  // 103
    {103, kPlotText, Kind::plot, When::O_G_M},
    {103, kReportText, Kind::report, When::O_G_M},
    {60, 2265, Kind::group, When::O_G},         // 106 OOIP & OGIP Analysis
    {106, 2266, Kind::group, When::O_G_notA},  // 107
    {107, kPlotText, Kind::plot, When::O_G_notA},
    {107, kReportText, Kind::report, When::O_G_notA},
    {106, 2127, Kind::group, When::O_G_notA},  // 110
    {110, kPlotText, Kind::plot, When::O_G_notA},
    {110, kReportText, Kind::report, When::O_G_notA},
    {106, 2261, Kind::sensitivity, When::O_G_A},  // 113
    {113, kPlotText, Kind::plot, When::O_G_A},
    {113, kReportText, Kind::report, When::O_G_A},
    {60, 2241, Kind::group, When::O_G_M},          // 116 OOIP, OGIP & U Analysis
    {116, 2127, Kind::sensitivity, When::O_G_M},  // 117
    {117, kPlotText, Kind::plot, When::O_G_M},
    {117, kReportText, Kind::report, When::O_G_M},
    {60, 2468, Kind::group, When::O_notG_notA},   // 120 OOIP & Cf Analysis
    {120, 2469, Kind::group, When::O_notG_notA},  // 121
    {121, kPlotText, Kind::plot, When::O_notG_notA},
    {121, kReportText, Kind::report, When::O_notG_notA},
    {10, 3125, Kind::group, When::always},        // 124 Review / Predict Performance
    {124, 3126, Kind::group, When::always},       // 125 Production Analysis
    {125, 3127, Kind::prediction, When::always},  // 126
    {126, 2477, Kind::plot, When::always},
    {126, 2478, Kind::plot, When::always},
    {126, kReportText, Kind::report, When::always},
    {125, 3129, Kind::prediction, When::always},  // 130
    {130, kPlotText, Kind::plot, When::always},
    {130, kReportText, Kind::report, When::always},
    {125, 3131, Kind::prediction, When::always},  // 133
    {133, kPlotText, Kind::plot, When::always},
    {133, kReportText, Kind::report, When::always},
    {124, 3133, Kind::group, When::always},       // 136 Voidage & Influx Analysis
    {136, 3134, Kind::prediction, When::always},  // 137
    {137, kPlotText, Kind::plot, When::always},
    {137, kReportText, Kind::report, When::always},
    {136, 3136, Kind::prediction, When::always},  // 140
    {140, kPlotText, Kind::plot, When::always},
    {140, kReportText, Kind::report, When::always},
    {124, 3138, Kind::group, When::always},       // 143 Drive Analysis
    {143, 3139, Kind::prediction, When::always},  // 144
    {144, kPlotText, Kind::plot, When::always},
    {144, kReportText, Kind::report, When::always},
    {143, 3141, Kind::prediction, When::always},  // 147
    {147, kPlotText, Kind::plot, When::always},
    {147, kReportText, Kind::report, When::always},
    {143, 3143, Kind::prediction, When::sweep},  // 150
    {150, kPlotText, Kind::plot, When::sweep},
    {150, kReportText, Kind::report, When::sweep},
    {143, 3145, Kind::prediction, When::always},  // 153
    {153, kPlotText, Kind::plot, When::always},
    {153, kReportText, Kind::report, When::always},
    {124, 3147, Kind::group, When::O},       // 156 Recovery Analysis
    {156, 3148, Kind::prediction, When::O},  // 157
    {157, kPlotText, Kind::plot, When::O},
    {157, kReportText, Kind::report, When::O},
    {156, 3150, Kind::prediction, When::O},  // 160
    {160, kPlotText, Kind::plot, When::O},
    {160, kReportText, Kind::report, When::O},
    {156, 3152, Kind::prediction, When::O},  // 163
    {163, kPlotText, Kind::plot, When::O},
    {163, kReportText, Kind::report, When::O},
};

CCaseOutlineRow MakeRow(int row, const RowShape& shape) {
  const DWORD index = static_cast<DWORD>(row);
  switch (shape.kind) {
    case Kind::group:
      return {shape.parent, shape.textId, index, 163, 164};
    case Kind::item:
      return {shape.parent, shape.textId, index, 165, 166};
    case Kind::sensitivity:
      return {shape.parent, shape.textId, MAKELONG(static_cast<WORD>(row), kSensitivityMark), 165, 166};
    case Kind::prediction:
      return {shape.parent, shape.textId, MAKELONG(static_cast<WORD>(row), kPredictionMark), 165, 166};
    case Kind::plot:
      return {shape.parent, shape.textId, MAKELONG(kPlotItemId, static_cast<WORD>(row)), 167, 168};
    case Kind::plotOpen:
      return {shape.parent, shape.textId, MAKELONG(kPlotItemId, static_cast<WORD>(row)), 167, 167};
    case Kind::report:
      return {shape.parent, shape.textId, MAKELONG(kReportItemId, static_cast<WORD>(row)), 169, 169};
  }
  return {shape.parent, shape.textId, index, 163, 164};
}

std::array<CCaseOutlineRow, kCaseOutlineRows> BuildTable() {
  std::array<CCaseOutlineRow, kCaseOutlineRows> table{};
  for (int row = 0; row < kCaseOutlineRows; ++row) table[static_cast<std::size_t>(row)] = MakeRow(row, kRows[row]);
  return table;
}

}  // namespace

const std::array<CCaseOutlineRow, kCaseOutlineRows>& CaseOutlineTable() {
  static const std::array<CCaseOutlineRow, kCaseOutlineRows> table = BuildTable();
  return table;
}

bool RowApplies(int row, const COutlineConditions& c) {
  if (row < 0 || row >= kCaseOutlineRows) return false;
  const bool O = c.blackOil;
  const bool G = c.gasCap;
  const bool A = c.aquifer;
  const bool M = c.aquiferModel;
  switch (kRows[row].when) {
    case When::always: return true;
    case When::variableCf: return c.variableCf;
    case When::O: return O;
    case When::notO: return !O;
    case When::notO_notA: return !O && !A;
    case When::notO_A: return !O && A;
    case When::notO_M: return !O && M;
    case When::O_notG_notA: return O && !G && !A;
    case When::O_G_notA: return O && G && !A;
    case When::O_notG_A: return O && !G && A;
    case When::O_G_A: return O && G && A;
    case When::O_M: return O && M;
    case When::O_notG_M: return O && !G && M;
    case When::O_G_M: return O && G && M;
    case When::O_G: return O && G;
    case When::sweep: return (!O && A) || (O && (G || A));
  }
  return false;
}

}  // namespace vorn::model
