// The case's fluid description: its settings and file keys, the properties at a pressure, the
// condensate splits and the completeness checks.
#include "model/pvt/pvt_data.h"

#include <algorithm>
#include <memory>

#include "archive/archive_ex.h"
#include "dataobjects/curve_obj.h"
#include "model/common/keyed_fields.h"
#include "model/common/numerics.h"
#include "model/history/pressure.h"
#include "model/pvt/pz_solver.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

IMPLEMENT_DYNCREATE(CPVTData, CPVTObj)

using vorn::model::HasValue;
using vorn::model::IsZeroDivisor;
using vorn::model::kNoValue;
using vorn::model::Quotient;

namespace {

// The library's correlations take gas-oil ratios in scf/STB, this class keeps Mscf/STB.
constexpr double kScfPerMscf = 1000.0;
// Standard cubic feet per lb-mole of gas.
constexpr double kScfPerMole = 379.4;

bool NonZero(double x) { return !IsZeroDivisor(x); }

bool HasRows(const CTwoDimArray* table, int fewest) {
  return table && table->GetRowCount() >= fewest && table->GetColCount() >= 1;
}

}  // namespace

CPVTData::CPVTData(const CPVTData& other) : CPVTObj(other) { CopySettings(other); }

CPVTData& CPVTData::operator=(const CPVTData& other) {
  if (&other == this) return *this;
  CPVTObj::operator=(other);
  CopySettings(other);
  return *this;
}

void CPVTData::CopySettings(const CPVTData& other) {
  CalculateZ = other.CalculateZ;
  CondensateGravity = other.CondensateGravity;
  SpecOilCond = other.SpecOilCond;
  CalcBo = other.CalcBo;
  SpecifiedCo = other.SpecifiedCo;
}

void CPVTData::Serialize(CArchiveEx& archive) {
  // They follow the tables of "PVT Data", without a section line of their own.
  static const vorn::model::CKeyedField<CPVTData> kFields[] = {
      {"Calculate Z", &CPVTData::CalculateZ, vorn::model::kOffOn},
      {"Condensate Gravity", &CPVTData::CondensateGravity},
      {"Spec Oil Cond", &CPVTData::SpecOilCond, vorn::model::kOffOn},
      {"Specified Co", &CPVTData::SpecifiedCo},
      {"Calc Bo", &CPVTData::CalcBo, vorn::model::kOffOn}};
  if (archive.IsStoring()) {
    CPVTObj::Serialize(archive);
    vorn::model::WriteFields<CPVTData>(archive, *this, kFields);
    return;
  }
  // Read whole into a copy: a damaged section changes nothing.
  CPVTData read;
  if (!read.CPVTObj::Read(archive)) return;
  vorn::model::CSectionReader reader(archive);
  vorn::model::ReadFields<CPVTData>(reader, read, kFields);
  if (reader.Ok()) *this = read;
}

double CPVTData::TableValue(const CTwoDimArray* table, double columnValue, double P) {
  if (!table) return kNoValue;
  int status = CTwoDimArray::kInRange;
  const double value = table->Interpolate(columnValue, P, &status);
  return status == CTwoDimArray::kFailed ? kNoValue : value;
}

// Bg, Z, Rs, Bo and Bw at a pressure are computed into locals: the stored values are the
// user's data, which a plot, an analysis or a prediction reading them must not rewrite (the next
// save would keep the last pressure looked at).
double CPVTData::GetBg(double P) {
  double bg = kNoValue;
  if (ZFacCor == ZFAC_TABLE) {
    const double value = TableValue(GetGasCalcTable(), TempF, P);
    if (CalculateZ) return value;
    double z = value;
    if (HasValue(z)) Bg_Corr(TempF, P, StdPressure, z, bg);
    return bg;
  }
  double z = kNoValue;
  if (Zfactor(ZFacCor, TempF, P, Tc, Pc, z) != 0) return 0.0;
  Bg_Corr(TempF, P, StdPressure, z, bg);
  return bg;
}

double CPVTData::GetZ(double P) {
  double z = kNoValue;
  if (ZFacCor != ZFAC_TABLE) {
    Zfactor(ZFacCor, TempF, P, Tc, Pc, z);
    return z;
  }
  const CTwoDimArray* table = GetGasCalcTable();
  if (!table) return zfactor;
  if (!CalculateZ) return TableValue(table, TempF, P);
  double bg = TableValue(table, TempF, P);
  if (HasValue(bg)) CalcZforBg(TempF, P, StdPressure, bg, z);
  return z;
}

