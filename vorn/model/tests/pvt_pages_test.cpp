// The PVT sheet's rules without windows: the combo mappings both ways, which pages a set of
// choices shows, the saturation statics, the tables' stores with their bubble-point rule typed
// either way, the gas table's Bg and Z from each other, the contaminant rule and the
// pseudo-critical stores, the oil correlation stores, and that only a whole commit reaches
// the case.
#include <gtest/gtest.h>

#include <cfloat>

#include "model/case/vorn_case.h"
#include "model/dataentry/gas_critical_model.h"
#include "model/dataentry/oil_correlation_model.h"
#include "model/dataentry/pvt_options_model.h"
#include "model/dataentry/pvt_table_model.h"
#include "model/pvt/pvt_data.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

using P = EPVTPage;

TEST(PVTOptionsMappingTest, EachComboIndexStoresItsChoiceAndShowsItAgain) {
  // Bo & Rs: index = OilFVFCor + 2, RsPbCor derived.
  const int oil[][3] = {{0, -2, -2}, {1, -1, -1}, {2, 0, 2}, {3, 1, 1}, {4, 2, 3}, {5, 3, 4}};
  for (const auto& [index, fvf, rsPb] : oil) {
    EXPECT_EQ(OilFVFCorOfIndex(index), fvf);
    EXPECT_EQ(OilChoiceIndex(fvf), index);
    EXPECT_EQ(RsPbCorOf(fvf), rsPb);
  }
  EXPECT_EQ(RsPbCorOf(7), 0);
  // Bg & Z and Bw: the table or the correlation; any non-table value shows the correlation.
  EXPECT_EQ(ZFacCorOfIndex(0), -1);
  EXPECT_EQ(ZFacCorOfIndex(1), 4);
  for (const int z : {0, 2, 4}) EXPECT_EQ(ZFacChoiceIndex(z), 1);
  EXPECT_EQ(ZFacChoiceIndex(-1), 0);
  EXPECT_EQ(WtrFVFCorOfIndex(0), -1);
  EXPECT_EQ(WtrFVFCorOfIndex(1), 1);
  EXPECT_EQ(WtrFVFChoiceIndex(-1), 0);
  EXPECT_EQ(WtrFVFChoiceIndex(0), 1);
  // Tpc & Ppc: gravity types are kept, the others reset to 0.
  const int shown[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 0}};
  for (const auto& [gasType, index] : shown) EXPECT_EQ(GasTypeIndex(gasType), index) << gasType;
  const int stored[][3] = {{0, 3, 5}, {2, 1, 4}, {1, 2, 2}, {1, 4, 0}, {1, 5, 0}, {1, -1, 0}, {1, 3, 3}};
  for (const auto& [index, current, gasType] : stored) {
    EXPECT_EQ(GasTypeOfIndex(index, current), gasType) << index << " " << current;
  }
}

TEST(PVTOptionsPageSetTest, TheChoicesDecideThePagesAfterOptions) {
  struct Row {
    int type, oil, bgZ, tpc, bw;
    std::vector<CPVTPageChoice> pages;
  };
  const Row golden[] = {
      {CVornDoc::kDryGas, 2, 0, 1, 0, {{P::kGasTable}, {P::kWaterTable}}},
      {CVornDoc::kDryGas, 2, 1, 0, 1, {{P::kGasSpecify}, {P::kWaterCorrelation}}},
      {CVornDoc::kWetGas, 0, 1, 1, 0, {{P::kGasGravity}, {P::kWaterTable}}},
      {CVornDoc::kWetGas, 1, 1, 2, 1, {{P::kGasComposition}, {P::kWaterCorrelation}}},
      {CVornDoc::kRetrogradeGas, 3, 1, 2, 0, {{P::kGasTable}, {P::kWaterTable}}},
      {CVornDoc::kBlackOil, 0, 0, 1, 0, {{P::kGasTable}, {P::kOilFlashDiff}, {P::kWaterTable}}},
      {CVornDoc::kBlackOil, 1, 1, 1, 1, {{P::kGasGravity}, {P::kOilTable}, {P::kWaterCorrelation}}},
      {CVornDoc::kBlackOil, 2, 1, 0, 0, {{P::kGasSpecify}, {P::kOilCorrelation, true}, {P::kWaterTable}}},
      {CVornDoc::kBlackOil, 3, 1, 2, 1, {{P::kGasComposition}, {P::kOilCorrelation, false}, {P::kWaterCorrelation}}},
      // Glaso and Kartoatmodjo have no page of their own.
      {CVornDoc::kBlackOil, 4, 0, 0, 0, {{P::kGasTable}, {P::kWaterTable}}},
  };
  for (const Row& row : golden) {
    EXPECT_EQ(PVTPageSet(row.type, row.oil, row.bgZ, row.tpc, row.bw), row.pages)
        << row.type << " " << row.oil << " " << row.bgZ << " " << row.tpc << " " << row.bw;
  }
}

