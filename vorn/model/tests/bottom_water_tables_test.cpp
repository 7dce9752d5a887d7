// The bottom-water influx tables: their grids, the published first rows, the physics they must
// keep, and the lookup that blends them by rD.
#include "model/aquifer/bottom_water_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/aquifer/influx_functions.h"
#include "stehfest_inversion.h"

namespace vorn::model {
namespace {

struct TableGrid {
  BottomWaterTable which;
  double rD;  // 0: without end
  int rows;   // the published grid's, then the rows a bounded table needs to be drained
  double first;
  double last;
  int publishedRows;     // the published grid's rows
  double publishedLast;  // and its last tD
  double publishedFirstRow[7];  // the published tabulation's row at the first tD
};

// rD 10's published grid ends at tD 350, 2 to 5 % short of drained: its table goes on to 824.
constexpr TableGrid kGrids[] = {
    {kBottomWaterInfinite, 0.0, 524, 0.1, 2e12, 524, 2e12, {0.700, 0.677, 0.508, 0.349, 0.251, 0.195, 0.176}},
    {kBottomWaterRD4, 4.0, 35, 2.0, 120.0, 35, 120.0, {2.398, 2.389, 2.284, 2.031, 1.824, 1.620, 1.507}},
    {kBottomWaterRD6, 6.0, 43, 6.0, 500.0, 43, 500.0, {4.780, 4.762, 4.597, 4.285, 3.953, 3.611, 3.414}},
    {kBottomWaterRD8, 8.0, 44, 9.0, 800.0, 44, 800.0, {6.301, 6.278, 6.088, 5.756, 5.350, 4.924, 4.675}},
    {kBottomWaterRD10, 10.0, 56, 22.0, 824.0, 43, 350.0, {12.07, 12.04, 11.74, 11.21, 10.56, 9.865, 9.449}},
};
constexpr double kZD[7] = {0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 1.0};

class BottomWaterTablesTest : public ::testing::Test {
 protected:
  double Cell(BottomWaterTable which, double tD, double zD) const {
    return tables_.Table(which).Interpolate(zD, tD, nullptr);
  }
  CBottomWaterTables tables_;
};

TEST_F(BottomWaterTablesTest, EachTableHasItsGridOfTimesAndTheSevenThicknesses) {
  for (const TableGrid& g : kGrids) {
    const CTwoDimArray& t = tables_.Table(g.which);
    ASSERT_EQ(t.GetRowCount(), g.rows) << "rD " << g.rD;
    ASSERT_EQ(t.GetColCount(), 7);
    EXPECT_EQ(t.GetRowHdrValue(0), g.first);
    EXPECT_EQ(t.GetRowHdrValue(g.rows - 1), g.last);
    // The rows beyond the published grid keep its spacing in ln tD.
    EXPECT_EQ(t.GetRowHdrValue(g.publishedRows - 1), g.publishedLast);
    for (int i = g.publishedRows; i < g.rows; ++i) {
      EXPECT_NEAR(std::log(t.GetRowHdrValue(i) / t.GetRowHdrValue(i - 1)), std::log(g.publishedLast / g.first) / (g.publishedRows - 1),
                  0.01)
          << "rD " << g.rD << " row " << i;
    }
    EXPECT_TRUE(t.ValidateHeaders());
    for (int j = 0; j < 7; ++j) EXPECT_EQ(t.GetColHdrValue(j), kZD[j]);
  }
}

TEST_F(BottomWaterTablesTest, FirstRowsFollowThePublishedOnes) {
  // Bounded aquifers: within 2.5 %. Without end, at tD 0.1: the thin aquifers within 3 %; for
  // zD 0.3 and above the published row is plain vertical drainage of the aquifer below the
  // reservoir, while water that also comes round the reservoir's rim lifts ours by up to 17 %.
  for (const TableGrid& g : kGrids) {
    for (int j = 0; j < 7; ++j) {
      const double ours = tables_.Table(g.which).GetValue(0, j);
      const double tolerance = g.rD > 0.0 ? 0.025 : kZD[j] < 0.2 ? 0.03 : 0.175;
      EXPECT_NEAR(ours / g.publishedFirstRow[j], 1.0, tolerance) << "rD " << g.rD << " zD " << kZD[j];
      if (g.rD == 0.0) {
        EXPECT_GT(ours, g.publishedFirstRow[j]) << "zD " << kZD[j];
      }
    }
  }
}

TEST_F(BottomWaterTablesTest, InfluxRisesWithTimeAndFallsWithThickness) {
  for (const TableGrid& g : kGrids) {
    const CTwoDimArray& t = tables_.Table(g.which);
    for (int i = 0; i < g.rows; ++i) {
      for (int j = 0; j < 7; ++j) {
        if (i > 0) {
          EXPECT_GE(t.GetValue(i, j), t.GetValue(i - 1, j)) << "rD " << g.rD << " row " << i;
        }
        if (j > 0) {
          EXPECT_LE(t.GetValue(i, j), t.GetValue(i, j - 1)) << "rD " << g.rD << " row " << i;
        }
      }
    }
  }
}

TEST_F(BottomWaterTablesTest, BoundedAquifersFillUpToTheirWholeVolume) {
  // WD is normalised so that a drained aquifer of outer radius rD gives rD^2 / 2. Every bounded
  // table reaches it within 0.1 % by its last row, which then holds for ever: rD 10 once held
  // 47.4 to 48.8 from tD 350 on.
  for (const TableGrid& g : kGrids) {
    if (g.rD == 0.0) continue;
    const double drained = g.rD * g.rD / 2.0;
    for (double zD : kZD) {
      EXPECT_LE(Cell(g.which, g.last, zD), drained * (1.0 + 1e-3)) << "rD " << g.rD;
      EXPECT_NEAR(Cell(g.which, g.last, zD), drained, 1e-3 * drained) << "rD " << g.rD << " zD " << zD;
      // drained aquifers stay drained after the last row
      EXPECT_EQ(Cell(g.which, 10.0 * g.last, zD), Cell(g.which, g.last, zD));
      EXPECT_NEAR(WD_bottom(1e4, zD, g.rD, tables_), drained, 1e-3 * drained) << "rD " << g.rD << " zD " << zD;
    }
  }
}

TEST_F(BottomWaterTablesTest, AtLateTimesTheAquiferWithoutEndApproachesARadialOne) {
  // Water that converges on the reservoir's base meets a fixed extra resistance, which counts
  // for less and less against the radial one as the drained region grows.
  for (double zD : kZD) {
    double previous = 1.0;
    for (double tD : {1e4, 1e7, 1e10, 2e12}) {
      const double gap = std::fabs(Cell(kBottomWaterInfinite, tD, zD) / WD_radialInfinite(tD) - 1.0);
      EXPECT_LE(gap, previous) << "zD " << zD << " tD " << tD;
      previous = gap;
    }
    EXPECT_LT(previous, 0.06) << "zD " << zD;
  }
}

TEST_F(BottomWaterTablesTest, TheThinAquiferWithoutEndFollowsTheThinLayerSolution) {
  // A thin aquifer gives up the water right below the reservoir at once (WD 1/2) and the rest
  // radially, through the extra resistance of the evenly drained disc (a skin of 1/4):
  // WD = 1/2 + the inverse of K1(a) / (s^1.5 (K0(a) + a K1(a) / 4)), a = sqrt s. The zD 0.05
  // column keeps to it the closer the later, down to the tables' four figures.
  const vorn::model::testing::CStehfestInversion invert;
  const auto thinLayer = [&](double tD) {
    return 0.5 + invert(tD, [](double s) {
             const double a = std::sqrt(s);
             const double k1 = std::cyl_bessel_k(1.0, a);
             return k1 / (s * a * (std::cyl_bessel_k(0.0, a) + 0.25 * a * k1));
           });
  };
  struct Agreement {
    double from;
    double within;
  };
  const Agreement agreements[] = {{1.0, 2.5e-3}, {10.0, 1.3e-3}, {100.0, 1e-3}, {1000.0, 7.5e-4}};
  const CTwoDimArray& t = tables_.Table(kBottomWaterInfinite);
  for (int i = 0; i < t.GetRowCount(); ++i) {
    const double tD = t.GetRowHdrValue(i);
    const double error = std::fabs(t.GetValue(i, 0) / thinLayer(tD) - 1.0);
    for (const Agreement& a : agreements) {
      if (tD >= a.from) {
        EXPECT_LE(error, a.within) << "tD " << tD;
      }
    }
  }
}

TEST_F(BottomWaterTablesTest, LookupBlendsTheTablesThatBoundTheRadius) {
  const double zD = 0.4;
  const auto inf = [&](double tD) { return BottomWaterTableWD(tables_.Table(kBottomWaterInfinite), tD, zD); };
  const auto rd = [&](BottomWaterTable w, double tD) { return BottomWaterTableWD(tables_.Table(w), tD, zD); };
  struct Case {
    double tD, rD, expected;
  };
  const Case cases[] = {
      {1.0, 5.0, inf(1.0)},                                               // before rD 4 is felt
      {2.0, 4.0, inf(2.0)},                                               // up to tD 2 inclusive
      {4.0, 4.0, rd(kBottomWaterRD4, 4.0)},                               //
      {4.0, 5.0, (rd(kBottomWaterRD4, 4.0) + inf(4.0)) / 2.0},            // rD 6 not yet felt
      {50.0, 5.0, (rd(kBottomWaterRD4, 50.0) + rd(kBottomWaterRD6, 50.0)) / 2.0},
      {50.0, 6.0, rd(kBottomWaterRD6, 50.0)},                             //
      {5.0, 7.0, inf(5.0)},                                               //
      {7.0, 7.5, rd(kBottomWaterRD6, 7.0) + (inf(7.0) - rd(kBottomWaterRD6, 7.0)) * 0.75},
      {100.0, 7.0, (rd(kBottomWaterRD6, 100.0) + rd(kBottomWaterRD8, 100.0)) / 2.0},
      {8.0, 9.0, inf(8.0)},                                               //
      {15.0, 9.0, (rd(kBottomWaterRD8, 15.0) + inf(15.0)) / 2.0},         //
      {100.0, 10.0, rd(kBottomWaterRD10, 100.0)},                         //
      {100.0, 12.0, inf(100.0)},                                          // beyond rD 10
      {100.0, 3.9, 0.0},                                                  // below the tables
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(WD_bottom(c.tD, zD, c.rD, tables_), c.expected) << "tD " << c.tD << " rD " << c.rD;
  }
}

TEST_F(BottomWaterTablesTest, LookupIsContinuousInRadiusWhereTwoBandsMeet) {
  for (double tD : {7.0, 30.0, 300.0}) {
    for (double rD : {6.0, 8.0}) {
      EXPECT_NEAR(WD_bottom(tD, 0.5, rD, tables_), WD_bottom(tD, 0.5, rD * (1.0 + 1e-12), tables_), 1e-6)
          << "tD " << tD << " rD " << rD;
    }
  }
}

TEST_F(BottomWaterTablesTest, BlendedLookupRefusesAThicknessOutsideTheTables) {
  EXPECT_EQ(WD_bottom(50.0, 0.04, 5.0, tables_), 0.0);
  EXPECT_EQ(WD_bottom(50.0, 1.1, 5.0, tables_), 0.0);
  EXPECT_GT(WD_bottom(50.0, 1.0, 5.0, tables_), 0.0);
}

TEST_F(BottomWaterTablesTest, BeforeTheFirstTimeTheInfluxFallsToNothing) {
  const CTwoDimArray& t = tables_.Table(kBottomWaterInfinite);
  EXPECT_EQ(BottomWaterTableWD(t, 0.0, 0.5), 0.0);
  EXPECT_EQ(BottomWaterTableWD(t, -1.0, 0.5), 0.0);
  EXPECT_DOUBLE_EQ(BottomWaterTableWD(t, 0.05, 0.5), t.GetValue(0, 3) / 2.0);
  EXPECT_DOUBLE_EQ(WD_bottom(0.05, 0.5, 20.0, tables_), t.GetValue(0, 3) / 2.0);
  EXPECT_EQ(BottomWaterTableWD(t, 0.1, 0.5), t.GetValue(0, 3));
}

TEST_F(BottomWaterTablesTest, EachCreatedTableIsAnIndependentCopy) {
  auto a = CreateBottomWaterTable(kBottomWaterRD6);
  auto b = CreateBottomWaterTable(kBottomWaterRD6);
  a->SetValue(0, 0, 99.0, false);
  EXPECT_NE(a->GetValue(0, 0), b->GetValue(0, 0));
  EXPECT_TRUE(*b == tables_.Table(kBottomWaterRD6));
}

}  // namespace
}  // namespace vorn::model
