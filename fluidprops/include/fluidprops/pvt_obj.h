#pragma once
// CPVTObj: the fluid description of one reservoir. It holds the measured inputs, the choice of
// correlation for each property, the last computed property values and up to ten user tables
// that stand in for correlations, and saves itself as the section "PVT Data" followed by its
// tables. The correlations themselves are static members of its empty base CPVTCorrelations.
//
// The field layout is shared with the main program, which uses the inline accessors. Units:
// degrees F, psia, gas-oil ratios in scf/STB, compositions in mole percent. -1 in a result
// field means not computed.
#include "archive/object_ex.h"
#include "core/cstring.h"
#include "fluidprops/pvt_correlations.h"
#include "fluidprops/pvt_keys.h"
#include "fluidprops/two_dim_array.h"

class CArchiveEx;

// The user-table slots.
enum CALC_DATA : int {
  CALC_OIL_VISC = 0,
  CALC_GAS_VISC = 1,
  CALC_WTR_VISC = 2,
  CALC_OIL_FORM_VOL = 3,
  CALC_WTR_FORM_VOL = 4,
  CALC_GOR = 5,
  CALC_GWR = 6,
  CALC_ZFACTOR = 7,
  CALC_OIL_FLASH_DIFF = 8,
  CALC_GOR_FLASH_DIFF = 9
};
inline constexpr int kCalcDataCount = 10;

// Set and Get for one field.
#define VORN_PVT_FIELD_ACCESSORS(type, name) \
  void Set##name(type value) { name = value; } \
  type Get##name() const { return name; }

// Create, Get, Set, Set...Ptr and Delete for one named table slot.
#define VORN_PVT_TABLE_SLOT(kind, slot)                                                    \
  CTwoDimArray* Create##kind##Data() { return CreateCalcData(slot); }                      \
  CTwoDimArray* Get##kind##Data() const { return GetCalcData(slot); }                      \
  CTwoDimArray* Set##kind##Data(const CTwoDimArray& table) { return SetCalcData(slot, table); } \
  CTwoDimArray* Set##kind##DataPtr(CTwoDimArray* table) { return SetCalcDataPtr(slot, table); } \
  void Delete##kind##Data() { DeleteCalcData(slot); }

class CPVTObj : public CObjectEx, public CPVTCorrelations {
  DECLARE_DYNCREATE(CPVTObj)

 public:
  static constexpr UINT VERSION = 1;

  CPVTObj() = default;
  // Empty tables, then assignment.
  CPVTObj(const CPVTObj& other);
  // Deletes the ten tables.
  ~CPVTObj() override;

  // Copies every saved field and gives each slot a copy of the other's table (or none);
  // InitWtrSat is not copied.
  CPVTObj& operator=(const CPVTObj& other);
  // 1 when every saved field is equal and each slot is empty in both or holds equal tables.
  int Compare(const CPVTObj& other) const;
  bool operator==(const CPVTObj& other) const { return Compare(other) != 0; }
  bool operator!=(const CPVTObj& other) const { return Compare(other) == 0; }

  // ---- Table slots. An index outside the slots does nothing and gives nullptr. The object
  // owns the tables in its slots. No slot operation but DeleteCalcData deletes the table a
  // slot held before: a caller that replaces a table deletes the old one first.
  // A new empty table named lpszCALCDATANAMES[index], put into the slot.
  CTwoDimArray* CreateCalcData(int index);
  CTwoDimArray* GetCalcData(int index) const;
  // Puts a new copy of the table into the slot and returns it.
  CTwoDimArray* SetCalcData(int index, const CTwoDimArray& table);
  // Puts the table itself into the slot; the object owns it from then on.
  CTwoDimArray* SetCalcDataPtr(int index, CTwoDimArray* table);
  void DeleteCalcData(int index);

  VORN_PVT_TABLE_SLOT(OilVisc, CALC_OIL_VISC)
  VORN_PVT_TABLE_SLOT(GasVisc, CALC_GAS_VISC)
  VORN_PVT_TABLE_SLOT(WtrVisc, CALC_WTR_VISC)
  VORN_PVT_TABLE_SLOT(OilFormVol, CALC_OIL_FORM_VOL)
  VORN_PVT_TABLE_SLOT(WtrFormVol, CALC_WTR_FORM_VOL)
  VORN_PVT_TABLE_SLOT(GOR, CALC_GOR)
  VORN_PVT_TABLE_SLOT(GWR, CALC_GWR)
  VORN_PVT_TABLE_SLOT(ZFactor, CALC_ZFACTOR)
  VORN_PVT_TABLE_SLOT(OilFlashDiff, CALC_OIL_FLASH_DIFF)
  VORN_PVT_TABLE_SLOT(GORFlashDiff, CALC_GOR_FLASH_DIFF)