class PVTPagesTest : public ProjectTest {
 protected:
  CVornCase& OpenOil() {
    EXPECT_TRUE(doc_.OnOpenDocument(ExampleFile(kGasCapOilExampleFile).c_str()));
    return *doc_.GetCase(0);
  }
};

TEST_F(PVTPagesTest, TheSaturationStaticsSayWhereTheFluidStands) {
  struct Row {
    int type;
    bool table;
    double pi, saturation, solution, producing;
    const char* state;
    const char* remark;
  };
  const Row rows[] = {
      {CVornDoc::kBlackOil, false, 3000, 2500, 0.5, 0.5, "Reservoir oil is initially undersaturated",
       "Initial solution GOR = 0.5000 Mscf/STB (producing GOR is equal to solution)"},
      {CVornDoc::kBlackOil, false, 3000, 3000, 0.6, 0.75, "Reservoir oil is initially saturated",
       "Initial solution GOR = 0.6000 Mscf/STB (producing GOR is greater than solution)"},
      {CVornDoc::kBlackOil, true, 3000, 3500, 0.6, 0.75,
       "Initial bubble point can't be greater than initial reservoir pressure!", ""},
      {CVornDoc::kBlackOil, false, 3000, -1, 0.6, 0.0, "", ""},
      {CVornDoc::kRetrogradeGas, false, 3000, 2800, 0, 0, "Reservoir gas is initially undersaturated", ""},
      {CVornDoc::kRetrogradeGas, false, 3000, 3000, 0, 0, "Reservoir gas is initially saturated", ""},
      {CVornDoc::kRetrogradeGas, false, 3000, 3200, 0, 0, "", ""},
      {CVornDoc::kWetGas, false, 3000, 2800, 0, 0, "", ""},
  };
  for (const Row& row : rows) {
    const CSaturationTexts texts = SaturationTexts(row.type, row.table, row.pi, row.saturation, row.solution, row.producing);
    EXPECT_EQ(texts.state, row.state) << row.type << " " << row.saturation;
    EXPECT_EQ(texts.remark, row.remark) << row.type << " " << row.saturation;
    EXPECT_FALSE(texts.unchanged);
  }
  EXPECT_TRUE(SaturationTexts(CVornDoc::kDryGas, false, 3000, 2800, 0, 0).unchanged);
}

TEST_F(PVTPagesTest, StoringOptionsChecksTheBubblePointFirstAndNeverStoresNoSelection) {
  CVornCase& c = OpenOil();
  CPVTData work(c.GetPVTData());
  CPVTOptionsEntry entry{OilChoiceIndex(-1), 1, 1, 1, -1, 0, vorn::kNoValue, vorn::kNoValue, -1, 190.0, 14.7, 12.0};
  const CPVTData before(work);
  EXPECT_EQ(StoreOptions(work, CVornDoc::kBlackOil, entry, 3200.0, true).message,
            "Bubble Point pressure must be entered before proceeding.");
  entry.bubblePoint = 3300.0;
  const CPageCommit above = StoreOptions(work, CVornDoc::kBlackOil, entry, 3200.0, false);
  EXPECT_EQ(above.message, "Initial bubble point can't be greater than initial reservoir pressure!");
  EXPECT_EQ(above.focusId, kBubblePointEdit);
  EXPECT_EQ(work.GetTempF(), before.GetTempF());

  // A table choice with the GOR item still stored stores the bubble-point item.
  work.SetSpecOilCond(1);
  EXPECT_EQ(InitialConditionsSelection(1, 1), 0);
  EXPECT_EQ(InitialConditionsSelection(1, 2), 1);
  entry.bubblePoint = 3200.0;
  ASSERT_TRUE(StoreOptions(work, CVornDoc::kBlackOil, entry, 3200.0, true).committed);
  EXPECT_EQ(work.GetSpecOilCond(), 0);
  EXPECT_EQ(work.GetTempF(), 190.0);
  EXPECT_EQ(work.GetZFacCor(), ZFAC_DRANCHUK_ABOU_KASSEM);
  EXPECT_EQ(work.GetRsPbCor(), RSPB_TABLE);
  EXPECT_DOUBLE_EQ(work.GetSpecifiedCo(), 12e-6);
  // The GOR follows the table's Rs at Pb.
  EXPECT_DOUBLE_EQ(work.GetGOR(), 0.7315);
  // The case is untouched until the commit.
  EXPECT_EQ(c.GetPVTData().GetTempF(), 180.0);
  CommitPVTData(c, work);
  EXPECT_EQ(c.GetPVTData().GetTempF(), 190.0);
  EXPECT_EQ(c.GetPVTData().GetCase(), &c);
}

