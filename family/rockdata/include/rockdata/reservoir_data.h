#pragma once
// CReservoirData: the rock data of one case. Initial pressure and saturations, the formation
// compressibility Cf (a constant, or a table of porosity against net overburden pressure),
// the water compressibility Cw and the aquifer rock's Cf. -1 marks a value not entered.
//
// Its section of the project file is its own ("Reservoir Data", after one empty line); the
// reader stops at its own last line, so the next section's reader finds its place.
#include <memory>
#include <span>
#include <vector>

#include "archive/object_ex.h"
#include "rockdata/reservoir_cum_cf.h"

class CArchiveEx;

class CReservoirData {
 public:
  static constexpr double kNotEntered = -1.0;
  // Cf types.
  static constexpr int kCfConstant = 0;
  static constexpr int kCfVariable = 1;

  CReservoirData() = default;
  CReservoirData(const CReservoirData& other);
  CReservoirData& operator=(const CReservoirData& other);
  ~CReservoirData();

  double GetInitialPressure() const { return m_dPi; }
  void SetInitialPressure(double pi) { m_dPi = pi; }
  double GetSwo() const { return m_dSwo; }
  void SetSwo(double value) { m_dSwo = value; }
  double GetSog() const { return m_dSog; }
  void SetSog(double value) { m_dSog = value; }
  double GetSwg() const { return m_dSwg; }
  void SetSwg(double value) { m_dSwg = value; }
  // The lowest liquid saturation of the oil zone: its connate water.
  double GetEndPointLiquidSaturation() const { return m_dSwo; }

  // 1 when Cf varies with pressure (the table), 0 for the constant.
  int GetCfType() const { return m_nCfType; }
  void SetCfType(int type) { m_nCfType = type; }
  // 0 Cf entered, 1 Newman sandstones, 2 Newman limestones, 3 Hall: how the constant was found.
  int GetCfCorrelation() const { return m_nCfCorrelation; }
  void SetCfCorrelation(int correlation) { m_nCfCorrelation = correlation; }
  double GetConstantCf() const { return m_dCf; }
  void SetConstantCf(double cf) { m_dCf = cf; }
  // 0 Cw entered, 1 Dodson-Standing.
  int GetCwType() const { return m_nCwType; }
  void SetCwType(int type) { m_nCwType = type; }
  double GetCw() const { return m_dCw; }
  void SetCw(double cw) { m_dCw = cw; }

  // Depth (ft, true vertical subsea) and overburden gradient (psi/ft) give the overburden
  // pressure of the table; -1 when either is not entered.
  double GetTVDSS() const { return m_dTVDSS; }
  void SetTVDSS(double value) { m_dTVDSS = value; }
  double GetOverburdenGradient() const { return m_dOBGradient; }
  void SetOverburdenGradient(double value) { m_dOBGradient = value; }
  double GetOverburdenPressure() const;
  void SetCfAquifer(double cf) { m_dCfAquifer = cf; }

  // The Cf table: CReservoirCumCf rows, owned, the first one the initial state (at Pi).
  CObExArray& GetCfTable() { return m_CfTable; }
  const CObExArray& GetCfTable() const { return m_CfTable; }
  int GetCfTableSize() const { return m_CfTable.GetSize(); }
  CReservoirCumCf* GetCfTableRow(int i) const;
  void AddCfTableRow(double netOverburden, double porosity);
  void RemoveAllCfTableRows() { m_CfTable.Clean(); }

  // Cf (1/psi) at pressure p: the constant, or the table's value for a variable Cf; -1 when
  // no Cf is available.
  double GetCf(double p) const;
  // The table's cumulative Cf from Pi down to p, (1 - porosity fraction) / (Pi - p), with the
  // porosity fraction interpolated linearly in pressure and extended along the end intervals;
  // -1 when the table cannot give one (fewer than two distinct pressures, no overburden).
  double GetVariableCf(double p) const;
  // The aquifer rock's Cf: as entered, else the reservoir's constant Cf; -1 without either.
  double GetCfAquifer() const;

  // A calculation run reads the table as it stood at its start.
  void StartCalculation();
  void EndCalculation();

  void Serialize(CArchiveEx& archive);

 private:
  struct Field;
  static std::span<const Field> Fields();
  struct PorosityPoint {
    double pressure;
    double fraction;
  };
  std::vector<PorosityPoint> PorosityPoints() const;
  void CopyFields(const CReservoirData& other);
  bool Load(CArchiveEx& archive);
  void Store(CArchiveEx& archive) const;

  double m_dPi = 0.0;
  double m_dSwo = kNotEntered;
  double m_dSog = kNotEntered;
  double m_dSwg = kNotEntered;
  int m_nCfType = kCfConstant;
  int m_nCfCorrelation = 0;
  double m_dCf = kNotEntered;
  double m_dCw = kNotEntered;
  int m_nCwType = 0;
  double m_dTVDSS = kNotEntered;
  double m_dOBGradient = kNotEntered;
  double m_dCfAquifer = kNotEntered;
  CObExArray m_CfTable;
  // The table's points while a calculation runs.
  std::unique_ptr<std::vector<PorosityPoint>> m_pCalculationPoints;
};
