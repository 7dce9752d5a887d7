#pragma once
// The two analysis pop-ups of the main menu, built from the current case's outline items that
// are shown: "Calculate OGIP/OOIP from History" lists every analysis once through its report
// item ("group - analysis", command = its report id), "Review/Predict Performance" every plot of
// the review and prediction items ("group - item[: plot]", command = plot id + 1). Groups are
// the heading's direct children; a separator comes between groups that list something.
#include <vector>

#include "core/cstring.h"

class CBranchArray;

namespace vorn::shell {

struct CAnalysisMenuItem {
  CString text;     // ampersands doubled, so the text shows as written
  UINT command = 0;  // 0 for a separator
};

struct CAnalysisMenus {
  UINT calculateCaptionId = 0;  // 2412 "Calculate OOIP ..." for black oil, 2410 for gas
  std::vector<CAnalysisMenuItem> calculate;
  std::vector<CAnalysisMenuItem> review;
};

CAnalysisMenus BuildAnalysisMenus(const CBranchArray& caseItems, bool blackOil);

// Every '&' of the text doubled.
CString DoubledAmpersands(const CString& text);

}  // namespace vorn::shell
