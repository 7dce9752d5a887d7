#include "plots/ui/start_date_indicator.h"

#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "ui/wnd.h"

namespace {

constexpr COLORREF kLineColour = RGB(0, 255, 0);
constexpr COLORREF kSliderColour = RGB(255, 0, 255);
constexpr COLORREF kSliderTrack = RGB(255, 255, 255);
constexpr COLORREF kBandBackground = RGB(255, 255, 255);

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
  m_Slider.SetColours(kSliderColour, kSliderTrack);
  CRect client;
  if (CWnd* wnd = m_Owner.GetIndicatorWindow()) wnd->GetClientRect(&client);
  m_Slider.SetRect(client);
}

void CPredictionStartDateIndicatorSlider::AdjustClientRect(CRect& rect) {
  m_Slider.SetRect(rect);
  rect.bottom -= CSliderBar::kBandHeight;
}

void CPredictionStartDateIndicatorSlider::UpdateLimits() {
  const CRect plot = m_Owner.GetIndicatorPlotRect();
  m_Slider.SetLimits(plot.left, plot.right);
  m_Slider.SetLineLimits(plot.top, plot.bottom);
  m_Slider.SetX(m_Owner.GetStartDateX());
}

void CPredictionStartDateIndicatorSlider::Draw(CDC* dc) {
  m_Slider.DrawBar(dc, kBandBackground);
  const int saved = dc->SaveDC();
  m_Owner.ClipToPlotRegion(dc);
  m_Slider.DrawLine(dc);
  dc->RestoreDC(saved);
}

bool CPredictionStartDateIndicatorSlider::HitTest(UINT, int x, int y) {
  if (!m_Slider.HitTest(CPoint(x, y))) return false;
  m_nDragOffset = m_Owner.GetStartDateX() - x;
  return true;
}

void CPredictionStartDateIndicatorSlider::DragMove(UINT, int x, int) {
  m_Slider.SetX(x + m_nDragOffset);
  if (CWnd* wnd = m_Owner.GetIndicatorWindow()) wnd->Invalidate(FALSE);
}

void CPredictionStartDateIndicatorSlider::DragEnd(UINT, int x, int) {
  m_Slider.SetX(x + m_nDragOffset);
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