TEST_F(PVTPagesTest, AGivenGORAboveWhatTheOilHoldsAtPiPutsTheBubblePointAtPi) {
  CPVTData& pvt = OpenOil().GetPVTData();
  pvt.SetAPI(35.0);
  const int standing = OILFVF_STANDING;
  const double rsAtPi = SolutionGORAt(pvt, standing, 3200.0);
  ASSERT_TRUE(vorn::HasValue(rsAtPi));
  EXPECT_EQ(BubblePointForGOR(pvt, standing, rsAtPi * 1.5, 3200.0), 3200.0);
  const double pb = BubblePointForGOR(pvt, standing, rsAtPi / 2.0, 3200.0);
  EXPECT_LT(pb, 3200.0);
  EXPECT_EQ(pb, std::round(pb));
}

// An oil table through Pb = 3000, typed falling and rising.
std::vector<CPVTTableRow> OilRows(bool ascending, double boAbove, double rsAbove) {
  std::vector<CPVTTableRow> rows = {{3500, boAbove, rsAbove}, {3000, 1.30, 0.60}, {2000, 1.20, 0.40}, {1000, 1.10, 0.20}};
  if (ascending) std::reverse(rows.begin(), rows.end());
  return rows;
}

TEST_F(PVTPagesTest, TheOilTableReachesPbTheSameWayWhicheverWayItIsTyped) {
  struct Row {
    double boAbove, rsAbove, pb;
    int calcBo;
    const char* message;  // empty: accepted
  };
  const Row rows[] = {
      {1.29, 0.60, 3000, 0, ""},
      {1.30, 0.60, 3000, 0, ""},
      {1.31, 0.60, 3000, 0, "Bo value at Pb[row %d] must be greater than previous value"},
      {1.29, 0.61, 3000, 0, "Rs value at Pb[row %d] must be equal to previous value"},
      {1.29, 0.60, 3000.6, 0, "Pb of 3001 needs to be entered in the Oil Table."},
      {1.29, 0.60, 3000.6, 1, ""},
  };
  for (const Row& row : rows) {
    for (const bool ascending : {false, true}) {
      CPVTData& work = OpenOil().GetPVTData();
      work.SetPb(row.pb);
      work.SetCalcBo(row.calcBo);
      const std::vector<CPVTTableRow> typed = OilRows(ascending, row.boAbove, row.rsAbove);
      const CPageCommit result = StorePVTTable(work, EPVTGrid::kOil, typed);
      CString expected;
      expected.Format(row.message, ascending ? 3 : 2);
      EXPECT_EQ(result.message, expected) << row.boAbove << " " << ascending;
      EXPECT_EQ(result.committed, expected.IsEmpty());
      // Written either way, in the order typed.
      const CTwoDimArray* bo = work.GetBoCalcTable();
      ASSERT_EQ(bo->GetRowCount(), 4);
      EXPECT_EQ(bo->GetRowHdrAscending(), ascending);
      EXPECT_EQ(bo->GetRowHdrValue(0), typed[0].pressure);
      EXPECT_EQ(work.GetRsCalcTable()->GetValue(3, 0), typed[3].second);
      EXPECT_EQ(PVTTableRows(work, EPVTGrid::kOil), typed);
    }
  }
  // An empty oil table stores nothing.
  CPVTData& work = OpenOil().GetPVTData();
  EXPECT_TRUE(StorePVTTable(work, EPVTGrid::kOil, {}).committed);
  EXPECT_EQ(work.GetBoCalcTable()->GetRowCount(), 9);
}

