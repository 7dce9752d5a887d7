#pragma once
// The fluid description of the golden file: every saved field a value of its own (the key's
// place in the file plus a quarter, or a choice that is not the default), a table in slot 3 and
// one in slot 7.
#include <cfloat>

#include "fluidprops/pvt_obj.h"
#include "table_builder.h"

namespace vorn::fluidprops::testing {

// Reaches the two fields that have no accessors.
class CPVTObjForTests : public CPVTObj {
 public:
  CPVTObjForTests() = default;
  explicit CPVTObjForTests(const CPVTObj& other) : CPVTObj(other) {}
  void SetRockType(int value) { RockType = value; }
  int GetRockType() const { return RockType; }
  void SetRockCFCor(int value) { RockCFCor = value; }
  int GetRockCFCor() const { return RockCFCor; }
};

inline CPVTObjForTests GoldenObject() {
  CPVTObjForTests pvt;
  pvt.SetAPI(1.25);
  pvt.SetTempF(2.25);
  pvt.SetGOR(3.25);
  pvt.SetSGg(4.25);
  pvt.SetSGw(5.25);
  pvt.SetYield(6.25);
  pvt.SetSepTemp(7.25);
  pvt.SetSepPres(8.25);
  pvt.SetRSWCalc(1);
  pvt.SetPVTOption(PVT_KRU_VELMOR);
  pvt.SetKRU_Depth(11.25);
  pvt.SetKRU_NZone(NZONE_1);
  pvt.SetPBU_Pb(13.25);
  pvt.SetOilVisCor(OILVIS_TABLE);
  pvt.SetWtrVisCor(WTRVIS_HP);
  pvt.SetGasVisCor(GASVIS_TABLE);
  pvt.SetZFacCor(ZFAC_DRANCHUK_ABOU_KASSEM);
  pvt.SetRsPbCor(RSPB_FLASH_DIFF_TABLE);
  pvt.SetRswCor(RSW_MCCAIN);
  pvt.SetOilFVFCor(OILFVF_TABLE);
  pvt.SetWtrFVFCor(WTRFVF_DODSON_STANDING);
  pvt.SetResTemp(23.25);
  pvt.SetH2S(24.25);
  pvt.SetN2(25.25);
  pvt.SetCO2(26.25);
  pvt.SetInitPsi(27.25);
  pvt.SetGasType(GAS_STORED_TCPC);
  pvt.SetC1(29.25);
  pvt.SetC2(30.25);
  pvt.SetC3(31.25);
  pvt.SetC6(32.25);
  pvt.SetC7(33.25);
  pvt.SetCi4(34.25);
  pvt.SetCi5(35.25);
  pvt.SetCn4(36.25);
  pvt.SetCn5(37.25);
  pvt.SetC8(38.25);
  pvt.SetC9(39.25);
  pvt.SetC10Plus(40.25);
  pvt.SetNaCl(41.25);
  pvt.SetStdPressure(42.25);
  pvt.SetRockPorosity(44.25);
  pvt.SetVisd(45.25);
  pvt.SetViso(46.25);
  pvt.SetVisw(47.25);
  pvt.SetVisg(48.25);
  pvt.SetSurl(49.25);
  pvt.SetSuro(50.25);
  pvt.SetSurw(51.25);
  pvt.SetTc(52.25);
  pvt.SetPc(53.25);
  pvt.Setzfactor(54.25);
  pvt.SetBg(55.25);
  pvt.SetRs(56.25);
  pvt.SetRsw(57.25);
  pvt.SetSgdg(58.25);
  pvt.SetSgfg(59.25);
  pvt.Setsg100(60.25);
  pvt.SetPb(61.25);
  pvt.SetPd(62.25);
  pvt.SetFlashBob(63.25);
  pvt.SetFlashRsb(64.25);
  pvt.SetDiffBob(65.25);
  pvt.SetDiffRsb(66.25);
  pvt.SetCo(67.25);
  pvt.SetBo(68.25);
  pvt.SetBw(69.25);
  pvt.SetCg(70.25);
  pvt.SetCf(71.25);
  pvt.SetCw(72.25);
  pvt.SetCt(73.25);
  pvt.SetGasFactor(74.25);
  pvt.SetSGWS(75.25);
  pvt.SetRockCFCor(3);
  pvt.SetRockType(2);
  pvt.SetInitWtrSat(0.3);  // not saved

  CTwoDimArray* bo = pvt.CreateOilFormVolData();
  bo->Init(3, 1);
  const double pressures[] = {1000, 2000, 3000};
  const double bos[] = {1.2, DBL_MIN, 1.1};
  for (int r = 0; r < 3; ++r) {
    bo->SetRowHdrValue(r, pressures[r]);
    bo->SetValue(r, 0, bos[r], false);
  }
  bo->SetColHdrValue(0, 200);
  bo->SetRowHdrTxt("Pressure");
  bo->SetColHdrTxt("Temperature");
  bo->SetDataTxt("Bo");

  CTwoDimArray* z = pvt.CreateZFactorData();
  *z = MakeTable({{4000, 3000}, {150, 250}, {DBL_MAX, -DBL_MAX, 0.875, 1.25e-5}});
  z->SetArrayName("GOR Flash & Differential Data");
  z->SetDataTxt("Z");
  z->SetRowHdrAscending(false);
  z->SetNumericRowHdrIncrements(1000);
  z->SetInterpolRowEnd(false);
  return pvt;
}

}  // namespace vorn::fluidprops::testing