double CPVTData::GetRs(double P) {
  double sg = sg100;
  return RsAt(P, sg);
}

// Rs at a pressure; a correlation that finds the 100-psig gas gravity on its way gives it back
// in `sg` (Bo's correlation goes on from it).
double CPVTData::RsAt(double P, double& sg) const {
  // Rs stays at its bubble-point value above the bubble point, unless it is capped at the GOR.
  const double at = SpecOilCond == 0 && HasBubblePoint() ? std::min(P, Pb) : P;
  double rs = kNoValue;
  if (RsPbCor == RSPB_TABLE) {
    rs = TableValue(GetRsCalcTable(), 0.0, at);
  } else if (RsPbCor == RSPB_FLASH_DIFF_TABLE) {
    rs = TableValue(GetGORFlashDiffData(), 0.0, at);
  } else {
    double scf = 0.0;
    double pb = 0.0;
    const int status = Rs_Pb_Calc(RsPbCor, at, TempF, SGg, SepPres, SepTemp, API, 0.0, scf, sg, pb, nullptr);
    rs = status == 0 ? scf / kScfPerMscf : kNoValue;
  }
  if (SpecOilCond == 1 && GOR < rs) rs = GOR;
  return rs;
}

double CPVTData::GetBo(double P) {
  const bool fromTable = OilFVFCor == OILFVF_TABLE || OilFVFCor == OILFVF_FLASH_DIFF_TABLE;
  if (fromTable && CalcBo && HasBubblePoint() && P > Pb) {
    // Above the bubble point the table's Bo is extended with the specified compressibility.
    const double bob = GetBo(Pb);
    return !HasValue(bob) ? kNoValue : bob * vorn::model::GuardedExp((Pb - P) * SpecifiedCo);
  }
  if (OilFVFCor == OILFVF_FLASH_DIFF_TABLE) return TableValue(GetOilFlashDiffData(), 0.0, P);
  if (OilFVFCor == OILFVF_TABLE) return TableValue(GetBoCalcTable(), 0.0, P);
  double sg = sg100;
  if (OilFVFCor == OILFVF_VASQUEZ_BEGGS || OilFVFCor == OILFVF_KARTOATMODJO_SCHMIDT) {
    Calc_SG_100(OilFVFCor == OILFVF_KARTOATMODJO_SCHMIDT ? 1 : 0, SGg, SepPres, SepTemp, API, sg);
  }
  // For a correlation this sets the gravity again, by that correlation's rule.
  const double rs = RsAt(P, sg);
  double co = Co;
  double bo = 0.0;
  const int status = Bo_Co_Calc(OilFVFCor, TempF, P, API, SGg, sg, Pb, kScfPerMscf * GOR, kScfPerMscf * rs, 0, 0, co, bo);
  return status == 0 ? bo : kNoValue;
}

double CPVTData::GetBw(double P) {
  // The shared driver writes its result into the stored Bw, which is given back afterwards.
  const double stored = Bw;
  const double bw = Calc_Bw(P, TempF) == 0 ? Bw : kNoValue;
  Bw = stored;
  return bw;
}

double CPVTData::GetPmax() const {
  if (!m_pCase) return kNoValue;
  return std::max(m_pCase->GetPressureArray().GetMaxPressure(), m_pCase->GetReservoirData().GetInitialPressure());
}

double CPVTData::GetPressureForPoverZ(double pz) {
  if (ZFacCor == ZFAC_TABLE) {
    const std::unique_ptr<CCurveObj> zCurve(CreateZCurve());
    if (!zCurve) return 0.0;
    CCurveObj pOverZ(zCurve->GetNumPoints());
    for (int i = 0; i < zCurve->GetNumPoints(); ++i) {
      double p = 0.0;
      double z = 0.0;
      zCurve->GetCurveData(i, &p, &z);
      pOverZ.SetCurveData(i, Quotient(p, z), p);
    }
    double p = kNoValue;
    pOverZ.LinearInterpol(pz, 0, 0, p);
    return p;
  }
  vorn::model::CRealFunctionGetZforP function(Tc, Pc, TempF, StdPressure, pz);
  double p = kNoValue;
  vorn::model::FindPressureForPoverZ(function, p);
  return p;
}

double CPVTData::GetCondensateGE() const {
  const CVornDoc* doc = GetProjectDoc();
  if (!doc) return kNoValue;
  const int type = doc->GetReservoirType();
  if (type != CVornDoc::kWetGas && type != CVornDoc::kRetrogradeGas) return kNoValue;
  double ge = kNoValue;
  CondGE(CondensateGravity, StdPressure, ge);
  return ge;
}

