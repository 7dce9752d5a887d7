#include "analyses/havlena_odeh_kinds.h"

#include "model/common/analysis_kind.h"
#include "model/common/numerics.h"
#include "model/engine/step.h"

namespace vorn::analyses {

namespace {

using K = vorn::model::EAnalysisKind;
using vorn::model::HasValue;
using vorn::model::KindId;
using vorn::model::kNoValue;
using vorn::model::QuotientOfValues;
using vorn::model::SumOfValues;

constexpr std::array<CHavlenaOdehKind, 10> kKinds = {{
    // kind, line, expansion, first, at Pi, X title, Y title, plot title
    {KindId(K::kOGIPHO), HOLine::withdrawalOnExpansion, HOExpansion::gas, TRUE, TRUE, 2281, 2072, 2287},
    {KindId(K::kOOIPHO), HOLine::withdrawalOnExpansion, HOExpansion::oil, FALSE, TRUE, 2165, 2072, 2286},
    {KindId(K::kOOIPHOMspec), HOLine::withdrawalOnExpansion, HOExpansion::oilZone, FALSE, TRUE, 2161, 2072, 2327},
    {KindId(K::kOHIPHO), HOLine::gasCapOnOil, HOExpansion::oil, FALSE, FALSE, 2284, 2285, 2328},
    {KindId(K::kOGIPUHO), HOLine::unknownInflux, HOExpansion::gas, FALSE, FALSE, 2298, 2299, 2306},
    {KindId(K::kOOIPUHO), HOLine::unknownInflux, HOExpansion::oil, FALSE, FALSE, 2302, 2301, 2307},
    {KindId(K::kOOIPUHOMspec), HOLine::unknownInflux, HOExpansion::oilZone, FALSE, FALSE, 2304, 2305, 2337},
    {KindId(K::kOGIPHOUfromAqData), HOLine::knownInflux, HOExpansion::gas, FALSE, FALSE, 2296, 2297, 2322},
    {KindId(K::kOOIPHOUspec), HOLine::knownInflux, HOExpansion::oil, FALSE, FALSE, 2316, 2285, 2330},
    {KindId(K::kOOIPHOMspecUAqData), HOLine::knownInflux, HOExpansion::oilZone, FALSE, FALSE, 2341, 2305, 2334},
}};

DPOINT Point(double x, double y) {
  if (!HasValue(x) || !HasValue(y)) return {kNoValue, kNoValue};
  return {x, y};
}

}  // namespace

const std::array<CHavlenaOdehKind, 10>& HavlenaOdehKinds() { return kKinds; }

const CHavlenaOdehKind* FindHavlenaOdehKind(int kind) {
  for (const CHavlenaOdehKind& row : kKinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

double StepExpansion(HOExpansion expansion, const CApparentOHIPStep& step) {
  switch (expansion) {
    case HOExpansion::gas:
      return SumOfValues(step.Eg, step.Efwg);
    case HOExpansion::oil:
      return SumOfValues(step.Eo, step.Efwo);
    case HOExpansion::oilZone:
      return step.totalOilExpansion;
  }
  return kNoValue;
}

double StepInflux(const CHavlenaOdehKind& row, const CApparentOHIPStep& step) {
  switch (row.line) {
    case HOLine::unknownInflux:
      return step.influxSum;
    case HOLine::knownInflux:
      return step.We;
    default:
      return 0.0;
  }
}

DPOINT HavlenaOdehPoint(const CHavlenaOdehKind& row, const CApparentOHIPStep& step) {
  const double e = StepExpansion(row.expansion, step);
  switch (row.line) {
    case HOLine::withdrawalOnExpansion:
      return Point(e, step.F);
    case HOLine::gasCapOnOil:
      return Point(QuotientOfValues(StepExpansion(HOExpansion::gas, step), e), QuotientOfValues(step.F, e));
    case HOLine::unknownInflux:
    case HOLine::knownInflux:
      return Point(QuotientOfValues(StepInflux(row, step), e), QuotientOfValues(step.F, e));
  }
  return {kNoValue, kNoValue};
}

}  // namespace vorn::analyses
