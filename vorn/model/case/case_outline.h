#pragma once
// The fixed outline of a case: 166 rows of parent, text, item data and images, and which rows
// apply to a project's reservoir type and gas cap and a case's aquifer and Cf.
#include <array>

#include "core/wintypes.h"

namespace vorn::model {

inline constexpr int kCaseOutlineRows = 166;
// Item data of plot and report items (low word; the high word is the row), and the high word
// of analyses with sensitivity settings and of review and prediction items (low word the row).
inline constexpr WORD kPlotItemId = 1002;
inline constexpr WORD kReportItemId = 1003;
inline constexpr WORD kSensitivityMark = 166;
inline constexpr WORD kPredictionMark = 167;

struct CCaseOutlineRow {
  int parent;  // -1 for the root
  UINT textId;
  DWORD itemData;  // unused for the root, which carries its case
  int imageId;
  int selectedImageId;
};

const std::array<CCaseOutlineRow, kCaseOutlineRows>& CaseOutlineTable();

// What decides whether a row applies.
struct COutlineConditions {
  bool blackOil = false;          // O: reservoir type 3
  bool gasCap = false;            // G: the project's gas cap
  bool aquifer = false;           // A: the case's aquifer is active
  bool aquiferModel = false;      // M: active, and its flow model neither 2 nor 4
  bool variableCf = false;        // the case's Cf varies with pressure
};

bool RowApplies(int row, const COutlineConditions& conditions);

}  // namespace vorn::model
