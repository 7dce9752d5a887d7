#pragma once
// What sets the ten Havlena & Odeh kinds apart: the expansion each one plots or divides by,
// the shape of its straight line, which points its step table keeps and the titles of its
// plot. The analyses, their builders and their results read nothing else by kind.
#include <array>

#include "core/geometry.h"
#include "core/wintypes.h"

class CApparentOHIPStep;

namespace vorn::analyses {

// The expansion term of a kind.
enum class HOExpansion {
  gas,      // Eg + Efwg
  oil,      // Eo + Efwo
  oilZone,  // Eog: the oil zone with its gas cap scaled by m
};

// The straight line a kind draws.
enum class HOLine {
  withdrawalOnExpansion,  // F = slope x E: through the origin, slope = G or N
  gasCapOnOil,            // F/E = N + G (Eg + Efwg)/E: intercept N, slope G
  unknownInflux,          // F/E = intercept + U S/E: intercept G or N, slope U
  knownInflux,            // F/E = intercept + We/E: slope fixed at 1, We from the aquifer data
};

struct CHavlenaOdehKind {
  int kind;
  HOLine line;
  HOExpansion expansion;
  // The step builder's flags.
  BOOL includeFirst;
  BOOL includeAtPi;
  UINT xTitleId;
  UINT yTitleId;
  UINT plotTitleId;

  // The line runs through the origin and its slope is the in-place value; the other kinds
  // read it from the intercept.
  bool IsThroughOrigin() const { return line == HOLine::withdrawalOnExpansion; }
  // The influx sum S of the aquifer model enters the points.
  bool UsesInflux() const { return line == HOLine::unknownInflux || line == HOLine::knownInflux; }
  // The analysis fits its own line (slope 1); the others are fitted by their builder.
  bool FitsItself() const { return line == HOLine::knownInflux; }
  // Eligible but deselected steps are plotted too (with their deselected look); the influx
  // kinds plot only the selected ones.
  bool PlotsDeselected() const { return !UsesInflux(); }
  // The in-place value is gas (G); else oil (N).
  bool FindsGas() const { return expansion == HOExpansion::gas; }
  // Besides N, the slope is G.
  bool FindsGasCapGas() const { return line == HOLine::gasCapOnOil; }
};

// The row of a Havlena & Odeh kind (4, 7, 10, 14, 15, 16, 18, 21, 23, 26), or null.
const CHavlenaOdehKind* FindHavlenaOdehKind(int kind);
// Every kind, in the order of the method's description: no aquifer, S unknown, U given.
const std::array<CHavlenaOdehKind, 10>& HavlenaOdehKinds();

// The kind's expansion term of a step; no value when a term it sums has none.
double StepExpansion(HOExpansion expansion, const CApparentOHIPStep& step);

// The influx term of a step: its influx sum S for the kinds of an unknown U, We = U x S for
// those of a known one; 0 for the others.
double StepInflux(const CHavlenaOdehKind& row, const CApparentOHIPStep& step);

// The plotted point of a step. Both coordinates are no value when a term the point needs has
// none or a divisor counts as zero, so plots and fits pass the point over.
DPOINT HavlenaOdehPoint(const CHavlenaOdehKind& row, const CApparentOHIPStep& step);

}  // namespace vorn::analyses
