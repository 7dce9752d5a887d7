#pragma once
// The gas pseudo-critical pages' rules without windows: Tpc and Ppc from gas gravity and
// contaminants or from a composition, the contaminants' limits and their 82 % rule, and the
// stores into the working copy. A store that cannot give Tpc and Ppc is refused, saying why.
#include <array>

#include "model/dataentry/page_commit.h"

class CPVTData;

namespace vorn::model {

// Contaminants on screen in mole percent.
struct CGasGravityEntry {
  int gasType = 0;
  double gravity = 0.0;
  double n2 = 0.0;
  double h2s = 0.0;
  double co2 = 0.0;
};
struct CTpcPpc {
  double tpc = 0.0;  // degrees R; no value when the correlation rejects its inputs
  double ppc = 0.0;  // psia
  int status = 0;
};

// The edits' upper limits in percent: those of the gravity correlations (N2 82, H2S 55, CO2 74).
struct CContaminantLimits {
  double n2 = 82.0;
  double h2s = 55.0;
  double co2 = 74.0;
};
inline constexpr CContaminantLimits kContaminantLimits{};
// N2 + H2S + CO2 of 82 % or more leaves too little hydrocarbon for the correlations.
bool ContaminantsTooHigh(double n2, double h2s, double co2);
inline constexpr const char* kContaminantsMessage = "N2 + H2S + CO2 must be less than 82%";

CGasGravityEntry GasGravityOf(const CPVTData& pvt);
CTpcPpc GravityTpcPpc(double tempF, const CGasGravityEntry& entry);
// Why the gravity correlation gave no Tpc and Ppc (empty for status 0).
CString TpcPpcRejection(int status);
CPageCommit StoreGasGravity(CPVTData& work, const CGasGravityEntry& entry);

// Mole percent of N2, H2S, CO2, C1, C2, C3, i-C4, n-C4, i-C5, n-C5, C6, C7, C8, C9, C10+.
using CGasComposition = std::array<double, 15>;
CGasComposition CompositionOf(const CPVTData& pvt);
// The sum of the percentages (nothing asks it to be 100).
double CompositionTotal(const CGasComposition& percent);
CTpcPpc CompositionTpcPpc(const CGasComposition& percent);
CPageCommit StoreComposition(CPVTData& work, const CGasComposition& percent);

void StoreSpecifiedTpcPpc(CPVTData& work, double tpc, double ppc);

}  // namespace vorn::model
