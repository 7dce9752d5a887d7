#pragma once
// The correlations of the fluid-property library: pseudo-critical properties, gas deviation
// factor, gas volume factor and compressibility; oil, water and rock properties; the
// field-specific oil methods; gas viscosity, condensate and water-vapour relations.
//
// They need no fluid description, so they are static members of an empty struct that
// CPVTObj derives from (callers write CPVTObj::Zfactor(...)). Units: temperatures in degrees F,
// pressures in psia, gas-oil ratios in scf/STB, pseudo-critical temperatures in degrees R.
// Status: 0 success and a function-specific code otherwise, except the field-specific oil
// methods, which return 1 on success.
//
// The enumerations are stored in files as integers; negative choices name a user table.
#include <span>

#include "core/cstring.h"
#include "fluidprops/units.h"

// Gas deviation factor.
enum ZFAC_COR : int {
  ZFAC_TABLE = -1,
  ZFAC_HALL_YARBOROUGH = 0,
  ZFAC_BEGGS_BRILL = 1,
  ZFAC_DRANCHUK_PURVIS_ROBINSON = 2,
  ZFAC_GOPAL = 3,
  ZFAC_DRANCHUK_ABOU_KASSEM = 4
};

// How pseudo-critical properties are found: 0 to 3 from the gas gravity, 4 from the
// composition, 5 the stored Tc and Pc unchanged.
enum GAS_TYPE : int {
  GAS_GRAVITY_LINEAR = 0,
  GAS_GRAVITY_SUTTON = 1,
  GAS_GRAVITY_CONDENSATE = 2,
  GAS_GRAVITY_NATURAL = 3,
  GAS_COMPOSITION = 4,
  GAS_STORED_TCPC = 5
};

// Solution gas-oil ratio and bubble point.
enum RS_PB_COR : int {
  RSPB_FLASH_DIFF_TABLE = -2,
  RSPB_TABLE = -1,
  RSPB_LASATER = 0,
  RSPB_STANDING = 1,
  RSPB_VASQUEZ_BEGGS = 2,
  RSPB_GLASO = 3,
  RSPB_KARTOATMODJO_SCHMIDT = 4
};

// Gas solubility in water.
enum RSW_COR : int { RSW_TABLE = -1, RSW_GOULD = 0, RSW_DODSON_STANDING = 1, RSW_MCCAIN = 2 };

// Oil formation volume factor.
enum OIL_FVF_COR : int {
  OILFVF_FLASH_DIFF_TABLE = -2,
  OILFVF_TABLE = -1,
  OILFVF_VASQUEZ_BEGGS = 0,
  OILFVF_STANDING = 1,
  OILFVF_GLASO = 2,
  OILFVF_KARTOATMODJO_SCHMIDT = 3
};

// Water formation volume factor.
enum WTR_FVF_COR : int { WTRFVF_TABLE = -1, WTRFVF_GOULD = 0, WTRFVF_DODSON_STANDING = 1 };

// Oil viscosity.
enum OIL_VIS_COR : int { OILVIS_TABLE = -1, OILVIS_BEGGS_ROBINSON = 0, OILVIS_GLASO = 1 };

// Water viscosity: 1 is the pressure- and salinity-dependent method Uw_HP.
enum WTR_VIS_COR : int { WTRVIS_TABLE = -1, WTRVIS_VAN_WINGEN = 0, WTRVIS_HP = 1 };

// Gas viscosity.
enum GAS_VIS_COR : int { GASVIS_TABLE = -1, GASVIS_LEE = 0 };

// Oil properties by correlations and tables, or by one of the field-specific methods.
enum PVT_OPTION : int { PVT_CORRELATIONS = 0, PVT_KUP_BRIXA = 1, PVT_KRU_VELMOR = 2, PVT_PBU_TARSK = 3 };

// The three zones of KupPVT_Brixa.
enum N_ZONE : int { NZONE_0 = 0, NZONE_1 = 1, NZONE_2 = 2 };

// A class that declares a member of the same name as one of these (the drivers Calc_Z_Bg,
// Calc_Rs_Pb, the member forms of CalcRsFromRsb and CalcBoFromBob) hides them: it brings them
// back with `using CPVTCorrelations::name;`.
struct CPVTCorrelations {
  // ---- Shared numerics -------------------------------------------------------------------
  // Lagrange interpolation of the points order below to the first one past xv (order 2: a
  // quadratic through three neighbours); xv beyond either end takes the end value. x may be
  // ascending or descending; n is taken as its absolute value. Always 0; message not written.
  static int FLAGRN(const double x[], const double y[], double xv, int order, int n, double& result, CString* message);

