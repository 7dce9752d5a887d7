#include "analyses/tehrani_kinds.h"

#include <algorithm>

#include "vorn_analyses_strings_tehrani_resources.h"

namespace vorn::analyses {

namespace {

using T = TehraniTerm;
using R = TehraniResult;

// Unused places of a row.
constexpr T kNoTerm = T::influx;
constexpr R kNoResult = R::inPlace;

constexpr std::array<CTehraniKind, 9> kKinds{{
    // kind, x title, y title, plot title, variables, terms, results, F - US, m, line, deselected shown
    {8, IDS_TEHRANI_EG_EFWG, IDS_TEHRANI_F_MINUS_WE, IDS_TEHRANI_OGIP_USPEC_PLOT, 1, {T::gasExpansion, kNoTerm, kNoTerm},
     {R::inPlace, kNoResult, kNoResult}, true, false, true, true},
    {11, IDS_TEHRANI_X_GAS_S, IDS_TEHRANI_VOIDAGE, IDS_TEHRANI_OGIP_U_PLOT, 2, {T::gasExpansion, T::influx, kNoTerm},
     {R::inPlace, R::fittedU, kNoResult}, false, false, false, false},
    {17, IDS_TEHRANI_X_OIL_GAS, IDS_TEHRANI_VOIDAGE, IDS_TEHRANI_OOIP_OGIP_PLOT, 2, {T::oilExpansion, T::gasExpansion, kNoTerm},
     {R::inPlace, R::secondInPlace, kNoResult}, false, false, false, false},
    {19, IDS_TEHRANI_EO_EFWO, IDS_TEHRANI_F_MINUS_WE, IDS_TEHRANI_OOIP_USPEC_PLOT, 1, {T::oilExpansion, kNoTerm, kNoTerm},
     {R::inPlace, kNoResult, kNoResult}, true, false, true, false},
    {22, IDS_TEHRANI_X_OIL_S, IDS_TEHRANI_VOIDAGE, IDS_TEHRANI_OOIP_U_PLOT, 2, {T::oilExpansion, T::influx, kNoTerm},
     {R::inPlace, R::fittedU, kNoResult}, false, false, false, false},
    {24, IDS_TEHRANI_EOG, IDS_TEHRANI_F_MINUS_WE, IDS_TEHRANI_OOIP_MUSPEC_PLOT, 1, {T::totalOilExpansion, kNoTerm, kNoTerm},
     {R::inPlace, kNoResult, kNoResult}, true, false, true, false},
    {27, IDS_TEHRANI_X_EOG_S, IDS_TEHRANI_VOIDAGE, IDS_TEHRANI_OOIP_U_MSPEC_PLOT, 2, {T::totalOilExpansion, T::influx, kNoTerm},
     {R::inPlace, R::fittedU, kNoResult}, false, false, false, false},
    {28, IDS_TEHRANI_X_OIL_GAS, IDS_TEHRANI_F_MINUS_WE, IDS_TEHRANI_OOIP_OGIP_USPEC_PLOT, 2,
     {T::oilExpansion, T::gasExpansion, kNoTerm}, {R::inPlace, R::secondInPlace, kNoResult}, true, true, false, false},
    {29, IDS_TEHRANI_X_OIL_GAS_S, IDS_TEHRANI_VOIDAGE, IDS_TEHRANI_OOIP_OGIP_U_PLOT, 3,
     {T::oilExpansion, T::gasExpansion, T::influx}, {R::inPlace, R::secondInPlace, R::fittedU}, false, true, false,
     false},
}};

}  // namespace

bool CTehraniKind::UsesInflux() const {
  if (subtractsKnownInflux) return true;
  return std::find(terms.begin(), terms.begin() + variables, TehraniTerm::influx) != terms.begin() + variables;
}

bool CTehraniKind::Finds(TehraniResult result) const {
  return std::find(results.begin(), results.begin() + variables, result) != results.begin() + variables;
}

const CTehraniKind* FindTehraniKind(int kind) {
  const auto found = std::find_if(kKinds.begin(), kKinds.end(), [kind](const CTehraniKind& k) { return k.kind == kind; });
  return found == kKinds.end() ? nullptr : &*found;
}

const std::array<CTehraniKind, 9>& TehraniKinds() { return kKinds; }

}  // namespace vorn::analyses