TEST_F(PVTPagesTest, TheColumnsSortsFollowThePressureOrder) {
  EXPECT_EQ(PressureOrder({{3000, 0, 0}, {2000, 0, 0}}), kSortDescendingNoDuplicates);
  EXPECT_EQ(PressureOrder({{2000, 0, 0}, {3000, 0, 0}}), kSortAscendingNoDuplicates);
  EXPECT_EQ(PressureOrder({{2000, 0, 0}, {2000, 0, 0}}), kSortNoDuplicates);
  using S = std::vector<EColumnSort>;
  EXPECT_EQ(PVTGridSorts(EPVTGrid::kGas, kSortDescendingNoDuplicates, 0),
            (S{kSortDescendingNoDuplicates, kSortAscendingNoDuplicates, kSortNone}));
  EXPECT_EQ(PVTGridSorts(EPVTGrid::kGas, kSortAscendingNoDuplicates, 0),
            (S{kSortAscendingNoDuplicates, kSortDescendingNoDuplicates, kSortNone}));
  EXPECT_EQ(PVTGridSorts(EPVTGrid::kOil, kSortAscendingNoDuplicates, 0), (S{kSortAscendingNoDuplicates, kSortNone, kSortNone}));
  EXPECT_EQ(PVTGridSorts(EPVTGrid::kOil, kSortDescendingNoDuplicates, 1),
            (S{kSortDescendingNoDuplicates, kSortDescendingNoDuplicates, kSortDescendingNoDuplicates}));
  EXPECT_EQ(PVTGridSorts(EPVTGrid::kFlashDiff, kSortAscendingNoDuplicates, 1),
            (S{kSortAscendingNoDuplicates, kSortAscendingNoDuplicates, kSortAscendingNoDuplicates}));
  EXPECT_EQ(PVTGridSorts(EPVTGrid::kWater, kSortNoDuplicates, 1), (S{kSortNoDuplicates, kSortNone}));
  const auto retrograde = PVTGridColumns(EPVTGrid::kGas, true);
  EXPECT_STREQ(retrograde[1].title, "2-Phase Bg\n(RB/Mscf)");
  EXPECT_STREQ(retrograde[2].title, "2-Phase Z");
  EXPECT_EQ(PVTGridColumns(EPVTGrid::kOil, false)[0].maximum, 30000.0);
  EXPECT_EQ(PVTGridColumns(EPVTGrid::kWater, false)[1].minimum, 0.8);
}

TEST_F(PVTPagesTest, TheGasTableGivesBgFromZAndZFromBgByTheBgFormula) {
  CPVTData& work = OpenOil().GetPVTData();
  work.SetTempF(200.0);
  work.SetStdPressure(14.65);
  const double bg = 14.65 * 0.85 * (200.0 + 459.67) * 1000.0 / ((60.0 + 459.67) * 3000.0 * 5.614583333333);
  EXPECT_NEAR(BgForZ(work, 3000.0, 0.85), bg, 1e-12);
  EXPECT_NEAR(ZForBg(work, 3000.0, bg), 0.85, 1e-12);
  EXPECT_FALSE(vorn::HasValue(ZForBg(work, 0.0, bg)));
  // Stored is the entered column; shown are both.
  work.SetCalculateZ(0);
  ASSERT_TRUE(StorePVTTable(work, EPVTGrid::kGas, {{3000.0, bg, 0.85}, {2000.0, 1.2, 0.9}}).committed);
  EXPECT_EQ(work.GetGasCalcTable()->GetValue(0, 0), 0.85);
  const auto shown = PVTTableRows(work, EPVTGrid::kGas);
  EXPECT_NEAR(shown[0].first, bg, 1e-12);
  work.SetCalculateZ(1);
  ASSERT_TRUE(StorePVTTable(work, EPVTGrid::kGas, {{3000.0, bg, 0.85}}).committed);
  EXPECT_EQ(work.GetGasCalcTable()->GetValue(0, 0), bg);
  EXPECT_NEAR(PVTTableRows(work, EPVTGrid::kGas)[0].second, 0.85, 1e-12);
  // An empty gas table leaves no rows.
  ASSERT_TRUE(StorePVTTable(work, EPVTGrid::kGas, {}).committed);
  EXPECT_EQ(work.GetGasCalcTable()->GetRowCount(), 0);
}

