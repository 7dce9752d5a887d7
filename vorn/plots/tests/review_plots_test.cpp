// The review plots of the sample projects: curves, names, colours and axes.
#include "plots/review_plots.h"

#include <gtest/gtest.h>

#include <string>

#include "archive_fixture.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_object.h"
#include "graph/graph_types.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/plotdata/plot_data.h"

using namespace vorn::plots;

namespace {

class ReviewPlots : public vorn::archive::testing::ArchiveTest {
 protected:
  void Open(const char* file) {
    SetProjectDoc(&doc_);
    ASSERT_TRUE(doc_.OnOpenDocument((std::string(VORN_EXAMPLES) + "/" + file).c_str())) << file;
    vornCase_ = doc_.GetCase(0);
  }
  void TearDown() override {
    SetProjectDoc(nullptr);
    ArchiveTest::TearDown();
  }
  CPlotData& Fill(int kind) {
    data_ = std::make_unique<CPlotData>(&graph_);
    data_->SetOwnsContents(1);
    EXPECT_TRUE(FillPlotData(*vornCase_, kind, data_.get()));
    return *data_;
  }

  CVornDoc doc_;
  CVornCase* vornCase_ = nullptr;
  CGraphObject graph_;
  std::unique_ptr<CPlotData> data_;
};

TEST_F(ReviewPlots, BoAndRsStartAtOneAndZeroWithHeadroom) {
  Open("black_oil_gas_cap.vrn");
  CPlotData& data = Fill(kBoRsPlot);
  EXPECT_STREQ(data.GetTitle(), "Bo & Rs vs. P");
  ASSERT_EQ(data.GetCurveCount(), 2);
  EXPECT_EQ(data.GetCurve(0)->GetYAxis(), kAxisY);
  EXPECT_EQ(data.GetCurve(1)->GetYAxis(), kAxisY2);
  EXPECT_STREQ(data.GetXAxis()->m_csTitle, "Pressure (psia)");
  EXPECT_STREQ(data.GetYAxis()->m_csTitle, "Bo (RB/STB)");
  EXPECT_STREQ(data.GetY2Axis()->m_csTitle, "Rs (Mscf/STB)");
  EXPECT_EQ(data.GetYAxis()->m_nFixed, 1);
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMinimum, 1.0);
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMaximum, 1.05 * data.GetCurve(0)->GetYMax());
  EXPECT_DOUBLE_EQ(data.GetY2Axis()->m_dMinimum, 0.0);
  EXPECT_DOUBLE_EQ(data.GetY2Axis()->m_dMaximum, 1.05 * data.GetCurve(1)->GetYMax());
}

TEST_F(ReviewPlots, PVTPlotsOfAGasCase) {
  Open("dry_gas_volumetric.vrn");
  struct {
    int kind;
    const char* title;
    int curves;
    const char* yTitle;
  } cases[] = {{kBgZPlot, "Bg & Z vs. P", 2, "Bg  (RB/Mscf)"}, {kBwPlot, "Bw vs. P", 1, "Bw (RB/STB)"}};
  for (const auto& c : cases) {
    CPlotData& data = Fill(c.kind);
    EXPECT_STREQ(data.GetTitle(), c.title);
    EXPECT_EQ(data.GetCurveCount(), c.curves) << c.kind;
    EXPECT_STREQ(data.GetYAxis()->m_csTitle, c.yTitle);
    EXPECT_EQ(data.GetYAxis()->m_nFixed, 0) << "scaled from the curves";
  }
  EXPECT_STREQ(Fill(kBgZPlot).GetY2Axis()->m_csTitle, "Z");
}

TEST_F(ReviewPlots, OtherKindsLeaveThePlotDataEmpty) {
  Open("dry_gas_volumetric.vrn");
  CPlotData data(&graph_);
  for (int kind : {0, 13, 17, 21, 25}) {
    EXPECT_FALSE(FillPlotData(*vornCase_, kind, &data));
    EXPECT_EQ(data.GetCurveCount(), 0);
    EXPECT_TRUE(data.GetTitle().IsEmpty());
  }
}

