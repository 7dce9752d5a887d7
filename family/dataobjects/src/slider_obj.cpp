// Geometry of the slider bar.
#include "dataobjects/slider_obj.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSliderObj, CObject)

namespace {

constexpr int kHalfLength = 5;  // along the bar
constexpr int kHalfWidth = 8;   // across the bar

}  // namespace

BOOL CSliderObj::Create(const RECT& windowRect, BOOL vertical) {
  const CRect window(windowRect);
  if (window.IsRectEmpty()) return FALSE;
  m_bVertical = vertical;
  m_rcSlider = window;
  if (vertical) {
    m_rcSlider.left = std::max(window.left, window.right - kBandSize);
    m_nYPos = window.right - kHalfWidth - 1;
    m_nButtonMin = m_nTrackMin = window.top;
    m_nButtonMax = m_nTrackMax = window.bottom;
  } else {
    m_rcSlider.top = std::max(window.top, window.bottom - kBandSize);
    m_nYPos = window.bottom - kHalfWidth - 1;
    m_nButtonMin = m_nTrackMin = window.left;
    m_nButtonMax = m_nTrackMax = window.right;
  }
  m_nXPos = ClampToButton(m_nXPos);
  return TRUE;
}

int CSliderObj::ClampToButton(int x) const {
  return m_nButtonMax < m_nButtonMin ? x : std::clamp(x, m_nButtonMin, m_nButtonMax);
}

CRect CSliderObj::GetButtonRect() const {
  if (m_bVertical) {
    return CRect(m_nYPos - kHalfWidth, m_nXPos - kHalfLength, m_nYPos + kHalfWidth + 1, m_nXPos + kHalfLength + 1);
  }
  return CRect(m_nXPos - kHalfLength, m_nYPos - kHalfWidth, m_nXPos + kHalfLength + 1, m_nYPos + kHalfWidth + 1);
}

CRect CSliderObj::LineRect() const {
  if (m_bVertical) return CRect(m_nLineMin, m_nXPos, m_nLineMax + 1, m_nXPos + 1);
  return CRect(m_nXPos, m_nLineMin, m_nXPos + 1, m_nLineMax + 1);
}

CRect CSliderObj::MoveTo(int x) {
  CRect dirty = GetButtonRect() | LineRect();
  m_nXPos = ClampToButton(x);
  dirty |= GetButtonRect() | LineRect();
  return dirty;
}