  // ---- The section "PVT Data": the 75 keys, then per slot "OK" and the table's own section,
  // or "NULL". Reading "NULL" leaves the slot as it was; a table read into a slot that holds
  // one becomes that table's contents. A failed read leaves the object as it was.
  using CObjectEx::Serialize;
  void Serialize(CArchiveEx& archive) override;
  void Write(CArchiveEx& archive);
  BOOL Read(CArchiveEx& archive);

  // ---- Property drivers: each computes one property (or set) at P and T from the object's
  // inputs by the correlation its choice field names or, for a negative choice, from the
  // matching user table, and writes the result fields. 0 on success, 1 on failure; a failure
  // leaves the result fields as they were unless a driver says otherwise. A missing or empty
  // table and a failed lookup are failures; a value beyond the table's headers is accepted.
  // Rs and Pb for an oil whose total solution gas is GOR.
  int Calc_Rs_Pb(double P, double T, double GOR, CString* message);
  int Calc_Rsw(double P, double T, CString* message);
  // Bo and Co; with the oil FVF table Co is set to 0 first, also when the call fails.
  int Calc_Bo_Co(double P, double T, double GOR);
  int Calc_Bw(double P, double T);
  // zfactor and Bg (ft3/scf).
  int Calc_Z_Bg(double P, double T);
  // Viso (and Visd), Visw, Visg.
  int Calc_Uo(double P, double T);
  int Calc_Uw(double P, double T);
  int Calc_Ug(double P, double T);
  // Suro, Surw and Surl.
  int Calc_SurfTen(double P, double T, double oil, double water, CString* message);
  // Every property of a producing fluid of gas-oil ratio GOR; the phase amounts count only by
  // their signs, except in the gas balance. Note the temperature comes first.
  int TwoPhase_Calc(double T, double P, double GOR, double oil, double water, double gas, CString* message);

  // Differential-liberation values converted to flash conditions with the object's FlashBob,
  // FlashRsb, DiffBob and DiffRsb.
  double CalcRsFromRsb(double RsDiff) const { return CalcRsFromRsb(RsDiff, FlashBob, FlashRsb, DiffBob, DiffRsb); }
  double CalcBoFromBob(double BoDiff) const { return CalcBoFromBob(BoDiff, FlashBob, DiffBob); }
  // The correlations of the same names, hidden by the members above.
  using CPVTCorrelations::CalcBoFromBob;
  using CPVTCorrelations::CalcRsFromRsb;
  using CPVTCorrelations::Calc_Rs_Pb;
  using CPVTCorrelations::Calc_Z_Bg;