TEST_F(ReviewPlots, RelativePermeabilityCurvesAreNamedAndColoured) {
  Open("black_oil_gas_cap.vrn");
  CWellData& wells = vornCase_->GetWellData();
  wells.InsertRelPermRows(0, 3);
  const double rows[3][3] = {{0.3, 0.0, 0.8}, {0.6, 0.3, 0.2}, {1.0, 1.0, 0.0}};
  for (int i = 0; i < 3; ++i) {
    wells.SetRelPermSo(i, rows[i][0]);
    wells.SetRelPermKro(i, rows[i][1]);
    wells.SetRelPermKrg(i, rows[i][2]);
  }
  CPlotData& rel = Fill(kRelPermPlot);
  ASSERT_EQ(rel.GetCurveCount(), 2);
  EXPECT_STREQ(rel.GetCurve(0)->GetName(), "Kro");
  EXPECT_EQ(rel.GetCurve(0)->GetLineColor(), RGB(0, 128, 0));
  EXPECT_STREQ(rel.GetCurve(1)->GetName(), "Krg");
  EXPECT_EQ(rel.GetCurve(1)->GetLineColor(), RGB(128, 0, 0));
  EXPECT_EQ(rel.GetCurve(1)->GetSymbolOn(), 0);
  EXPECT_STREQ(rel.GetXAxis()->m_csTitle, "Sliq (fraction)");
  EXPECT_STREQ(rel.GetYAxis()->m_csTitle, "Kro & Krg (fraction)");
  EXPECT_DOUBLE_EQ(rel.GetYAxis()->m_dMaximum, 1.0);

  CPlotData& ratio = Fill(kKgKoPlot);
  EXPECT_STREQ(ratio.GetTitle(), "Kg/Ko vs. Sliq");
  ASSERT_EQ(ratio.GetCurveCount(), 1);
  EXPECT_STREQ(ratio.GetCurve(0)->GetName(), "Kg/Ko");
  EXPECT_EQ(ratio.GetYAxis()->m_nType, 0) << "logarithmic";
  EXPECT_DOUBLE_EQ(ratio.GetYAxis()->m_dMinimum, ratio.GetCurve(0)->GetYMin());
  EXPECT_DOUBLE_EQ(ratio.GetYAxis()->m_dMaximum, ratio.GetCurve(0)->GetYMax());
}

TEST_F(ReviewPlots, CfPlotFromTheTableOrAMessage) {
  Open("dry_gas_volumetric.vrn");
  CReservoirData& rock = vornCase_->GetReservoirData();
  rock.RemoveAllCfTableRows();
  EXPECT_FALSE(CheckReviewPlotData(*vornCase_, kCfPlot, TRUE));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].text, "No Cf vs Pressure Data");

  rock.SetCfType(CReservoirData::kCfVariable);
  rock.SetTVDSS(10000.0);
  rock.SetOverburdenGradient(1.0);
  rock.SetInitialPressure(5000.0);
  rock.AddCfTableRow(5000.0, 1.0);
  rock.AddCfTableRow(6000.0, 0.99);
  rock.AddCfTableRow(7000.0, 0.97);
  EXPECT_TRUE(CheckReviewPlotData(*vornCase_, kCfPlot, TRUE));
  CPlotData& data = Fill(kCfPlot);
  EXPECT_STREQ(data.GetTitle(), "Cf vs Pressure Plot");
  ASSERT_EQ(data.GetCurveCount(), 2);
  EXPECT_EQ(data.GetCurve(1)->GetYAxis(), kAxisY2);
  EXPECT_STREQ(data.GetY2Axis()->m_csTitle, "Porosity Change (fraction of initial)");
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMinimum, 0.0);
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMaximum, 1.15 * data.GetCurve(0)->GetYMax());
  EXPECT_GT(data.GetCurve(0)->GetYMax(), 0.0);
}

TEST_F(ReviewPlots, PVTChecksNameTheMissingTable) {
  Open("dry_gas_volumetric.vrn");
  EXPECT_TRUE(CheckReviewPlotData(*vornCase_, kBgZPlot, TRUE));
  EXPECT_TRUE(sink_.Messages().empty());
}

}  // namespace
