#include "analyses/tehrani_plane_fit.h"

#include <cmath>

#include "analyses/plane_fits.h"
#include "model/plotdata/line_fit.h"
#include "model/engine/step.h"

namespace vorn::analyses {

using vorn::model::kNoValue;
using vorn::model::Quotient;
using vorn::model::SumOfValues;

double TehraniTermValue(TehraniTerm term, const CApparentOHIPStep& step) {
  switch (term) {
    case TehraniTerm::gasExpansion:
      return SumOfValues(step.Eg, step.Efwg);
    case TehraniTerm::oilExpansion:
      return SumOfValues(step.Eo, step.Efwo);
    case TehraniTerm::totalOilExpansion:
      return step.totalOilExpansion;
    case TehraniTerm::influx:
      return step.influxSum;
  }
  return kNoValue;
}

double TehraniRegressedValue(const CTehraniKind& kind, const CApparentOHIPStep& step, double knownU) {
  if (!kind.subtractsKnownInflux) return step.F;
  if (!HasValue(step.F) || !HasValue(knownU) || !HasValue(step.influxSum)) return kNoValue;
  return step.F - knownU * step.influxSum;
}

namespace {

// Eligible and selected steps are regressed, each with weight 1.
bool TakesPart(const CApparentOHIPStep& step) { return step.eligible != 0 && step.selected != 0; }

}  // namespace

CTehraniPlaneResult FitTehraniPlane(const CTehraniKind& kind, const std::vector<const CApparentOHIPStep*>& steps,
                                    double knownU) {
  CTehraniPlaneResult result;
  const int n = kind.variables;
  CLinearFitUnknownSigmaPlaneNoIntercept fit(n + 1);
  for (const CApparentOHIPStep* step : steps) {
    if (step == nullptr || !TakesPart(*step)) continue;
    // A step missing a term or its value takes no part, as a point without a value on a plot.
    Analysis::CVector x(n);
    bool complete = true;
    for (int k = 0; k < n; ++k) {
      x[k] = TehraniTermValue(kind.terms[k], *step);
      complete = complete && HasValue(x[k]);
    }
    const double y = TehraniRegressedValue(kind, *step, knownU);
    if (complete && HasValue(y)) fit.AddPoint(x, y);
  }
  if (!fit.Calculate()) return result;
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(fit.GetSlope(k))) return result;

  result.fitted = true;
  result.error = vorn::model::FitErrorPercent(fit);
  for (int k = 0; k < n; ++k) {
    const double coefficient = fit.GetSlope(k);
    switch (kind.results[k]) {
      case TehraniResult::inPlace: result.inPlace = coefficient; break;
      case TehraniResult::secondInPlace: result.secondInPlace = coefficient; break;
      case TehraniResult::fittedU: result.fittedU = coefficient; break;
    }
  }
  if (kind.findsMRatio && !steps.empty() && steps.front() != nullptr) {
    const CApparentOHIPStep& first = *steps.front();
    result.mRatio = Quotient(result.secondInPlace * first.Bg, result.inPlace * first.Bo);
  }
  return result;
}

}  // namespace vorn::analyses
