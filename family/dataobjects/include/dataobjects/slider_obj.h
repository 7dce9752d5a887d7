#pragma once
// A slider bar under (or beside) a plot: a line across the plot with a button on the bar
// that the user drags. This is its geometry; painting is done by the drawing code.
#include "core/geometry.h"
#include "core/object.h"

class CSliderObj : public CObject {
  DECLARE_DYNAMIC(CSliderObj)
 public:
  // The band the bar takes from a window, in logical units.
  static constexpr int kBandSize = 17;

  CSliderObj() = default;

  // Places the bar in the last kBandSize units of the window rectangle (the bottom band, or
  // the right band for a vertical slider); FALSE for an empty rectangle.
  BOOL Create(const RECT& windowRect, BOOL vertical = FALSE);
  BOOL IsVertical() const { return m_bVertical; }

  void SetColors(COLORREF line, COLORREF background) {
    m_crLine = line;
    m_crBackground = background;
  }
  COLORREF GetLineColor() const { return m_crLine; }
  COLORREF GetBackgroundColor() const { return m_crBackground; }

  void SetSliderRect(const RECT& rect) { m_rcSlider = rect; }
  const CRect& GetSliderRect() const { return m_rcSlider; }
  // The centre of the button across the bar.
  void SetYPos(int y) { m_nYPos = y; }
  int GetYPos() const { return m_nYPos; }
  // The position along the bar, kept within the button limits.
  void SetXPos(int x) { m_nXPos = ClampToButton(x); }
  int GetXPos() const { return m_nXPos; }

  void SetButtonLimits(int low, int high) { m_nButtonMin = low; m_nButtonMax = high; }
  void SetTrackLimits(int low, int high) { m_nTrackMin = low; m_nTrackMax = high; }
  void SetLineLimits(int low, int high) { m_nLineMin = low; m_nLineMax = high; }
  int GetButtonMin() const { return m_nButtonMin; }
  int GetButtonMax() const { return m_nButtonMax; }
  int GetTrackMin() const { return m_nTrackMin; }
  int GetTrackMax() const { return m_nTrackMax; }
  int GetLineMin() const { return m_nLineMin; }
  int GetLineMax() const { return m_nLineMax; }

  // The button around the current position, and whether a point lies on it.
  CRect GetButtonRect() const;
  BOOL HitTest(POINT point) const { return GetButtonRect().PtInRect(point); }
  // Moves to x (kept within the button limits) and returns the rectangles to repaint: the
  // button and line at the old and at the new place.
  CRect MoveTo(int x);

 private:
  int ClampToButton(int x) const;
  CRect LineRect() const;

  BOOL m_bVertical = FALSE;
  COLORREF m_crLine = 0;
  COLORREF m_crBackground = 0xFFFFFF;
  CRect m_rcSlider;
  int m_nXPos = 0;
  int m_nYPos = 0;
  int m_nButtonMin = 0;
  int m_nButtonMax = 0;
  int m_nTrackMin = 0;
  int m_nTrackMax = 0;
  int m_nLineMin = 0;
  int m_nLineMax = 0;
};
