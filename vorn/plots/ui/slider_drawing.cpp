#include "plots/ui/slider_drawing.h"

#include "dataobjects/slider_obj.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"

namespace {

constexpr COLORREF kFrame = RGB(0, 0, 0);
constexpr int kTrackWidth = 3;

}  // namespace

void DrawSliderBar(CDC* dc, const CSliderObj& slider, COLORREF background) {
  const CRect& rect = slider.GetSliderRect();
  const CRect band(rect.left, rect.bottom - CSliderObj::kBandSize, rect.right, rect.bottom);
  dc->FillSolidRect(&band, background);
  CPen track(PS_SOLID, kTrackWidth, kFrame);
  CPen* old = dc->SelectObject(&track);
  dc->MoveTo(slider.GetTrackMin(), slider.GetYPos());
  dc->LineTo(slider.GetTrackMax(), slider.GetYPos());
  dc->SelectObject(old);
  const CRect button = slider.GetButtonRect();
  dc->FillSolidRect(&button, slider.GetLineColor());
  CBrush frame(kFrame);
  dc->FrameRect(&button, &frame);
}

void DrawSliderLine(CDC* dc, const CSliderObj& slider) {
  CPen pen(PS_SOLID, 1, slider.GetLineColor());
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(slider.GetXPos(), slider.GetLineMin());
  dc->LineTo(slider.GetXPos(), slider.GetLineMax());
  dc->SelectObject(old);
}
