#pragma once
// The analyses that find the in-place value and the formation compressibility from one
// straight line with intercept: Roach for a gas (kind 5), Sills for an undersaturated oil
// (kind 30). Dividing the material balance by the pressure drop Pi - p makes the slope
// 1 / (G or N) and the intercept minus the effective compressibility ce (Roach) or
// -Boi ce (Sills). They differ only by the row of their kind, so one class does the work.
//
// Neither takes the first pressure entry nor an entry at Pi: there the drop is 0 and the
// point has no place ("Not Used").
#include "analyses/apparent_ohip.h"
#include "analyses/axis_units.h"
#include "core/geometry.h"
#include "core/wintypes.h"
#include "model/common/analysis_kind.h"

class CCurveObj;
class CGraphAnnotation;
class CReservoirData;
class CVornCase;

namespace vorn::analyses {

// What a step's point needs of the case: Pi and Pi / Z(Pi).
struct CInPlaceCfInputs {
  double pi;
  double pzi;
};

struct CInPlaceCfKind {
  int kind;
  // The in-place value is G (else N).
  bool gas;
  UINT xTitleId;
  UINT yTitleId;
  UINT plotTitleId;
  // What the plotted point is in.
  CAxisUnits units;
  // The plotted point of an eligible step; no value where a divisor counts as zero.
  DPOINT (*point)(const CInPlaceCfInputs& inputs, const CApparentOHIPStep& step);
  // Cf from the intercept and the oil's Boi (not read for a gas).
  double (*cf)(const CReservoirData& rock, double intercept, double boi);
};

// The row of kind 5 or 30, or null.
const CInPlaceCfKind* FindInPlaceCfKind(int kind);
inline const CInPlaceCfKind& InPlaceCfKind(vorn::model::EAnalysisKind kind) {
  return *FindInPlaceCfKind(vorn::model::KindId(kind));
}

}  // namespace vorn::analyses

class CInPlaceCfAnalysis : public CApparentOHIP {
 public:
  // kind must be 5 or 30.
  CInPlaceCfAnalysis(CVornCase* vornCase, int kind);

  const vorn::analyses::CInPlaceCfKind& GetKindRow() const { return *m_pRow; }
  int GetXAxisTitleId(int unused) const override;
  int GetYAxisTitleId() const override;

  // One point per eligible step (a deselected one with its flag clear), then the line with
  // intercept through the selected ones.
  void CalculateCurve(CCurveObj* curve, CGraphAnnotation* labels);

  // 1 / slope: G (Roach) or N (Sills); no value without a line or for a zero slope.
  double GetInPlace() const;
  // The formation compressibility (1/psi) from the intercept; no value without a line.
  double GetCf() const;
  double GetCfResult() const override { return GetCf(); }

 private:
  const vorn::analyses::CInPlaceCfKind* m_pRow;
};

// The class of one kind: its title id is the kind's plot title.
template <vorn::model::EAnalysisKind Kind>
class TInPlaceCf final : public CInPlaceCfAnalysis {
 public:
  explicit TInPlaceCf(CVornCase* vornCase) : CInPlaceCfAnalysis(vornCase, vorn::model::KindId(Kind)) {}
  static int GetTitleId() { return static_cast<int>(vorn::analyses::InPlaceCfKind(Kind).plotTitleId); }
};

// Roach: (R - 1) / (Pi - p) = (R Gt / (Pi - p)) / G - ce with R = (pi/zi) / (p/z).
using COGIPRoach = TInPlaceCf<vorn::model::EAnalysisKind::kOGIPRoach>;
// Sills: Eo / (Pi - p) = (F / (Pi - p)) / N - Boi ce.
using COOIPSills = TInPlaceCf<vorn::model::EAnalysisKind::kOOIPSills>;
