#include "controls/prev_next_logic.h"

std::optional<int> CPrevNextSheetLogic::Leave(int resultCode, const std::vector<IPrevNextPage*>& pages,
                                              int activePage) {
  if (activePage < 0 || activePage >= static_cast<int>(pages.size()) || !pages[activePage]) return std::nullopt;
  if (!pages[activePage]->OnKillActive()) return std::nullopt;
  // Pages before a refusing one keep the values they applied.
  for (IPrevNextPage* page : pages) {
    if (page && page->HasWindow() && !page->OnApply()) return std::nullopt;
  }
  m_nStartPage = static_cast<UINT>(activePage);
  return resultCode;
}

namespace kaldor {

PrevNextButtons PlacePrevNextButtons(const PrevNextMeasures& m) {
  const int left = m.tabControl.left;
  const int nextLeft = left + m.okSize.cx + (m.cancelLeft - m.okRight);
  return {CRect(left, m.okTop, left + m.okSize.cx, m.okTop + m.okSize.cy),
          CRect(nextLeft, m.okTop, nextLeft + m.okSize.cx, m.okTop + m.okSize.cy)};
}

CPoint PointerTarget(const CRect& r) { return CPoint(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2); }

}  // namespace kaldor
