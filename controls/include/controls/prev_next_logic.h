#pragma once
// The logic of the Previous/Next property sheet: its commands and result codes, what leaving
// by Previous, Next or OK does with the pages, the page it reopens at, and where its two extra
// buttons and the mouse pointer go when it opens.
#include <optional>
#include <vector>

#include "core/geometry.h"
#include "core/wintypes.h"

namespace kaldor {

inline constexpr int kPrevNextOk = 1;    // IDOK
inline constexpr int kPrevNextHelp = 9;  // IDHELP: does nothing
inline constexpr int kPrevNextPrevious = 34009;
inline constexpr int kPrevNextNext = 34010;
inline constexpr int kPrevNextCancelButton = 2;  // IDCANCEL
inline constexpr int kPrevNextTabControl = 12320;
inline constexpr const char* kPreviousCaption = "<<&Previous";
inline constexpr const char* kNextCaption = "&Next>>";

}  // namespace kaldor

// A page of the sheet as leaving it sees it.
class IPrevNextPage {
 public:
  virtual ~IPrevNextPage() = default;
  // The page has been shown (has a window).
  virtual BOOL HasWindow() const = 0;
  // The page lets the user leave it (its fields check).
  virtual BOOL OnKillActive() = 0;
  // The page applies its values.
  virtual BOOL OnApply() = 0;
};

class CPrevNextSheetLogic {
 public:
  // The page the sheet opens at.
  explicit CPrevNextSheetLogic(UINT startPage = 0) : m_nStartPage(startPage) {}

  // Previous, Next or OK with the pages in page order and the index of the active page (-1
  // when none): the active page must let the user leave, then every page that has a window
  // applies, in order, until one refuses. The result code that ends the dialog, or nothing
  // when the sheet stays open. On success the active page becomes the start page.
  std::optional<int> Leave(int resultCode, const std::vector<IPrevNextPage*>& pages, int activePage);
  UINT GetStartPage() const { return m_nStartPage; }
  void SetStartPage(UINT page) { m_nStartPage = page; }

  // The control the mouse pointer is put on when the sheet opens; 0: it is not moved.
  UINT m_nCursorCtrlID = 0;

 private:
  UINT m_nStartPage = 0;
};

namespace kaldor {

// The rectangles of the Previous and Next buttons, in the sheet's client coordinates, from the
// tab control's rectangle, the OK button's size and top, and the gap between OK and Cancel.
struct PrevNextButtons {
  CRect previous;
  CRect next;
};
struct PrevNextMeasures {
  CRect tabControl;  // window rectangle in client coordinates
  CSize okSize;      // from OK's client rectangle
  int okTop = 0;     // from OK's window rectangle in client coordinates
  int okRight = 0;
  int cancelLeft = 0;
};
PrevNextButtons PlacePrevNextButtons(const PrevNextMeasures& measures);

// The middle of a control's window rectangle, where the pointer goes.
CPoint PointerTarget(const CRect& controlWindowRect);

}  // namespace kaldor
