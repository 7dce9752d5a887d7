#pragma once
// A slider along the bottom band of a plot window: a track between two limits, a button the
// user drags along it, and the vertical line it marks over the plot.
#include "core/geometry.h"
#include "core/wintypes.h"

class CDC;

class CSliderBar {
 public:
  // The band the slider takes at the bottom of its window.
  static constexpr int kBandHeight = 17;

  void SetColours(COLORREF button, COLORREF track) {
    m_crButton = button;
    m_crTrack = track;
  }
  COLORREF GetButtonColour() const { return m_crButton; }
  // The window rectangle the band lies at the bottom of.
  void SetRect(const CRect& rect) { m_Rect = rect; }
  CRect GetBandRect() const;
  // The button's and the track's left and right limits; the line's top and bottom.
  void SetLimits(int left, int right);
  void SetLineLimits(int top, int bottom);
  int GetLeftLimit() const { return m_nLeft; }
  int GetRightLimit() const { return m_nRight; }
  // The button's position, kept within the limits.
  void SetX(int x) { m_nX = ClampX(x); }
  int GetX() const { return m_nX; }
  int ClampX(int x) const;
  // Whether the point is on the button.
  bool HitTest(const CPoint& point) const;

  // The band: background, track and button.
  void DrawBar(CDC* dc, COLORREF background) const;
  // The line over the plot at the button's position.
  void DrawLine(CDC* dc) const;

 private:
  CRect m_Rect;
  COLORREF m_crButton = 0;
  COLORREF m_crTrack = 0xFFFFFF;
  int m_nLeft = 0;
  int m_nRight = 0;
  int m_nTop = 0;
  int m_nBottom = 0;
  int m_nX = 0;
};
