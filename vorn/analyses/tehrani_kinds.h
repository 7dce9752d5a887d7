#pragma once
// What sets the nine Tehrani kinds apart: the terms each one regresses the withdrawal on, what
// the fitted coefficients are, whether the known influx moves to the left side, and the titles
// of its plot. One row per kind; the analysis and its builders read nothing else by kind.
#include <array>

#include "core/wintypes.h"

namespace vorn::analyses {

// A term of the material balance taken from one analysis step.
enum class TehraniTerm {
  gasExpansion,       // Eg + Efwg
  oilExpansion,       // Eo + Efwo
  totalOilExpansion,  // Eog, the oil zone with its gas cap
  influx,             // S, the influx sum
};

// What a fitted coefficient is.
enum class TehraniResult {
  inPlace,        // N, or G for the gas kinds: the line's slope
  secondInPlace,  // G of an oil kind
  fittedU,        // the aquifer constant
};

struct CTehraniKind {
  int kind;
  UINT xTitleId;
  UINT yTitleId;
  UINT plotTitleId;
  // The regression's variables; the kinds with a known U fit one through the origin.
  int variables;
  std::array<TehraniTerm, 3> terms;
  std::array<TehraniResult, 3> results;
  // The value regressed is F - U x S, U from the aquifer data.
  bool subtractsKnownInflux;
  // m = G Bg / (N Bo) at the first point; G is also the line's intercept.
  bool findsMRatio;
  // The one-line kinds: plotted and fitted by FitCurveLine.
  bool isLine;
  // The line kinds that plot eligible but deselected points too.
  bool plotsDeselected;

  // The influx sum is needed: as a variable or on the left side.
  bool UsesInflux() const;
  bool FindsU() const { return Finds(TehraniResult::fittedU); }
  bool FindsSecondInPlace() const { return Finds(TehraniResult::secondInPlace); }

 private:
  bool Finds(TehraniResult result) const;
};

// The row of a Tehrani kind (8, 11, 17, 19, 22, 24, 27, 28, 29), or null.
const CTehraniKind* FindTehraniKind(int kind);

// Every Tehrani kind, in kind order.
const std::array<CTehraniKind, 9>& TehraniKinds();

}  // namespace vorn::analyses