  // ---- Gas: pseudo-criticals, Z, Bg, Cg --------------------------------------------------
  // Pseudo-criticals from the gas gravity (types 0 to 3), contaminants in mole percent.
  // 2 T outside 0..800, 3 P outside 0..20000, 4 SG outside 0.55..1.2, 5 type outside 0..3,
  // and for types 1 to 3: 6 H2S outside 0..54.46, 7 CO2 outside 0..73.85, 8 N2 outside
  // 0..81.81, 9 no hydrocarbon left (contaminants sum to 100 percent). Nothing written on failure.
  static int TCPC(double T, double P, double SG, GAS_TYPE type, double H2S, double CO2, double N2, double& Tpc,
                  double& Ppc);
  // Pseudo-criticals from a composition in mole fractions. Always 0.
  static int CalcTcPcComposition(double N2, double CO2, double H2S, double C1, double C2, double C3, double iC4,
                                 double nC4, double iC5, double nC5, double C6, double C7, double C8, double C9,
                                 double C10plus, double& Tpc, double& Ppc);
  // Gas gravity of a composition in mole percent (the composition is only read).
  static void SPGG(double& C1, double& C2, double& C3, double& C4a, double& C4b, double& C5a, double& C5b, double& C6,
                   double& C7, double& H2S, double& CO2, double& N2, double& SG);
  // Z factor at reduced conditions (Tpr from T + 460). 1 when Tpc <= 0 (z untouched) or when an
  // equation of state has no root to find (z = 1: a pressure below zero); 5 for an unknown
  // method. The equations of state take Newton's result only where it solves the equation and
  // bisect their root elsewhere. At zero pressure they give the ideal gas, z = 1.
  static int Zfactor(ZFAC_COR method, double T, double P, double Tpc, double Ppc, double& z);
  // Z at each pressure P[i] into z[i], at one temperature: exactly what Zfactor gives at each
  // (Dranchuk-Abou-Kassem solves eight pressures side by side in the same operations). 1 when
  // Tpc <= 0 (z untouched), otherwise the first non-zero status of a pressure.
  static int Zfactors(ZFAC_COR method, double T, std::span<const double> P, double Tpc, double Ppc,
                      std::span<double> z);
  // TCPC, then the Z factor; the first non-zero status.
  static int Zfactor(ZFAC_COR method, double T, double P, double SG, GAS_TYPE type, double H2S, double CO2, double N2,
                     double& z);
  // Z and Bg (ft3/scf); both 1 first, and nothing more when gas <= 0. Bg has no value at P = 0.
  static int Calc_Z_Bg(ZFAC_COR method, double gas, double T, double P, double SG, GAS_TYPE type, double H2S,
                       double CO2, double N2, double& z, double& Bg);
  // The same with the pseudo-criticals of the gas type: 4 from the composition, 5 Tc and Pc.
  static int Calc_Z_Bg(ZFAC_COR method, double gas, double T, double P, double SG, GAS_TYPE type, double CO2,
                       double H2S, double N2, double C1, double C2, double C3, double iC4, double nC4, double iC5,
                       double nC5, double C6, double C7, double C8, double C9, double C10plus, double Tc, double Pc,
                       double& z, double& Bg);
  // Bg in RB/Mscf from Z, and back. Always 0; no value (DBL_MIN) for a zero divisor.
  static int Bg_Corr(double T, double P, double Psc, double z, double& Bg);
  static int CalcZforBg(double T, double P, double Psc, double Bg, double& z);
  // Gas compressibility, 1/psi. TCPC's status when it rejects the gas, 1 when no Z is found or
  // at zero pressure (where it is unbounded); Cg 0 then.
  static int Cg_Corr(double T, double P, double SG, GAS_TYPE type, double H2S, double CO2, double N2, double& Cg);

