#pragma once
// The prediction start-date indicator of a prediction plot: a vertical line at the start date,
// a slider under the plot with which the user drags the start, or nothing. The view it
// belongs to is its owner.
#include <memory>

#include "core/geometry.h"
#include "dataobjects/slider_obj.h"

class CDC;
class CWnd;

class IPredictionStartDateIndicatorOwner {
 public:
  virtual ~IPredictionStartDateIndicatorOwner() = default;
  // Clips the context to the plot box, less the legend and the results box when shown.
  virtual void ClipToPlotRegion(CDC* dc) = 0;
  virtual CWnd* GetIndicatorWindow() = 0;
  // The device x of the prediction's start date.
  virtual int GetStartDateX() = 0;
  // The user chose a start date at a device x.
  virtual void SetStartDateFromX(int x) = 0;
  virtual CRect GetIndicatorPlotRect() = 0;
};

class CPredictionStartDateIndicator {
 public:
  virtual ~CPredictionStartDateIndicator() = default;
  virtual void Draw(CDC* dc) = 0;
  // Takes what the indicator needs off the client rectangle; the graph gets the rest.
  virtual void AdjustClientRect(CRect& rect) = 0;
  virtual void UpdateLimits() = 0;
  // True when a drag starts at the point.
  virtual bool HitTest(UINT flags, int x, int y) = 0;
  virtual void DragEnd(UINT flags, int x, int y) = 0;
  virtual void DragMove(UINT flags, int x, int y) = 0;
};

class CPredictionStartDateIndicatorNull final : public CPredictionStartDateIndicator {
 public:
  void Draw(CDC*) override {}
  void AdjustClientRect(CRect&) override {}
  void UpdateLimits() override {}
  bool HitTest(UINT, int, int) override { return false; }
  void DragEnd(UINT, int, int) override {}
  void DragMove(UINT, int, int) override {}
};

class CPredictionStartDateIndicatorLine final : public CPredictionStartDateIndicator {
 public:
  explicit CPredictionStartDateIndicatorLine(IPredictionStartDateIndicatorOwner& owner) : m_Owner(owner) {}
  // A green line over the plot at the start date.
  void Draw(CDC* dc) override;
  void AdjustClientRect(CRect&) override {}
  void UpdateLimits() override {}
  bool HitTest(UINT, int, int) override { return false; }
  void DragEnd(UINT, int, int) override {}
  void DragMove(UINT, int, int) override {}

 private:
  IPredictionStartDateIndicatorOwner& m_Owner;
};

class CPredictionStartDateIndicatorSlider final : public CPredictionStartDateIndicator {
 public:
  explicit CPredictionStartDateIndicatorSlider(IPredictionStartDateIndicatorOwner& owner);
  void Draw(CDC* dc) override;
  void AdjustClientRect(CRect& rect) override;
  void UpdateLimits() override;
  bool HitTest(UINT flags, int x, int y) override;
  void DragEnd(UINT flags, int x, int y) override;
  void DragMove(UINT flags, int x, int y) override;
  const CSliderObj& GetSlider() const { return m_Slider; }

 private:
  IPredictionStartDateIndicatorOwner& m_Owner;
  CSliderObj m_Slider;
  int m_nDragOffset = 0;
};

// The indicator of a prediction plot kind: a slider for 133, none for the recovery plots
// 157, 160 and 163, a line for the others.
std::unique_ptr<CPredictionStartDateIndicator> MakeStartDateIndicator(int kind,
                                                                      IPredictionStartDateIndicatorOwner& owner);
