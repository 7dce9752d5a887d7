#pragma once
// CPVTData: the fluid description of one case, with five settings of its own and the
// properties the material-balance engine, the plots and the reports ask for at a pressure.
//
// Units: psia, degrees F (TempF is the reservoir temperature), Bg in RB/Mscf, Bo and Bw in
// RB/STB, Rs and GOR in Mscf/STB (the library's correlations take scf/STB: the conversion
// happens here), compressibilities in 1/psi. Every property call stores its result in the
// matching field, so the fields hold the last value asked for.
#include "fluidprops/pvt_obj.h"

class CArchiveEx;
class CCurveObj;
class CVornCase;

class CPVTData : public CPVTObj {
  DECLARE_DYNCREATE(CPVTData)
 public:
  static constexpr UINT VERSION = 1;
  // The first point and the number of points of a pressure sweep up to Pmax.
  static constexpr double kSweepStart = 500.0;
  static constexpr int kSweepPoints = 25;

  CPVTData() = default;
  // The copy has no case link.
  CPVTData(const CPVTData& other);
  // The fluid description and the five settings; the case link of the target is kept.
  CPVTData& operator=(const CPVTData& other);
  ~CPVTData() override = default;

  // The owning case (not saved, not copied); the case sets it after construction.
  void SetCase(CVornCase* vornCase) { m_pCase = vornCase; }
  CVornCase* GetCase() const { return m_pCase; }

  // "PVT Data" and its tables, then the five keys. A failed read leaves the object as it was.
  using CObjectEx::Serialize;
  void Serialize(CArchiveEx& archive) override;

  // ---- Properties at a pressure; the stored values are left as they are.
  using CPVTObj::GetBg;
  using CPVTObj::GetBo;
  using CPVTObj::GetBw;
  using CPVTObj::GetRs;
  double GetBg(double P);
  double GetZ(double P);
  double GetRs(double P);
  double GetBo(double P);
  double GetBw(double P);
  // The pressure whose p/Z is pz; 0 from a Z table that is missing, no value when the
  // correlation finds none.
  double GetPressureForPoverZ(double pz);
  // The gas equivalent of condensate (Mscf/STB) of a wet or retrograde gas; no value otherwise
  // and without a project.
  double GetCondensateGE() const;
  // Rs of a choice (a table for -1 and -2, else the correlation `method`), for comparing.
  double GetRsByCorrelation(int choice, int method, double P);
  // The bubble point of an oil whose total solution gas is GOR (Mscf/STB); no value when none
  // can be found.
  double GetPbForGOR(int choice, double GOR);

  // ---- Condensate splits, from the condensate gravity and the GOR.
  double GetCondensateSG() const;
  double GetCondensateMW() const;
  double GetGasMoleFraction() const;
  double GetDryGas(double x) const;
  double GetCondensate(double x) const;

  // ---- Completeness. One-row tables count: they are constant in pressure.
  BOOL HasBoData() const;
  BOOL HasBgData() const;
  BOOL HasBwData() const;

  // ---- Tables and settings.
  CTwoDimArray* GetGasCalcTable() const { return GetCalcData(CALC_ZFACTOR); }
  CTwoDimArray* GetBwCalcTable() const { return GetCalcData(CALC_WTR_FORM_VOL); }
  CTwoDimArray* GetBoCalcTable() const { return GetCalcData(CALC_OIL_FORM_VOL); }
  CTwoDimArray* GetRsCalcTable() const { return GetCalcData(CALC_GOR); }
  int GetCalculateZ() const { return CalculateZ; }
  void SetCalculateZ(int value) { CalculateZ = value; }
  double GetCondensateGravity() const { return CondensateGravity; }
  void SetCondensateGravity(double api) { CondensateGravity = api; }
  int GetSpecOilCond() const { return SpecOilCond; }
  void SetSpecOilCond(int value) { SpecOilCond = value; }
  int GetCalcBo() const { return CalcBo; }
  void SetCalcBo(int value) { CalcBo = value; }
  double GetSpecifiedCo() const { return SpecifiedCo; }
  void SetSpecifiedCo(double co) { SpecifiedCo = co; }

  // ---- Curves for plots, owned by the caller; null when there is nothing to draw.
  CCurveObj* CreateBgCurve();
  CCurveObj* CreateZCurve();
  CCurveObj* CreateBwCurve();
  CCurveObj* CreateBoCurve();
  CCurveObj* CreateRsCurve();

 protected:
  int CalculateZ = 1;
  double CondensateGravity = -1.0;
  int SpecOilCond = 0;
  int CalcBo = 0;
  double SpecifiedCo = 1.5e-5;

 private:
  double RsAt(double P, double& sg) const;
  friend struct CPVTDataOilCurve;

  // Whether Pb holds a bubble point: a field that was never computed (-1) caps nothing.
  bool HasBubblePoint() const { return Pb > 0.0; }
  // The value of a table at (column value, P); no value without the table.
  static double TableValue(const CTwoDimArray* table, double columnValue, double P);
  // The larger of the history's highest pressure and Pi; needs the case link.
  double GetPmax() const;
  void CopySettings(const CPVTData& other);

  CVornCase* m_pCase = nullptr;
};

// The formation compressibility (1/psi) of a rock type (1, 2 or 3) at a porosity (fraction);
// no value for other types.
double CalcFormationCompressibility(double porosity, int rockType);