  // ---- Oil ---------------------------------------------------------------------------------
  // Rs at P and the bubble point of an oil whose total solution gas is GOR. 1 for an unknown
  // method, and for Glaso above about 19,280 psia, where its pressure function has no real
  // value. The message is not written.
  static int Rs_Pb_Calc(RS_PB_COR method, double P, double T, double SG, double Psep, double Tsep, double API,
                        double GOR, double& Rs, double& sg100, double& Pb, CString* message);
  // Separator-gas gravity corrected to 100 psig: 0 Vasquez-Beggs, 1 Kartoatmodjo-Schmidt,
  // other methods the gravity unchanged. Always 0.
  static int Calc_SG_100(int method, double SG, double Psep, double Tsep, double API, double& sg100);
  int Calc_SG100(int method, double SG, double Psep, double Tsep, double API, double& sg100) const {
    return Calc_SG_100(method, SG, Psep, Tsep, API, sg100);
  }
  // Oil FVF and compressibility; Rsb the solution gas at the bubble point, Rs at P.
  // 1 when P < 14.7 (nothing written) or for an unknown method.
  static int Bo_Co_Calc(OIL_FVF_COR method, double T, double P, double API, double SG, double sg100, double Pb,
                        double Rsb, double Rs, int, int, double& Co, double& Bo);
  // Dead and live oil viscosity. Always 0.
  static int Uo_Calc(OIL_VIS_COR method, double T, double API, double Rs, double P, double Pb, double& deadVisc,
                     double& visc);
  // Uo_Calc, then water viscosity by Van Wingen.
  static int LIQVIS(OIL_VIS_COR method, double T, double API, double Rs, double P, double Pb, int, int,
                    double& deadVisc, double& oilVisc, double& waterVisc);
  // Oil and water viscosity of the phases present (both 1 first); 1 for an unknown water method.
  static int Liq_Vis(OIL_VIS_COR oilMethod, WTR_VIS_COR waterMethod, double oil, double water, double T, double API,
                     double Rs, double P, double Pb, double salinity, int, int, double& deadVisc, double& oilVisc,
                     double& waterVisc);
  // Oil and water volume factors of the phases present (both 1 first).
  static int Calc_LiqFVF(OIL_FVF_COR oilMethod, WTR_FVF_COR waterMethod, double oil, double water, double T, double P,
                         double API, double SG, double sg100, double Pb, double Rsb, double Rs, double salinity,
                         int saturated, int, int, double& Co, double& Bo, double& Bw);
  // Differential-liberation Rs and Bo converted to flash conditions; no value (DBL_MIN) when
  // DiffBob is zero.
  static double CalcRsFromRsb(double RsDiff, double FlashBob, double FlashRsb, double DiffBob, double DiffRsb);
  static double CalcBoFromBob(double BoDiff, double FlashBob, double DiffBob);
  // Split of a producing GOR between oil, water and free gas. gas is not read.
  static int Calc_Rs_Pb(RS_PB_COR method, RSW_COR waterMethod, double P, double T, double SG, double Psep, double Tsep,
                        double API, double oil, double water, double gas, double GOR, double salinity, double& Rs,
                        double& Rsw, double& Sgdg, double& Sgfg, double& sg100, double& Pb, CString* message);

  // ---- Water and rock ----------------------------------------------------------------------
  // Salinity S in weight percent of dissolved solids.
  // 2 when P < 0, else 1 when T is outside 0..400 (Bw not written).
  static int Bw_Gould(double T, double P, double& Bw);
  static int Bw_DodsonStanding(double S, double T, double P, int saturated, double& Bw);
  static int Rsw_Gould(double P, double T, double& Rsw, CString* message);
  static int Rsw_DodsonStanding(double S, double T, double P, double& Rsw);
  static int Rsw_McCain(double S, double T, double P, double& Rsw);
  // gasMethod: 0 no dissolved gas, 1 Dodson-Standing, 2 McCain (any other: none).
  static int Cw_DodsonStanding(double S, double T, double P, int gasMethod, double& Cw);
  static int Uw_Wingen(double T, double& visc);
  static int Uw_HP(double S, double T, double P, double& visc);
  static int Surf_T(double API, double T, double P, double oil, double water, int, int, double& oilTension,
                    double& waterTension, double& liquidTension, CString* message);
  // Rock compressibility; always 1. A porosity outside the rock type's intervals gives 0.
  static int Cf_Newman(double porosity, int rockType, double& Cf);
  static int Cf_Hall(double porosity, double& Cf);
  // Total compressibility, saturations in percent; always 1.
  static int Ct(double So, double Sw, double Sg, double Co, double Cw, double Cg, double Cf, double& total);
  // 1 when computed; 0 with failed = 1 when P > Pi.
  static int GeoPresCorrection(double value, double Pi, double P, double Swi, double Cw, double Cf, double& corrected,
                               int& failed, int);

  // ---- Field-specific oil methods (1 on success) -------------------------------------------
  // 0 when the depth lies outside the zone's range, or for an unknown zone, with a message.
  static int KupPVT_Brixa(double P, double T, N_ZONE zone, double depth, double& visc, double& Bo, double& Rs,
                          CString* message);
  static int KRUPVT_Velmor(double P, double T, double depth, double& visc, double& Bo, double& Rs, CString* message);
  // Pb of 0 or less: 4334.7.
  static int PBUPVT_Tarsk(double P, double T, double API, double Pb, double& visc, double& Bo, double& Rs);

  // ---- Gas viscosity, condensate, water vapour ---------------------------------------------
  // Lee-Gonzalez-Eakin; method -1 takes z as given. 1 when no Z is found (visc not written).
  static int Ug_Lee(ZFAC_COR method, GAS_TYPE type, double T, double SG, double P, double z, double& visc);
  static int Gas_Vis(GAS_VIS_COR viscMethod, ZFAC_COR zMethod, double gas, double T, double SG, double P, int, int,
                     double& visc);
  static int GASVIS(double T, double SG, double P, int, int, double& visc);
  // Gas equivalent of condensate, Mscf per STB.
  static void CondGE(double API, double Psc, double& GE);
  static void CondToGasFactor(double API, double& GE);
  // Well-stream gas gravity from separator gas of gravity SG and a condensate ratio.
  static void CorrectSG(double API, double SG, double ratio, double& wellStreamSG);
  // Water content of natural gas with a salinity correction from the water gravity.
  static double CalcWaterContent(double SGw, double T, double P);
};
