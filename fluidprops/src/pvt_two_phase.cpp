// The two-phase calculation: every property of a producing fluid of a given gas-oil ratio,
// with the producing gas split between the oil, the water and the free gas.
#include <algorithm>

#include "fluidprops/pvt_obj.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

// Standard density of air, lb/ft3: the gas masses of the free-gas balance.
constexpr double kAirDensity = 0.0764;
constexpr double kLightestGas = 0.56;

}  // namespace

int CPVTObj::TwoPhase_Calc(double T, double P, double GOR, double oil, double water, double gas, CString* message) {
  Rs = 0.0;
  Rsw = 0.0;
  Sgdg = Sgfg = sg100 = SGg;
  Pb = 14.7;

  const bool byCorrelations = PVTOption == PVT_CORRELATIONS;
  if (PVTOption > PVT_CORRELATIONS) {
    int status = 0;
    switch (PVTOption) {
      case PVT_KUP_BRIXA:
        status = KupPVT_Brixa(P, T, KRU_NZone, KRU_Depth, Viso, Bo, Rs, message);
        break;
      case PVT_KRU_VELMOR:
        status = KRUPVT_Velmor(P, T, KRU_Depth, Viso, Bo, Rs, message);
        break;
      case PVT_PBU_TARSK:
        status = PBUPVT_Tarsk(P, T, API, PBU_Pb, Viso, Bo, Rs);
        break;
      default:
        break;
    }
    // The field methods report success with 1.
    if (status != 1) return kFailure;
  }

  if (GOR > 0.0 && oil > 0.0) {
    if (byCorrelations) {
      if (Calc_Rs_Pb(P, T, GOR, message) != kSuccess) return kFailure;
      Rs = std::max(Rs, 0.0);
    }
    if (GOR <= Rs) {
      // All the gas is dissolved in the oil.
      Rs = GOR;
      Sgfg = Sgdg = SGg;
    } else {
      if (water > 0.0 && Calc_Rsw(P, T, message) != kSuccess) return kFailure;
      gas = GOR * oil;
      if (water * Rsw + oil * Rs >= GOR * oil) {
        // The water takes what the oil leaves.
        Rsw = (GOR * oil - oil * Rs) / water;
        Sgfg = Sgdg = SGg;
      } else {
        Sgdg = std::max({(API + 12.5) / 50.0 - 3.5715e-6 * API * Rs, kLightestGas, SGg});
        const double freeGas = kAirDensity * (GOR * oil * SGg - Sgdg * (oil * Rs + water * Rsw)) /
                               (kAirDensity * (oil * (GOR - Rs) - water * Rsw));
        Sgfg = std::min(std::max(freeGas, kLightestGas), SGg);
      }
    }
  } else {
    Sgfg = std::max(SGg, kLightestGas);
  }

  if (byCorrelations) {
    Bo = 1.0;
    Viso = 1.0;
  }
  Bw = 1.0;
  Visw = 1.0;

  if (oil > 0.0 && byCorrelations) {
    if (GOR > 0.0 && Calc_Bo_Co(P, T, GOR) != kSuccess) return kFailure;
    if (Calc_Uo(P, T) != kSuccess) return kFailure;
  }
  if (water > 0.0) {
    if (Calc_Bw(P, T) != kSuccess || Calc_Uw(P, T) != kSuccess) return kFailure;
  }
  if (gas > 0.0) {
    if (Calc_Z_Bg(P, T) != kSuccess || Calc_Ug(P, T) != kSuccess) return kFailure;
  }
  return kSuccess;
}
