#pragma once
// The Havlena & Odeh analyses: the material balance written as a straight line through the
// analysis steps, one class per combination of fluid, unknowns and given values. They differ
// only by the row of their kind (havlena_odeh_kinds.h), so one class does the work and each
// named class is that class for its kind.
#include "analyses/apparent_ohip.h"
#include "analyses/havlena_odeh_kinds.h"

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
template <int Kind>
class THavlenaOdeh final : public CHavlenaOdehAnalysis {
 public:
  explicit THavlenaOdeh(CVornCase* vornCase) : CHavlenaOdehAnalysis(vornCase, Kind) {}
  static int GetTitleId() { return static_cast<int>(vorn::analyses::FindHavlenaOdehKind(Kind)->plotTitleId); }
};

// G: F = G (Eg + Efwg).
using COGIPHO = THavlenaOdeh<4>;
// N: F = N (Eo + Efwo).
using COOIPHO = THavlenaOdeh<14>;
// N with m given: F = N Eog.
using COOIPHOMspec = THavlenaOdeh<15>;
// N and G: F/(Eo + Efwo) = N + G (Eg + Efwg)/(Eo + Efwo).
using COHIPHO = THavlenaOdeh<16>;
// G and U: F/E = G + U S/E, E = Eg + Efwg.
using COGIPUHO = THavlenaOdeh<10>;
// N and U, E = Eo + Efwo.
using COOIPUHO = THavlenaOdeh<21>;
// N and U with m given, E = Eog.
using COOIPUHOMspec = THavlenaOdeh<26>;
// G with U from the aquifer data: F/E = G + We/E.
using COGIPHOUfromAqData = THavlenaOdeh<7>;
// N with U from the aquifer data.
using COOIPHOUspec = THavlenaOdeh<18>;
// N with m given and U from the aquifer data.
using COOIPHOMspecUAqData = THavlenaOdeh<23>;
