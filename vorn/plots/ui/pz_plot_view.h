#pragma once
// CPoverZView: the p/z plot (kind 3, with its fitted line and the dashed abandonment lines) or
// the p/z water-out plot (kind 6); the left pane of the p/z window. Point selection acts on the
// corrected p/z points alone: the uncorrected points and the water-out line are set aside
// while the user selects and keep theirs.
#include <vector>

#include "plots/ui/apparent_ohip_plot_view.h"

class CPoverZView : public CApparentOHIPPlotView {
  DECLARE_DYNCREATE(CPoverZView)

 public:
  CPoverZView() = default;
  ~CPoverZView() override;

  void OnProjectUpdate(const CProjectUpdate& update) override;
  void PrepareSelectPoints() override;
  void CompleteSelectPoints() override;

  // The abandonment p/z across the plot and the Gp where the line reaches it, down to the X
  // axis: dashed, teal, one pixel. Nothing without a case or with the case's line switched off.
  virtual void DrawAbandonmentLines(CDC* pDC);

 protected:
  void OnInitialUpdate() override;
  void OnDraw(CDC* pDC) override;
  // The fitted line and the abandonment lines; the water-out plot draws none.
  void DrawOwnLines(CDC* pDC) override;
  std::vector<CGraphObject::KeptClearLine> OwnLines() override;

 private:
  // The abandonment lines the case asks for: across at the abandonment p/z, and down from the
  // Gp where the fitted line reaches it.
  struct AbandonmentLines {
    bool across = false;
    bool down = false;
    double pz = 0.0;
    double gp = 0.0;
  };
  AbandonmentLines Abandonment() const;

  // Taken out of the graph while the user selects points; owned meanwhile.
  std::vector<CCurveObj*> m_SetAside;
};
