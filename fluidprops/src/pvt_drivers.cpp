// The property drivers: one property at a pressure and temperature, by the correlation the
// object's choice names or, for a negative choice, from the matching user table.
#include <functional>
#include <initializer_list>

#include "fluidprops/pvt_math.h"
#include "fluidprops/pvt_obj.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

// Bg_Corr gives RB/Mscf; the drivers keep ft3/scf.
constexpr double kFt3PerScfPerRbPerMscf = 0.00561459;

using Source = std::function<int(double& value)>;

// The correlation a non-negative choice names (a choice past the list fails), or the table
// lookup of a negative one; the field is written only on success.
int ByChoice(int choice, std::initializer_list<Source> correlations, const Source& table, double& field) {
  double value = field;
  int status = kFailure;
  if (choice < 0) {
    status = table(value);
  } else if (choice < static_cast<int>(correlations.size())) {
    status = correlations.begin()[choice](value);
  }
  if (status != 0) return kFailure;
  field = value;
  return kSuccess;
}

using TableLookup = double (CTwoDimArray::*)(double columnValue, double value, int* status) const;

// A lookup in a table that exists and has rows; a value beyond its headers counts.
bool TableResult(const CTwoDimArray* table, TableLookup lookup, double T, double value, double& result) {
  if (!table || table->GetRowCount() == 0) return false;
  int status = 0;
  const double found = (table->*lookup)(T, value, &status);
  if (status < 0) return false;
  result = found;
  return true;
}

}  // namespace

bool CPVTObj::LookUp(CALC_DATA slot, double T, double P, double& value) const {
  return TableResult(GetCalcData(slot), &CTwoDimArray::Interpolate, T, P, value);
}

bool CPVTObj::LookUpPressure(CALC_DATA slot, double T, double wanted, double& pressure) const {
  return TableResult(GetCalcData(slot), &CTwoDimArray::InterpolateRow, T, wanted, pressure);
}

int CPVTObj::Calc_Rs_Pb(double P, double T, double GOR, CString* message) {
  if (RsPbCor == RSPB_TABLE || RsPbCor == RSPB_FLASH_DIFF_TABLE) {
    const CALC_DATA slot = RsPbCor == RSPB_TABLE ? CALC_GOR : CALC_GOR_FLASH_DIFF;
    double rs = 0.0;
    if (!LookUp(slot, T, P, rs)) return kFailure;
    if (slot == CALC_GOR_FLASH_DIFF) rs = CalcRsFromRsb(rs);
    // Undersaturated: the bubble point is the pressure at which the table reaches the GOR.
    double pb = P;
    if (GOR < rs && !LookUpPressure(slot, T, GOR, pb)) return kFailure;
    Rs = rs;
    Pb = pb;
    return kSuccess;
  }
  double rs = Rs;
  double gravity = sg100;
  double pb = Pb;
  const int status = Rs_Pb_Calc(RsPbCor, P, T, SGg, SepPres, SepTemp, API, GOR, rs, gravity, pb, message);
  if (status != 0) return kFailure;
  Rs = rs;
  sg100 = gravity;
  Pb = pb;
  return kSuccess;
}

int CPVTObj::Calc_Rsw(double P, double T, CString* message) {
  return ByChoice(RswCor,
                  {[&](double& v) { return Rsw_Gould(P, T, v, message); },
                   [&](double& v) { return Rsw_DodsonStanding(NaCl, T, P, v); },
                   [&](double& v) { return Rsw_McCain(NaCl, T, P, v); }},
                  [&](double& v) { return LookUp(CALC_GWR, T, P, v) ? kSuccess : kFailure; }, Rsw);
}

