#include "plots/ui/slider_bar.h"

#include <algorithm>

#include "gdi/dc.h"
#include "gdi/gdiobject.h"

namespace {

constexpr int kButtonHalfWidth = 5;
constexpr COLORREF kFrame = RGB(0, 0, 0);

}  // namespace

CRect CSliderBar::GetBandRect() const {
  return CRect(m_Rect.left, m_Rect.bottom - kBandHeight, m_Rect.right, m_Rect.bottom);
}

void CSliderBar::SetLimits(int left, int right) {
  m_nLeft = std::min(left, right);
  m_nRight = std::max(left, right);
  m_nX = ClampX(m_nX);
}

void CSliderBar::SetLineLimits(int top, int bottom) {
  m_nTop = top;
  m_nBottom = bottom;
}

int CSliderBar::ClampX(int x) const { return std::clamp(x, m_nLeft, m_nRight); }

bool CSliderBar::HitTest(const CPoint& point) const {
  const CRect band = GetBandRect();
  return point.y >= band.top && point.y < band.bottom && point.x >= m_nX - kButtonHalfWidth &&
         point.x <= m_nX + kButtonHalfWidth;
}

void CSliderBar::DrawBar(CDC* dc, COLORREF background) const {
  const CRect band = GetBandRect();
  dc->FillSolidRect(&band, background);
  const int y = band.bottom - 9;
  CPen track(PS_SOLID, 3, m_crTrack == background ? kFrame : m_crTrack);
  CPen* old = dc->SelectObject(&track);
  dc->MoveTo(m_nLeft, y);
  dc->LineTo(m_nRight, y);
  dc->SelectObject(old);
  const CRect button(m_nX - kButtonHalfWidth, band.top + 2, m_nX + kButtonHalfWidth + 1, band.bottom - 1);
  dc->FillSolidRect(&button, m_crButton);
  CBrush frame(kFrame);
  dc->FrameRect(&button, &frame);
}

void CSliderBar::DrawLine(CDC* dc) const {
  CPen pen(PS_SOLID, 1, m_crButton);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(m_nX, m_nTop);
  dc->LineTo(m_nX, m_nBottom);
  dc->SelectObject(old);
}
