// The fluid description: defaults, copies, comparison and the ten user-table slots.
#include <gtest/gtest.h>

#include <memory>

#include "fluidprops/pvt_obj.h"
#include "table_builder.h"

namespace vorn::fluidprops::testing {
namespace {

TEST(PVTObjDefaults, AreThoseOfANewFluid) {
  const CPVTObj pvt;
  EXPECT_EQ(pvt.GetAPI(), 0.0);
  EXPECT_EQ(pvt.GetSepTemp(), 60.0);
  EXPECT_EQ(pvt.GetSepPres(), 114.7);
  EXPECT_EQ(pvt.GetStdPressure(), 14.65);
  EXPECT_EQ(pvt.GetKRU_Depth(), 5800.0);
  EXPECT_EQ(pvt.GetPBU_Pb(), -1.0);
  EXPECT_EQ(pvt.GetInitWtrSat(), 0.0);
  EXPECT_EQ(pvt.GetZFacCor(), ZFAC_HALL_YARBOROUGH);
  EXPECT_EQ(pvt.GetPVTOption(), PVT_CORRELATIONS);
  EXPECT_EQ(pvt.GetKRU_NZone(), NZONE_0);
  EXPECT_EQ(pvt.Getzfactor(), -1.0);
  EXPECT_EQ(pvt.GetCt(), -1.0);
  EXPECT_EQ(pvt.GetSGWS(), -1.0);
  for (int i = 0; i < kCalcDataCount; ++i) EXPECT_EQ(pvt.GetCalcData(i), nullptr);
}

TEST(PVTObjClass, IsCreatableByNameAndSerialisable) {
  std::unique_ptr<CObject> created(CRuntimeClass::CreateObject("CPVTObj"));
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CObjectEx)));
  EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CPVTObj)));
}

TEST(PVTObjSlots, CreateNamesEachSlotFromTheShiftedList) {
  CPVTObj pvt;
  CTwoDimArray* created[] = {pvt.CreateOilViscData(),   pvt.CreateGasViscData(),      pvt.CreateWtrViscData(),
                             pvt.CreateOilFormVolData(), pvt.CreateWtrFormVolData(),   pvt.CreateGORData(),
                             pvt.CreateGWRData(),        pvt.CreateZFactorData(),      pvt.CreateOilFlashDiffData(),
                             pvt.CreateGORFlashDiffData()};
  const char* names[] = {"Oil Viscosity Data", "Gas Viscosity Data", "Water Viscosity Data", "Oil FVF Data",
                         "Oil Flash & Differential Data", "Water FVF Data", "GOR Data",
                         "GOR Flash & Differential Data", "GWR Data", "Z Factor Data"};
  for (int i = 0; i < kCalcDataCount; ++i) {
    ASSERT_NE(created[i], nullptr);
    EXPECT_EQ(pvt.GetCalcData(i), created[i]) << i;
    EXPECT_EQ(created[i]->GetArrayName(), names[i]) << i;
    EXPECT_EQ(created[i]->GetRowCount(), 0);
  }
  EXPECT_EQ(pvt.GetZFactorData(), pvt.GetCalcData(CALC_ZFACTOR));
}

TEST(PVTObjSlots, IndexOutsideTheSlotsDoesNothing) {
  CPVTObj pvt;
  CTwoDimArray table(2, 1);
  EXPECT_EQ(pvt.CreateCalcData(10), nullptr);
  EXPECT_EQ(pvt.GetCalcData(-1), nullptr);
  EXPECT_EQ(pvt.SetCalcData(10, table), nullptr);
  EXPECT_EQ(pvt.SetCalcDataPtr(-1, &table), nullptr);
  pvt.DeleteCalcData(10);
  EXPECT_EQ(pvt.Compare(CPVTObj()), 1);
}

TEST(PVTObjSlots, SetCopiesSetPtrOwnsDeleteEmpties) {
  CPVTObj pvt;
  const CTwoDimArray table = MakeTable(RisingTable());
  CTwoDimArray* copy = pvt.SetWtrFormVolData(table);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &table);
  EXPECT_EQ(copy->Compare(table), 1);
  EXPECT_EQ(pvt.GetCalcData(CALC_WTR_FORM_VOL), copy);

  auto* owned = new CTwoDimArray(table);
  EXPECT_EQ(pvt.SetGORDataPtr(owned), owned);
  EXPECT_EQ(pvt.GetCalcData(CALC_GOR), owned);

  pvt.DeleteWtrFormVolData();
  EXPECT_EQ(pvt.GetWtrFormVolData(), nullptr);
  EXPECT_EQ(pvt.GetGORData(), owned);  // freed by the object's destructor
}

TEST(PVTObjCopy, IsEqualAndIndependent) {
  CPVTObj pvt;
  pvt.SetAPI(35.0);
  pvt.SetZFacCor(ZFAC_TABLE);
  pvt.SetInitWtrSat(0.2);
  pvt.SetOilFormVolData(MakeTable(RisingTable()));
  pvt.SetZFactorData(MakeTable(RisingTable()));
  pvt.CreateGWRData();

  CPVTObj copy(pvt);
  EXPECT_EQ(copy.Compare(pvt), 1);
  EXPECT_TRUE(copy == pvt);
  EXPECT_NE(copy.GetOilFormVolData(), pvt.GetOilFormVolData());
  // The initial water saturation is neither copied nor compared.
  EXPECT_EQ(copy.GetInitWtrSat(), 0.0);

  copy.DeleteZFactorData();
  ASSERT_NE(pvt.GetZFactorData(), nullptr);
  EXPECT_EQ(pvt.GetZFactorData()->GetValue(5), 12);
  EXPECT_TRUE(copy != pvt);

  CPVTObj assigned;
  assigned.CreateOilViscData();
  assigned = pvt;
  EXPECT_EQ(assigned.GetOilViscData(), nullptr);
  EXPECT_EQ(assigned.Compare(pvt), 1);

  const CTwoDimArray* before = pvt.GetOilFormVolData();
  pvt = pvt;
  EXPECT_EQ(pvt.GetOilFormVolData(), before);
  EXPECT_EQ(pvt.GetAPI(), 35.0);
}

TEST(PVTObjCompare, TablesCountSlotBySlot) {
  CPVTObj a;
  CPVTObj b;
  EXPECT_TRUE(a == b);
  a.SetOilFormVolData(MakeTable(RisingTable()));
  EXPECT_TRUE(a != b);
  b.SetOilFormVolData(MakeTable(RisingTable()));
  EXPECT_TRUE(a == b);
  b.GetOilFormVolData()->SetValue(0, 0, 1.5, false);
  EXPECT_TRUE(a != b);
  b.DeleteOilFormVolData();
  b.SetWtrFormVolData(MakeTable(RisingTable()));
  EXPECT_TRUE(a != b);
}

TEST(PVTObjCompare, InputsAndChoicesCount) {
  const CPVTObj fresh;
  CPVTObj changed;
  changed.SetC10Plus(1.5);
  EXPECT_TRUE(changed != fresh);
  changed = fresh;
  changed.SetCt(1e-5);
  EXPECT_TRUE(changed != fresh);
  changed = fresh;
  changed.SetGasType(GAS_COMPOSITION);
  EXPECT_TRUE(changed != fresh);
  changed = fresh;
  changed.SetInitWtrSat(0.25);
  EXPECT_TRUE(changed == fresh);
}

}  // namespace
}  // namespace vorn::fluidprops::testing