TEST_F(PVTPagesTest, TheFlashTableSetsTheDifferentialValuesAtPb) {
  CPVTData& work = OpenOil().GetPVTData();
  work.SetPb(3000.0);
  EXPECT_EQ(StoreFlashValues(work, vorn::kNoValue, 0.6).focusId, kBofEdit);
  EXPECT_TRUE(StoreFlashValues(work, vorn::kNoValue, 0.6).message.IsEmpty());
  const CPageCommit noRsf = StoreFlashValues(work, 1.3, vorn::kNoValue);
  EXPECT_EQ(noRsf.message, "Rsf at Pb must be entered before proceeding.");
  EXPECT_EQ(work.GetFlashBob(), 1.3);
  ASSERT_TRUE(StorePVTTable(work, EPVTGrid::kFlashDiff, OilRows(true, 1.29, 0.6)).committed);
  EXPECT_EQ(work.GetDiffBob(), 1.30);
  EXPECT_EQ(work.GetDiffRsb(), 0.60);
  EXPECT_EQ(StorePVTTable(work, EPVTGrid::kFlashDiff, OilRows(false, 1.31, 0.6)).message,
            "Bof value at Pb[row 2] must be greater than previous value");
}

TEST_F(PVTPagesTest, ContaminantsOf82PercentAreRefusedAndACorrelationRefusalSaysWhy) {
  CPVTData& work = OpenOil().GetPVTData();
  const CPVTData before(work);
  EXPECT_EQ(StoreGasGravity(work, {0, 0.7, 40.0, 30.0, 12.0}).message, kContaminantsMessage);
  EXPECT_EQ(StoreComposition(work, {40.0, 30.0, 12.0}).message, kContaminantsMessage);
  EXPECT_EQ(work.GetTc(), before.GetTc());
  // 81.99 % passes the rule, but Sutton's correlation takes at most 54.46 % H2S.
  const CPageCommit h2s = StoreGasGravity(work, {1, 0.7, 10.0, 60.0, 11.99});
  EXPECT_EQ(h2s.message, "Tpc and Ppc cannot be calculated: H2S may not exceed 54.46% for this correlation.");
  const CPageCommit gravity = StoreGasGravity(work, {0, 1.5, 1.0, 1.0, 1.0});
  EXPECT_EQ(gravity.message, "Tpc and Ppc cannot be calculated: the gas gravity must be between 0.55 and 1.2.");
  EXPECT_EQ(work.GetTc(), before.GetTc());
  EXPECT_EQ(work.GetSGg(), before.GetSGg());
  EXPECT_LT(kContaminantLimits.h2s, kContaminantLimits.co2);

  ASSERT_TRUE(StoreGasGravity(work, {1, 0.7, 40.0, 30.0, 11.99}).committed);
  const CTpcPpc expected = GravityTpcPpc(work.GetTempF(), {1, 0.7, 40.0, 30.0, 11.99});
  EXPECT_EQ(work.GetTc(), expected.tpc);
  EXPECT_EQ(work.GetGasType(), GAS_GRAVITY_SUTTON);
  EXPECT_DOUBLE_EQ(work.GetN2(), 0.4);
  EXPECT_EQ(GasGravityOf(work).h2s, 30.0);

  CGasComposition gas{1.0, 2.0, 3.0, 80.0, 5.0, 3.0, 1.0, 1.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  EXPECT_DOUBLE_EQ(CompositionTotal(gas), 99.5);
  ASSERT_TRUE(StoreComposition(work, gas).committed);
  EXPECT_DOUBLE_EQ(work.GetC1(), 0.8);
  EXPECT_DOUBLE_EQ(work.GetH2S(), 0.02);
  EXPECT_EQ(work.GetTc(), CompositionTpcPpc(gas).tpc);
  EXPECT_GT(work.GetTc(), 300.0);
  EXPECT_EQ(CompositionOf(work)[3], 80.0);
}

TEST_F(PVTPagesTest, TheStandingChoiceLeavesTheSeparatorAsItWas) {
  CPVTData& work = OpenOil().GetPVTData();
  work.SetSepPres(200.0);
  StoreOilCorrelation(work, {30.0, 0.8, 0.0, 70.0}, false);
  EXPECT_EQ(work.GetSepPres(), 200.0);
  EXPECT_EQ(work.GetAPI(), 30.0);
  StoreOilCorrelation(work, {30.0, 0.8, 0.0, 70.0}, true);
  EXPECT_EQ(work.GetSepPres(), 14.7);
  EXPECT_EQ(work.GetSepTemp(), 70.0);
  EXPECT_EQ(OilCorrelationOf(work).separatorPsig, 0.0);
  // A blank gravity keeps the one the fluid had.
  StoreOilCorrelation(work, {vorn::kNoValue, 0.7, 0.0, 70.0}, true);
  EXPECT_EQ(work.GetAPI(), 30.0);
  EXPECT_EQ(work.GetSGg(), 0.7);
}

}  // namespace
}  // namespace vorn::model::testing
