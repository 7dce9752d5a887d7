#pragma once
// The logic of the two owner-drawn combo boxes that choose how a curve looks: the 19 colours
// and the five line types they offer, finding and reading the selected value, sorting colours,
// and what an item's drawing consists of; and the outline of the colour button's swatch.
#include <array>

#include "controls/control_window.h"
#include "core/cstring.h"
#include "core/geometry.h"
#include "core/wintypes.h"

namespace kaldor {

inline constexpr int kComboColourCount = 19;
// Black, red, dark red, cyan, blue, navy, violet, magenta, purple, spring green, green,
// dark green, teal, yellow, olive, orange, white, grey, silver.
const std::array<COLORREF, kComboColourCount>& ComboColours();

// The order of a sorted colour list: equal colours 0; otherwise the smaller sum of red, green
// and blue first (-1 when `first` has the smaller sum); between equal sums the larger blue,
// then green, then red comes first.
int CompareColours(COLORREF first, COLORREF second);

inline constexpr int kColourItemHeight = 20;
// The swatch fills the item rectangle less 2 pixels on every side.
CRect ColourSwatchRect(const CRect& itemRect);

// The line types 0 to 4 are the pen styles solid, dash, dot, dash-dot and dash-dot-dot.
inline constexpr int kCurveTypeCount = 5;
CString CurveTypeText(int lineType);
// An item is as wide as the combo's client area and the text height plus 2 high.
CSize CurveTypeItemSize(int clientWidth, int textHeight);

// What a drawing action asks of a line-type item: nothing, the whole item (ODA_DRAWENTIRE 1
// or ODA_SELECT 2) or only the focus rectangle (ODA_FOCUS 4).
enum class ItemPaint { Nothing, Entire, FocusOnly };
ItemPaint CurveTypeItemPaint(UINT action);
// Highlight colours only for an item whose state is ODS_SELECTED (1) and nothing else.
bool CurveTypeItemHighlighted(UINT state);
// The sample line runs from (left + 2, middle) to (right - 2, middle) on a background that
// fills the item rectangle less 1 pixel on every side.
CRect CurveTypeBackgroundRect(const CRect& itemRect);
void CurveTypeLine(const CRect& itemRect, CPoint& from, CPoint& to);

// The colour button's swatch fills its whole client rectangle; its one-pixel outline is black
// with the border on and the swatch's own colour with it off.
inline COLORREF SwatchOutlineColour(COLORREF swatch, BOOL border) { return border ? RGB(0, 0, 0) : swatch; }

}  // namespace kaldor

// The colour combo box: each item's value (its item data) is a colour.
class CColorComboLogic {
 public:
  void Attach(IComboWindow* window) { m_window = window; }
  void Detach() { m_window = nullptr; }

  // Adds the 19 colours in order.
  void LoadList();
  int AddListItem(COLORREF colour);
  // Selects the first item of that colour and returns the list's answer; -1, with the
  // selection unchanged, when no item has it.
  int SetCurSel(COLORREF colour);
  // The selected item's colour, or 0xFFFFFFFF when nothing is selected.
  COLORREF GetCurSelColor() const;
  static int CompareItem(COLORREF first, COLORREF second) { return kaldor::CompareColours(first, second); }

 private:
  IComboWindow* m_window = nullptr;
};

// The line-type combo box: each item shows its type's number as text and keeps it as data.
class CCurveTypeComboLogic {
 public:
  void Attach(IComboWindow* window) { m_window = window; }
  void Detach() { m_window = nullptr; }

  // Adds the types 0 to 4 in order.
  void LoadList();
  int AddListItem(int lineType);
  // The line type of an item (its item data).
  int GetItemType(int index) const;

 private:
  IComboWindow* m_window = nullptr;
};
