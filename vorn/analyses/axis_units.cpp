#include "analyses/axis_units.h"

#include "controls/stringex.h"
#include "model/aquifer/aquifer_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "vorn_resources.h"

namespace vorn::analyses {

namespace {

CString Text(UINT id) { return CStringEx::LoadStringS(id); }
CString Volume(int kind) { return vorn::model::ProjectVolumeUnit(kind, 0); }
CString Per(const CString& numerator, const CString& denominator) {
  return CStringEx::FormatS("%s/%s", numerator.GetString(), denominator.GetString());
}

CString WithUnit(const CString& title, const CString& unit) {
  if (unit.IsEmpty()) return title;
  return CStringEx::FormatS("%s (%s)", title.GetString(), unit.GetString());
}

CString TimeUnit() { return vorn::model::ProjectUsesDates() ? CString() : CString("Days"); }

CString InfluxSumUnit(const CVornCase& vornCase) {
  const bool steadyState = vornCase.GetAquiferData().GetFlowModel() == CAquiferData::kSchilthuisSteadyState;
  return Text(steadyState ? IDS_PSI_DAYS : IDS_PSI);
}

// S / E: the influx sum times the inverse of the expansion's unit.
CString InfluxPer(const CVornCase& vornCase, UINT surfaceId) {
  return CStringEx::FormatS("%s %s", InfluxSumUnit(vornCase).GetString(), Per(Text(surfaceId), Text(IDS_RB)).GetString());
}

}  // namespace

CString AxisUnitText(EAxisUnit unit, const CVornCase& vornCase) {
  switch (unit) {
    case EAxisUnit::kNone:
      return CString();
    case EAxisUnit::kTime:
      return TimeUnit();
    case EAxisUnit::kReservoirVolume:
      return Volume(CVornDoc::kReservoirVolume);
    case EAxisUnit::kGasVolume:
      return Volume(CVornDoc::kGasVolume);
    case EAxisUnit::kOilVolume:
      return Volume(CVornDoc::kOilVolume);
    case EAxisUnit::kGasExpansion:
      return Per(Text(IDS_RB), Text(IDS_MSCF));
    case EAxisUnit::kOilExpansion:
      return Per(Text(IDS_RB), Text(IDS_STB));
    case EAxisUnit::kGasPerOilExpansion:
      return Per(Text(IDS_STB), Text(IDS_MSCF));
    case EAxisUnit::kInfluxPerGasExpansion:
      return InfluxPer(vornCase, IDS_MSCF);
    case EAxisUnit::kInfluxPerOilExpansion:
      return InfluxPer(vornCase, IDS_STB);
    case EAxisUnit::kGasVolumePerPsi:
      return Per(Volume(CVornDoc::kGasVolume), Text(IDS_PSI));
    case EAxisUnit::kPerPsi:
      return Per("1", Text(IDS_PSI));
    case EAxisUnit::kReservoirVolumePerPsi:
      return Per(Volume(CVornDoc::kReservoirVolume), Text(IDS_PSI));
    case EAxisUnit::kOilExpansionPerPsi:
      return Per(AxisUnitText(EAxisUnit::kOilExpansion, vornCase), Text(IDS_PSI));
  }
  return CString();
}

CString AxisTitle(const CString& title, EAxisUnit unit, const CVornCase& vornCase) {
  return WithUnit(title, AxisUnitText(unit, vornCase));
}

CString AxisTitle(UINT titleId, EAxisUnit unit, const CVornCase& vornCase) {
  return AxisTitle(Text(titleId), unit, vornCase);
}

CString TimeAxisTitle() { return WithUnit(Text(IDS_TIME), TimeUnit()); }

}  // namespace vorn::analyses