  // ---- Accessors (none for RockType and RockCFCor, which are only kept and saved).
  VORN_PVT_FIELD_ACCESSORS(double, API)
  VORN_PVT_FIELD_ACCESSORS(double, TempF)
  VORN_PVT_FIELD_ACCESSORS(double, GOR)
  VORN_PVT_FIELD_ACCESSORS(double, SGg)
  VORN_PVT_FIELD_ACCESSORS(double, SGw)
  VORN_PVT_FIELD_ACCESSORS(double, Yield)
  VORN_PVT_FIELD_ACCESSORS(double, SepTemp)
  VORN_PVT_FIELD_ACCESSORS(double, SepPres)
  VORN_PVT_FIELD_ACCESSORS(double, NaCl)
  VORN_PVT_FIELD_ACCESSORS(double, StdPressure)
  VORN_PVT_FIELD_ACCESSORS(int, RSWCalc)
  VORN_PVT_FIELD_ACCESSORS(double, InitPsi)
  VORN_PVT_FIELD_ACCESSORS(double, ResTemp)
  VORN_PVT_FIELD_ACCESSORS(double, InitWtrSat)
  VORN_PVT_FIELD_ACCESSORS(double, RockPorosity)
  VORN_PVT_FIELD_ACCESSORS(PVT_OPTION, PVTOption)
  VORN_PVT_FIELD_ACCESSORS(double, KRU_Depth)
  VORN_PVT_FIELD_ACCESSORS(N_ZONE, KRU_NZone)
  VORN_PVT_FIELD_ACCESSORS(double, PBU_Pb)
  VORN_PVT_FIELD_ACCESSORS(RS_PB_COR, RsPbCor)
  VORN_PVT_FIELD_ACCESSORS(RSW_COR, RswCor)
  VORN_PVT_FIELD_ACCESSORS(OIL_FVF_COR, OilFVFCor)
  VORN_PVT_FIELD_ACCESSORS(WTR_FVF_COR, WtrFVFCor)
  VORN_PVT_FIELD_ACCESSORS(OIL_VIS_COR, OilVisCor)
  VORN_PVT_FIELD_ACCESSORS(WTR_VIS_COR, WtrVisCor)
  VORN_PVT_FIELD_ACCESSORS(GAS_VIS_COR, GasVisCor)
  VORN_PVT_FIELD_ACCESSORS(ZFAC_COR, ZFacCor)
  VORN_PVT_FIELD_ACCESSORS(GAS_TYPE, GasType)
  VORN_PVT_FIELD_ACCESSORS(double, C1)
  VORN_PVT_FIELD_ACCESSORS(double, C2)
  VORN_PVT_FIELD_ACCESSORS(double, C3)
  VORN_PVT_FIELD_ACCESSORS(double, Cn4)
  VORN_PVT_FIELD_ACCESSORS(double, Ci4)
  VORN_PVT_FIELD_ACCESSORS(double, Cn5)
  VORN_PVT_FIELD_ACCESSORS(double, Ci5)
  VORN_PVT_FIELD_ACCESSORS(double, C6)
  VORN_PVT_FIELD_ACCESSORS(double, C7)
  VORN_PVT_FIELD_ACCESSORS(double, C8)
  VORN_PVT_FIELD_ACCESSORS(double, C9)
  VORN_PVT_FIELD_ACCESSORS(double, C10Plus)
  VORN_PVT_FIELD_ACCESSORS(double, H2S)
  VORN_PVT_FIELD_ACCESSORS(double, N2)
  VORN_PVT_FIELD_ACCESSORS(double, CO2)
  VORN_PVT_FIELD_ACCESSORS(double, Visd)
  VORN_PVT_FIELD_ACCESSORS(double, Viso)
  VORN_PVT_FIELD_ACCESSORS(double, Visw)
  VORN_PVT_FIELD_ACCESSORS(double, Visg)
  VORN_PVT_FIELD_ACCESSORS(double, Surl)
  VORN_PVT_FIELD_ACCESSORS(double, Suro)
  VORN_PVT_FIELD_ACCESSORS(double, Surw)
  VORN_PVT_FIELD_ACCESSORS(double, Tc)
  VORN_PVT_FIELD_ACCESSORS(double, Pc)
  VORN_PVT_FIELD_ACCESSORS(double, zfactor)
  VORN_PVT_FIELD_ACCESSORS(double, Bg)
  VORN_PVT_FIELD_ACCESSORS(double, Rs)
  VORN_PVT_FIELD_ACCESSORS(double, Rsw)
  VORN_PVT_FIELD_ACCESSORS(double, Sgdg)
  VORN_PVT_FIELD_ACCESSORS(double, Sgfg)
  VORN_PVT_FIELD_ACCESSORS(double, sg100)
  VORN_PVT_FIELD_ACCESSORS(double, Pb)
  VORN_PVT_FIELD_ACCESSORS(double, Pd)
  VORN_PVT_FIELD_ACCESSORS(double, Co)
  VORN_PVT_FIELD_ACCESSORS(double, Bo)
  VORN_PVT_FIELD_ACCESSORS(double, Bw)
  VORN_PVT_FIELD_ACCESSORS(double, FlashBob)
  VORN_PVT_FIELD_ACCESSORS(double, FlashRsb)
  VORN_PVT_FIELD_ACCESSORS(double, DiffBob)
  VORN_PVT_FIELD_ACCESSORS(double, DiffRsb)
  VORN_PVT_FIELD_ACCESSORS(double, Cg)
  VORN_PVT_FIELD_ACCESSORS(double, Cf)
  VORN_PVT_FIELD_ACCESSORS(double, Cw)
  // The total compressibility's field has its own name: "Ct" is also the correlation.
  void SetCt(double value) { CtTotal = value; }
  double GetCt() const { return CtTotal; }
  VORN_PVT_FIELD_ACCESSORS(double, GasFactor)
  VORN_PVT_FIELD_ACCESSORS(double, SGWS)

