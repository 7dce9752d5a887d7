#include "shell/app/analysis_menus.h"

#include "controls/stringex.h"
#include "model/case/branch.h"
#include "model/case/case_outline.h"

namespace vorn::shell {

namespace {

constexpr int kGasHeading = 22;
constexpr int kOilHeading = 60;
constexpr int kLastCalculateRow = 123;
constexpr int kReviewHeading = 124;
constexpr UINT kCalculateOgipId = 2410;
constexpr UINT kCalculateOoipId = 2412;
constexpr UINT kPlotTextId = 2154;

// The rows from the heading to the last, grouped by the heading's direct children; each shown
// item of the wanted item id gives an entry.
template <class MakeText>
std::vector<CAnalysisMenuItem> Walk(const CBranchArray& items, int heading, int last, WORD itemId, UINT commandOffset,
                                    MakeText makeText) {
  std::vector<CAnalysisMenuItem> entries;
  const CBranch* head = items.GetAt(heading);
  if (!head) return entries;
  CString group;
  bool addedSinceSeparator = false;
  for (int row = heading + 1; row <= last; ++row) {
    const CBranch* item = items.GetAt(row);
    if (!item || !item->IsShown()) continue;
    if (item->GetParent() == head) {
      group = item->GetText();
      if (addedSinceSeparator) {
        entries.push_back({CString(), 0});
        addedSinceSeparator = false;
      }
      continue;
    }
    if (LOWORD(item->GetItemData()) != itemId) continue;
    entries.push_back({DoubledAmpersands(makeText(group, *item)), HIWORD(item->GetItemData()) + commandOffset});
    addedSinceSeparator = true;
  }
  return entries;
}

CString ParentText(const CBranch& item) { return item.GetParent() ? item.GetParent()->GetText() : CString(); }

}  // namespace

CString DoubledAmpersands(const CString& text) {
  CString doubled = text;
  doubled.Replace("&", "&&");
  return doubled;
}

CAnalysisMenus BuildAnalysisMenus(const CBranchArray& caseItems, bool blackOil) {
  CAnalysisMenus menus;
  menus.calculateCaptionId = blackOil ? kCalculateOoipId : kCalculateOgipId;
  const int last = caseItems.GetSize() - 1;
  menus.calculate = Walk(caseItems, blackOil ? kOilHeading : kGasHeading, last < kLastCalculateRow ? last : kLastCalculateRow,
                         vorn::model::kReportItemId, 0, [](const CString& group, const CBranch& item) {
                           CString text;
                           text.Format("%s - %s", group.GetString(), ParentText(item).GetString());
                           return text;
                         });
  const CString plotText = CStringEx::LoadStringS(kPlotTextId);
  menus.review = Walk(caseItems, kReviewHeading, last, vorn::model::kPlotItemId, 1,
                      [&plotText](const CString& group, const CBranch& item) {
                        CString text;
                        text.Format("%s - %s", group.GetString(), ParentText(item).GetString());
                        if (item.GetText() != plotText) text += ": " + item.GetText();
                        return text;
                      });
  return menus;
}

}  // namespace vorn::shell
