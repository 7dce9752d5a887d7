#pragma once
// The Havlena & Odeh analyses: the material balance written as a straight line through the
// analysis steps, one class per combination of fluid, unknowns and given values. They differ
// only by the row of their kind (havlena_odeh_kinds.h), so one class does the work and each
// named class is that class for its kind.
#include "analyses/apparent_ohip.h"
#include "analyses/havlena_odeh_kinds.h"
#include "model/common/analysis_kind.h"

class CCurveObj;
class CGraphAnnotation;
class CVornCase;

class CHavlenaOdehAnalysis : public CApparentOHIP {
 public:
  // kind must be one of the ten Havlena & Odeh kinds.
  CHavlenaOdehAnalysis(CVornCase* vornCase, int kind);

  const vorn::analyses::CHavlenaOdehKind& GetKindRow() const { return *m_pRow; }

  int GetXAxisTitleId(int unused) const override;
  int GetYAxisTitleId() const override;

  // Rebuilds the steps and fills the curve (and the labels, when given) with one point per
  // plotted step; the kinds of a known U also fit their line with its slope fixed at 1.
  void CalculateCurve(CCurveObj* curve, CGraphAnnotation* labels);

 private:
  // The influx sum S (and, for a known U, We = U x S) of every step the curve plots.
  void StoreInflux();
  // intercept = the mean of y - x over the curve's points, slope 1; no value when no point
  // has a value.
  void FitSlopeOne(const CCurveObj& curve);

  const vorn::analyses::CHavlenaOdehKind* m_pRow;
};

// The class of one kind: its title id is the kind's plot title.
template <vorn::model::EAnalysisKind Kind>
class THavlenaOdeh final : public CHavlenaOdehAnalysis {
 public:
  explicit THavlenaOdeh(CVornCase* vornCase) : CHavlenaOdehAnalysis(vornCase, vorn::model::KindId(Kind)) {}
  static int GetTitleId() {
    return static_cast<int>(vorn::analyses::FindHavlenaOdehKind(vorn::model::KindId(Kind))->plotTitleId);
  }
};

// G: F = G (Eg + Efwg).
using COGIPHO = THavlenaOdeh<vorn::model::EAnalysisKind::kOGIPHO>;
// N: F = N (Eo + Efwo).
using COOIPHO = THavlenaOdeh<vorn::model::EAnalysisKind::kOOIPHO>;
// N with m given: F = N Eog.
using COOIPHOMspec = THavlenaOdeh<vorn::model::EAnalysisKind::kOOIPHOMspec>;
// N and G: F/(Eo + Efwo) = N + G (Eg + Efwg)/(Eo + Efwo).
using COHIPHO = THavlenaOdeh<vorn::model::EAnalysisKind::kOHIPHO>;
// G and U: F/E = G + U S/E, E = Eg + Efwg.
using COGIPUHO = THavlenaOdeh<vorn::model::EAnalysisKind::kOGIPUHO>;
// N and U, E = Eo + Efwo.
using COOIPUHO = THavlenaOdeh<vorn::model::EAnalysisKind::kOOIPUHO>;
// N and U with m given, E = Eog.
using COOIPUHOMspec = THavlenaOdeh<vorn::model::EAnalysisKind::kOOIPUHOMspec>;
// G with U from the aquifer data: F/E = G + We/E.
using COGIPHOUfromAqData = THavlenaOdeh<vorn::model::EAnalysisKind::kOGIPHOUfromAqData>;
// N with U from the aquifer data.
using COOIPHOUspec = THavlenaOdeh<vorn::model::EAnalysisKind::kOOIPHOUspec>;
// N with m given and U from the aquifer data.
using COOIPHOMspecUAqData = THavlenaOdeh<vorn::model::EAnalysisKind::kOOIPHOMspecUAqData>;
