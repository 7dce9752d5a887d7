#pragma once
// A case for the material-balance and fluid tests: one-column fluid tables (pressure down the
// rows, one column), rock data and a production history written out as values.
#include <initializer_list>
#include <utility>
#include <vector>

#include "fluidprops/two_dim_array.h"
#include "model/history/production.h"
#include "model/pvt/pvt_data.h"
#include "model/case/vorn_case.h"
#include "model_fixture.h"

namespace vorn::model::testing {

// (pressure, value) rows, in the order given.
using TableRows = std::initializer_list<std::pair<double, double>>;

inline CTwoDimArray OneColumnTable(TableRows rows, double column = 0.0) {
  std::vector<double> pressures;
  std::vector<double> values;
  for (const auto& [p, v] : rows) {
    pressures.push_back(p);
    values.push_back(v);
  }
  CTwoDimArray table;
  table.Init(static_cast<int>(pressures.size()), pressures.data(), 1, &column, values.data());
  table.SetRowHdrAscending(pressures.size() < 2 || pressures[0] < pressures[1]);
  return table;
}

// Replaces the table of a slot.
inline void PutTable(CPVTData& pvt, int slot, TableRows rows) {
  pvt.DeleteCalcData(slot);
  pvt.SetCalcData(slot, OneColumnTable(rows));
}

struct ProductionRecord {
  double days, np, gp, wp, gi, wi;
};

inline void AddProduction(CVornCase& vornCase, std::initializer_list<ProductionRecord> records) {
  for (const ProductionRecord& r : records) {
    auto* record = new CProduction();
    record->SetTime(r.days);
    record->SetNp(r.np);
    record->SetGp(r.gp);
    record->SetWp(r.wp);
    record->SetGi(r.gi);
    record->SetWi(r.wi);
    vornCase.GetProductionArray().Add(record);
  }
}

class CaseTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    doc_.SetTimeType(CVornDoc::kElapsedDays);
  }

  void SetRock(double pi, double swo, double sog, double swg, double cw, double cf) {
    CReservoirData& rock = case_.GetReservoirData();
    rock.SetInitialPressure(pi);
    rock.SetSwo(swo);
    rock.SetSog(sog);
    rock.SetSwg(swg);
    rock.SetCw(cw);
    rock.SetCfType(CReservoirData::kCfConstant);
    rock.SetConstantCf(cf);
  }

  CPVTData& Pvt() { return case_.GetPVTData(); }

  // A black oil's fluid from tables with its bubble point: Bg (the Z slot holding Bg), Bo, Rs
  // and Bw against pressure.
  void UseOilTables(double pb, TableRows bg, TableRows bo, TableRows rs, TableRows bw) {
    CPVTData& pvt = Pvt();
    pvt.SetZFacCor(ZFAC_TABLE);
    pvt.SetCalculateZ(1);
    pvt.SetOilFVFCor(OILFVF_TABLE);
    pvt.SetRsPbCor(RSPB_TABLE);
    pvt.SetWtrFVFCor(WTRFVF_TABLE);
    pvt.SetPb(pb);
    PutTable(pvt, CALC_ZFACTOR, bg);
    PutTable(pvt, CALC_OIL_FORM_VOL, bo);
    PutTable(pvt, CALC_GOR, rs);
    PutTable(pvt, CALC_WTR_FORM_VOL, bw);
  }

  CVornCase case_;
};

}  // namespace vorn::model::testing
