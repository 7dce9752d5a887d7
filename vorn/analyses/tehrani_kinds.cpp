#include "analyses/tehrani_kinds.h"

#include <algorithm>

#include "model/common/analysis_kind.h"
#include "vorn_resources.h"

namespace vorn::analyses {

namespace {

using K = vorn::model::EAnalysisKind;
using vorn::model::KindId;
using T = TehraniTerm;
using R = TehraniResult;

// Unused places of a row.
constexpr T kNoTerm = T::influx;
constexpr R kNoResult = R::inPlace;

constexpr std::array<CTehraniKind, 9> kKinds{{
    // kind, x title, y title, plot title, variables, terms, results,
    // F - U S, m found, line, deselected points shown
    {KindId(K::kOGIPTehraniUspec),
     IDS_EG_EFWG,
     IDS_F_WE,
     IDS_TEHRANI_OGIP_U_SPECIFIED,
     1,
     {T::gasExpansion, kNoTerm, kNoTerm},
     {R::inPlace, kNoResult, kNoResult},
     true,
     false,
     true,
     true},
    {KindId(K::kOGIPUTehrani),
     IDS_X1_EG_EFWG_X2_S,
     IDS_VOIDAGE,
     IDS_TEHRANI_OGIP_U,
     2,
     {T::gasExpansion, T::influx, kNoTerm},
     {R::inPlace, R::fittedU, kNoResult},
     false,
     false,
     false,
     false},
    {KindId(K::kOHIPTehrani),
     IDS_X1_EO_EFWO_X2_EG_EFWG,
     IDS_VOIDAGE,
     IDS_TEHRANI_OOIP_OGIP,
     2,
     {T::oilExpansion, T::gasExpansion, kNoTerm},
     {R::inPlace, R::secondInPlace, kNoResult},
     false,
     false,
     false,
     false},
    {KindId(K::kOOIPTehraniUspec),
     IDS_EO_EFWO,
     IDS_F_WE,
     IDS_TEHRANI_OOIP_U_SPECIFIED,
     1,
     {T::oilExpansion, kNoTerm, kNoTerm},
     {R::inPlace, kNoResult, kNoResult},
     true,
     false,
     true,
     false},
    {KindId(K::kOOIPUTehrani),
     IDS_X1_EO_EFWO_X2_S,
     IDS_VOIDAGE,
     IDS_TEHRANI_OOIP_U,
     2,
     {T::oilExpansion, T::influx, kNoTerm},
     {R::inPlace, R::fittedU, kNoResult},
     false,
     false,
     false,
     false},
    {KindId(K::kOOIPTehraniMUspec),
     IDS_EOG,
     IDS_F_WE,
     IDS_TEHRANI_OOIP_M_U_SPECIFIED,
     1,
     {T::totalOilExpansion, kNoTerm, kNoTerm},
     {R::inPlace, kNoResult, kNoResult},
     true,
     false,
     true,
     false},
    {KindId(K::kOOIPUTehraniMspec),
     IDS_X1_EOG_X2_S,
     IDS_VOIDAGE,
     IDS_TEHRANI_OOIP_U_M_SPECIFIED,
     2,
     {T::totalOilExpansion, T::influx, kNoTerm},
     {R::inPlace, R::fittedU, kNoResult},
     false,
     false,
     false,
     false},
    {KindId(K::kOHIPTehraniUspec),
     IDS_X1_EO_EFWO_X2_EG_EFWG,
     IDS_F_WE,
     IDS_TEHRANI_OOIP_OGIP_U_SPECIFIED,
     2,
     {T::oilExpansion, T::gasExpansion, kNoTerm},
     {R::inPlace, R::secondInPlace, kNoResult},
     true,
     true,
     false,
     false},
    {KindId(K::kOHIPUTehrani),
     IDS_X1_EO_EFWO_X2_EG_EFWG_X3_S,
     IDS_VOIDAGE,
     IDS_TEHRANI_OOIP_OGIP_U,
     3,
     {T::oilExpansion, T::gasExpansion, T::influx},
     {R::inPlace, R::secondInPlace, R::fittedU},
     false,
     true,
     false,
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
  const auto found =
      std::find_if(kKinds.begin(), kKinds.end(), [kind](const CTehraniKind& row) { return row.kind == kind; });
  return found == kKinds.end() ? nullptr : &*found;
}

const std::array<CTehraniKind, 9>& TehraniKinds() { return kKinds; }

}  // namespace vorn::analyses