double CPVTData::GetRsByCorrelation(int choice, int method, double P) {
  if (choice == RSPB_TABLE) return TableValue(GetRsCalcTable(), 0.0, P);
  if (choice == RSPB_FLASH_DIFF_TABLE) return TableValue(GetGORFlashDiffData(), 0.0, P);
  double rs = 0.0;
  double sg = 0.0;
  double pb = 0.0;
  const int status =
      Rs_Pb_Calc(static_cast<RS_PB_COR>(method), P, TempF, SGg, SepPres, SepTemp, API, 0.0, rs, sg, pb, nullptr);
  return status == 0 ? rs / kScfPerMscf : kNoValue;
}

double CPVTData::GetPbForGOR(int choice, double gor) {
  if (choice == RSPB_TABLE) {
    const CTwoDimArray* table = GetRsCalcTable();
    if (!HasRows(table, 1)) return kNoValue;
    int status = CTwoDimArray::kInRange;
    const double pb = table->InterpolateRow(0.0, gor, &status);
    return status == CTwoDimArray::kFailed ? kNoValue : pb;
  }
  if (choice == RSPB_FLASH_DIFF_TABLE) {
    const CTwoDimArray* table = GetGORFlashDiffData();
    if (!HasRows(table, 1)) return kNoValue;
    // The Rs curve with its axes swapped: (Rs, P) per row.
    CCurveObj swapped(table->GetRowCount());
    for (int row = 0; row < table->GetRowCount(); ++row) {
      const double p = table->GetRowHdrValue(row);
      swapped.SetCurveData(row, TableValue(table, 0.0, p), p);
    }
    double pb = kNoValue;
    swapped.LinearInterpol(gor, 0, 0, pb);
    return pb;
  }
  double rs = 0.0;
  double sg = 0.0;
  double pb = 0.0;
  const int status = Rs_Pb_Calc(static_cast<RS_PB_COR>(choice), 0.0, TempF, SGg, SepPres, SepTemp, API,
                                kScfPerMscf * gor, rs, sg, pb, nullptr);
  return status == 0 ? pb : kNoValue;
}

double CPVTData::GetCondensateSG() const { return Quotient(141.5, CondensateGravity + 131.5); }

double CPVTData::GetCondensateMW() const { return Quotient(5954.0, CondensateGravity - 8.811); }

double CPVTData::GetGasMoleFraction() const {
  const double a = kScfPerMscf * GOR / kScfPerMole;
  return Quotient(a, a + Quotient(350.0 * GetCondensateSG(), GetCondensateMW()));
}

double CPVTData::GetDryGas(double x) const { return x * GetGasMoleFraction(); }

double CPVTData::GetCondensate(double x) const { return IsZeroDivisor(GOR) ? 0.0 : GetDryGas(x) / GOR; }

BOOL CPVTData::HasBoData() const {
  if (OilFVFCor == OILFVF_FLASH_DIFF_TABLE) return HasRows(GetOilFlashDiffData(), 2);
  if (OilFVFCor == OILFVF_TABLE) return HasRows(GetBoCalcTable(), 2);
  return Pb > 1e-11 && NonZero(TempF) && NonZero(API) && NonZero(SGg) && NonZero(GOR);
}

BOOL CPVTData::HasBgData() const {
  if (ZFacCor == ZFAC_TABLE) return HasRows(GetGasCalcTable(), 1);
  return NonZero(TempF) && NonZero(Tc) && NonZero(Pc);
}

BOOL CPVTData::HasBwData() const {
  if (WtrFVFCor == WTRFVF_TABLE) return HasRows(GetBwCalcTable(), 1);
  return NonZero(TempF);
}

// Rock types 1 and 2 by Newman, G.H., JPT (Feb. 1973) (consolidated sandstone, limestone);
// 3 by Hall, H.N., Trans. AIME 198 (1953).
double CalcFormationCompressibility(double porosity, int rockType) {
  using vorn::model::GuardedPow;
  switch (rockType) {
    case 1:
      return Quotient(9.732e-5, GuardedPow(1.0 + 55.8721 * porosity, 1.42859));
    case 2:
      return Quotient(0.853531, GuardedPow(1.0 + 2476640.0 * porosity, 0.9299));
    case 3:
      return 1.87e-6 * GuardedPow(porosity, -0.415);
    default:
      return kNoValue;
  }
}
