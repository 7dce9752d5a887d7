#include "plots/ui/start_date_indicator.h"

#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "plots/ui/slider_drawing.h"
#include "ui/wnd.h"

namespace {

constexpr COLORREF kLineColour = RGB(0, 255, 0);
constexpr COLORREF kSliderColour = RGB(255, 0, 255);
constexpr COLORREF kSliderTrack = RGB(255, 255, 255);
constexpr COLORREF kBandBackground = RGB(255, 255, 255);
// The button's centre above the window's bottom.
constexpr int kBandMiddle = 9;

}  // namespace

void CPredictionStartDateIndicatorLine::Draw(CDC* dc) {
  const CRect plot = m_Owner.GetIndicatorPlotRect();
  const int x = m_Owner.GetStartDateX();
  if (x < plot.left || x > plot.right) return;
  const int saved = dc->SaveDC();
  m_Owner.ClipToPlotRegion(dc);
  CPen pen(PS_SOLID, 1, kLineColour);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(x, plot.top);
  dc->LineTo(x, plot.bottom);
  dc->SelectObject(old);
  dc->RestoreDC(saved);
}

CPredictionStartDateIndicatorSlider::CPredictionStartDateIndicatorSlider(IPredictionStartDateIndicatorOwner& owner)
    : m_Owner(owner) {
  CRect client;
  if (CWnd* wnd = m_Owner.GetIndicatorWindow()) wnd->GetClientRect(&client);
  m_Slider.Create(client);
  m_Slider.SetColors(kSliderColour, kSliderTrack);
}

void CPredictionStartDateIndicatorSlider::AdjustClientRect(CRect& rect) {
  m_Slider.SetSliderRect(rect);
  m_Slider.SetYPos(rect.bottom - kBandMiddle);
  rect.bottom -= CSliderObj::kBandSize;
}

void CPredictionStartDateIndicatorSlider::UpdateLimits() {
  const CRect plot = m_Owner.GetIndicatorPlotRect();
  m_Slider.SetButtonLimits(plot.left, plot.right);
  m_Slider.SetTrackLimits(plot.left, plot.right);
  m_Slider.SetLineLimits(plot.top, plot.bottom);
  m_Slider.SetXPos(m_Owner.GetStartDateX());
}

void CPredictionStartDateIndicatorSlider::Draw(CDC* dc) {
  DrawSliderBar(dc, m_Slider, kBandBackground);
  const int saved = dc->SaveDC();
  m_Owner.ClipToPlotRegion(dc);
  DrawSliderLine(dc, m_Slider);
  dc->RestoreDC(saved);
}

bool CPredictionStartDateIndicatorSlider::HitTest(UINT, int x, int y) {
  if (!m_Slider.HitTest(CPoint(x, y))) return false;
  m_nDragOffset = m_Owner.GetStartDateX() - x;
  return true;
}

void CPredictionStartDateIndicatorSlider::DragMove(UINT, int x, int) {
  const CRect dirty = m_Slider.MoveTo(x + m_nDragOffset);
  if (CWnd* wnd = m_Owner.GetIndicatorWindow()) wnd->InvalidateRect(&dirty, TRUE);
}

void CPredictionStartDateIndicatorSlider::DragEnd(UINT, int x, int) {
  m_Slider.SetXPos(x + m_nDragOffset);
  m_Owner.SetStartDateFromX(x + m_nDragOffset);
}

std::unique_ptr<CPredictionStartDateIndicator> MakeStartDateIndicator(int kind,
                                                                      IPredictionStartDateIndicatorOwner& owner) {
  switch (kind) {
    case 133: return std::make_unique<CPredictionStartDateIndicatorSlider>(owner);
    case 157:
    case 160:
    case 163: return std::make_unique<CPredictionStartDateIndicatorNull>();
    default: return std::make_unique<CPredictionStartDateIndicatorLine>(owner);
  }
}