 protected:
  // Fields in their declaration order (shared layout).
  double API = 0.0;
  double TempF = 0.0;
  double GOR = 0.0;
  double SGg = 0.0;
  double SGw = 0.0;
  double Yield = 0.0;
  double SepTemp = 60.0;
  double SepPres = 114.7;
  double NaCl = 0.0;
  double StdPressure = 14.65;
  int RSWCalc = 0;
  double InitPsi = 0.0;
  double ResTemp = 0.0;
  double InitWtrSat = 0.0;
  double RockPorosity = 0.0;
  int RockType = 0;
  PVT_OPTION PVTOption = PVT_CORRELATIONS;
  double KRU_Depth = 5800.0;
  N_ZONE KRU_NZone = NZONE_0;
  double PBU_Pb = -1.0;
  RS_PB_COR RsPbCor = RSPB_LASATER;
  RSW_COR RswCor = RSW_GOULD;
  OIL_FVF_COR OilFVFCor = OILFVF_VASQUEZ_BEGGS;
  WTR_FVF_COR WtrFVFCor = WTRFVF_GOULD;
  OIL_VIS_COR OilVisCor = OILVIS_BEGGS_ROBINSON;
  WTR_VIS_COR WtrVisCor = WTRVIS_VAN_WINGEN;
  GAS_VIS_COR GasVisCor = GASVIS_LEE;
  ZFAC_COR ZFacCor = ZFAC_HALL_YARBOROUGH;
  GAS_TYPE GasType = GAS_GRAVITY_LINEAR;
  int RockCFCor = 0;
  double C1 = 0.0;
  double C2 = 0.0;
  double C3 = 0.0;
  double Cn4 = 0.0;
  double Ci4 = 0.0;
  double Cn5 = 0.0;
  double Ci5 = 0.0;
  double C6 = 0.0;
  double C7 = 0.0;
  double C8 = 0.0;
  double C9 = 0.0;
  double C10Plus = 0.0;
  double H2S = 0.0;
  double N2 = 0.0;
  double CO2 = 0.0;
  double Visd = -1.0;
  double Viso = -1.0;
  double Visw = -1.0;
  double Visg = -1.0;
  double Surl = -1.0;
  double Suro = -1.0;
  double Surw = -1.0;
  double Tc = -1.0;
  double Pc = -1.0;
  double zfactor = -1.0;
  double Bg = -1.0;
  double Rs = -1.0;
  double Rsw = -1.0;
  double Sgdg = -1.0;
  double Sgfg = -1.0;
  double sg100 = -1.0;
  double Pb = -1.0;
  double Pd = -1.0;
  double Co = -1.0;
  double Bo = -1.0;
  double Bw = -1.0;
  double FlashBob = -1.0;
  double FlashRsb = -1.0;
  double DiffBob = -1.0;
  double DiffRsb = -1.0;
  double Cg = -1.0;
  double Cf = -1.0;
  double Cw = -1.0;
  double CtTotal = -1.0;
  double GasFactor = -1.0;
  double SGWS = -1.0;
  CTwoDimArray* tables[kCalcDataCount] = {};

 private:
  // Calls visit(key, member pointer) for every saved field, in the order of the file: the one
  // list behind writing, reading, copying and comparing.
  template <class Visit>
  static void ForEachSavedField(Visit&& visit);
  // Takes the fields and the tables of a fully read object.
  void TakeOver(CPVTObj& loaded);
  void DeleteTables();
  // The slot's table at (T, P); false when the slot is empty, the table has no rows or the
  // lookup fails.
  bool LookUp(CALC_DATA slot, double T, double P, double& value) const;
  // The row header (pressure) at which the slot's table, at T, reaches `wanted`.
  bool LookUpPressure(CALC_DATA slot, double T, double wanted, double& pressure) const;
};

#undef VORN_PVT_FIELD_ACCESSORS
#undef VORN_PVT_TABLE_SLOT
