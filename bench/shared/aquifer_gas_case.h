#pragma once
// The benchmarks' dry gas with an unsteady-state radial aquifer: 300 Bscf at 5000 psia, Z by
// Dranchuk-Abou-Kassem, the aquifer's constants calculated from its data, and a history of
// pressure points each produced so that its p/Z lies on the volumetric line.
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/history/pressure.h"
#include "model/history/production.h"

namespace vorn::bench {

// points pressure points, one every dayStep days, each pressureStep psia below the one before.
inline void BuildAquiferGasCase(CVornDoc& doc, CVornCase& vornCase, int points, double dayStep, double pressureStep) {
  doc.SetReservoirType(CVornDoc::kDryGas);
  doc.SetTimeType(CVornDoc::kElapsedDays);
  SetProjectDoc(&doc);
  CPVTData& pvt = vornCase.GetPVTData();
  pvt.SetZFacCor(ZFAC_DRANCHUK_ABOU_KASSEM);
  pvt.SetTempF(200.0);
  pvt.SetTc(400.0);
  pvt.SetPc(670.0);
  CReservoirData& rock = vornCase.GetReservoirData();
  const double pi = 5000.0;
  rock.SetInitialPressure(pi);
  rock.SetSwg(0.2);
  rock.SetCw(3e-6);
  rock.SetCfType(CReservoirData::kCfConstant);
  rock.SetConstantCf(4e-6);
  rock.SetCfAquifer(4e-6);
  CAquiferData& aquifer = vornCase.GetAquiferData();
  aquifer.SetActive(1);
  aquifer.SetGeometry(CAquiferData::kRadial);
  aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
  aquifer.SetCalculateConstants(1);
  aquifer.SetPorosity(0.2);
  aquifer.SetReservoirThickness(40.0);
  aquifer.SetAquiferThickness(40.0);
  aquifer.SetInnerRadius(3000.0);
  aquifer.SetOuterRadius(30000.0);
  aquifer.SetBrinePermeability(50.0);
  aquifer.SetBrineViscosity(0.4);
  const double g = 300.0;
  const double bgi = pvt.GetBg(pi);
  for (int i = 0; i < points; ++i) {
    const double p = pi - pressureStep * i;
    const double day = dayStep * i;
    vornCase.GetPressureArray().Add(new CPressure(day, p));
    auto* record = new CProduction();
    record->SetTime(day);
    record->SetGp(g * (1.0 - bgi / pvt.GetBg(p)));
    vornCase.GetProductionArray().Add(record);
  }
}

}  // namespace vorn::bench