int CPVTObj::Calc_Bo_Co(double P, double T, double GOR) {
  if (OilFVFCor == OILFVF_TABLE) {
    Co = 0.0;
    double bo = 0.0;
    if (P <= Pb) {
      if (!LookUp(CALC_OIL_FORM_VOL, T, P, bo)) return kFailure;
      Bo = bo;
      return kSuccess;
    }
    // Above the bubble point the oil is compressed from its bubble-point volume.
    if (quarlo::IsZeroDivisor(P)) return kFailure;
    double bob = 0.0;
    if (!LookUp(CALC_OIL_FORM_VOL, T, Pb, bob)) return kFailure;
    const double co = 6.8257e-5 * quarlo::GuardedPow(Rs, 0.5002) * quarlo::GuardedPow(API, 0.3613) *
                      quarlo::GuardedPow(T, 0.76606) / P;
    Co = co;
    Bo = bob * quarlo::GuardedExp((Pb - P) * co);
    return kSuccess;
  }
  if (OilFVFCor == OILFVF_FLASH_DIFF_TABLE) {
    double boDiff = 0.0;
    if (!LookUp(CALC_OIL_FLASH_DIFF, T, P, boDiff)) return kFailure;
    Bo = CalcBoFromBob(boDiff);
    return kSuccess;
  }
  if (OilFVFCor == OILFVF_VASQUEZ_BEGGS || OilFVFCor == OILFVF_KARTOATMODJO_SCHMIDT) {
    const int method = OilFVFCor == OILFVF_KARTOATMODJO_SCHMIDT ? 1 : 0;
    Calc_SG100(method, SGg, SepPres, SepTemp, API, sg100);
  }
  double co = Co;
  double bo = Bo;
  if (Bo_Co_Calc(OilFVFCor, T, P, API, SGg, sg100, Pb, GOR, Rs, 0, 0, co, bo) != 0) return kFailure;
  Co = co;
  Bo = bo;
  return kSuccess;
}

int CPVTObj::Calc_Bw(double P, double T) {
  return ByChoice(WtrFVFCor,
                  {[&](double& v) { return Bw_Gould(T, P, v); },
                   [&](double& v) { return Bw_DodsonStanding(NaCl, T, P, RSWCalc, v); }},
                  [&](double& v) { return LookUp(CALC_WTR_FORM_VOL, T, P, v) ? kSuccess : kFailure; }, Bw);
}

int CPVTObj::Calc_Z_Bg(double P, double T) {
  double z = zfactor;
  double bg = Bg;
  if (ZFacCor >= 0) {
    // The composition is kept in mole percent; its mixing rule takes mole fractions.
    const double scale = GasType == GAS_COMPOSITION ? 0.01 : 1.0;
    const int status =
        Calc_Z_Bg(ZFacCor, 1.0, T, P, Sgfg, GasType, scale * CO2, scale * H2S, scale * N2, scale * C1, scale * C2,
                  scale * C3, scale * Ci4, scale * Cn4, scale * Ci5, scale * Cn5, scale * C6, scale * C7, scale * C8,
                  scale * C9, scale * C10Plus, Tc, Pc, z, bg);
    if (status != 0) return kFailure;
  } else {
    if (!LookUp(CALC_ZFACTOR, T, P, z)) return kFailure;
    double bgReservoir = 0.0;
    Bg_Corr(T, P, StdPressure, z, bgReservoir);
    bg = bgReservoir * kFt3PerScfPerRbPerMscf;
  }
  zfactor = z;
  Bg = bg;
  return kSuccess;
}

int CPVTObj::Calc_Uo(double P, double T) {
  if (OilVisCor < 0) {
    double visc = 0.0;
    if (!LookUp(CALC_OIL_VISC, T, P, visc)) return kFailure;
    Viso = visc;
    return kSuccess;
  }
  double dead = Visd;
  double live = Viso;
  if (Uo_Calc(OilVisCor, T, API, Rs, P, Pb, dead, live) != 0) return kFailure;
  Visd = dead;
  Viso = live;
  return kSuccess;
}

int CPVTObj::Calc_Uw(double P, double T) {
  return ByChoice(WtrVisCor,
                  {[&](double& v) { return Uw_Wingen(T, v); }, [&](double& v) { return Uw_HP(NaCl, T, P, v); }},
                  [&](double& v) { return LookUp(CALC_WTR_VISC, T, P, v) ? kSuccess : kFailure; }, Visw);
}

int CPVTObj::Calc_Ug(double P, double T) {
  double z = 1.0;
  if (ZFacCor == ZFAC_TABLE) {
    if (Calc_Z_Bg(P, T) != kSuccess) return kFailure;
    z = zfactor;
  }
  double visc = Visg;
  if (GasVisCor < 0) {
    if (!LookUp(CALC_GAS_VISC, T, P, visc)) return kFailure;
  } else if (GasVisCor == GASVIS_LEE) {
    if (Ug_Lee(ZFacCor, GasType, T, Sgfg, P, z, visc) != 0) return kFailure;
  } else {
    return kFailure;
  }
  Visg = visc;
  return kSuccess;
}

int CPVTObj::Calc_SurfTen(double P, double T, double oil, double water, CString* message) {
  double oilTension = Suro;
  double waterTension = Surw;
  double liquidTension = Surl;
  const int status = Surf_T(API, T, P, oil, water, 0, 0, oilTension, waterTension, liquidTension, message);
  if (status != 0) return kFailure;
  Suro = oilTension;
  Surw = waterTension;
  Surl = liquidTension;
  return kSuccess;
}
