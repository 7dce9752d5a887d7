#pragma once
// CWellData: what a prediction needs to turn reservoir pressure into rates: the productivity
// index of a well test, the producing well count and the flowing bottom-hole pressure (FBHP)
// over time, and the gas/oil relative permeability and viscosity tables. Times are days from
// the project start.
#include <span>
#include <vector>

#include "core/cstring.h"
#include "core/wintypes.h"
#include "model/common/keyed_fields.h"

class CArchiveEx;
class CCurveObj;
class CDate;

class CWellData {
 public:
  struct WellCountRow {
    double days = 0.0;
    int count = 0;
  };
  struct FBHPRow {
    double days = 0.0;
    double fbhp = 0.0;
  };
  // Liquid saturation So with the oil and gas relative permeabilities.
  struct RelPermRow {
    double so = 0.0;
    double kro = 0.0;
    double krg = 0.0;
  };
  struct ViscosityRow {
    double p = 0.0;
    double uo = 0.0;
    double ug = 0.0;
  };

  int GetPISource() const { return m_nPISource; }
  void SetPISource(int v) { m_nPISource = v; }
  int GetCalculationType() const { return m_nCalculationType; }
  void SetCalculationType(int v) { m_nCalculationType = v; }
  int GetRelPermOption() const { return m_nRelPermOption; }
  void SetRelPermOption(int v) { m_nRelPermOption = v; }
  int GetViscosityOption() const { return m_nViscosityOption; }
  void SetViscosityOption(int v) { m_nViscosityOption = v; }

  // The well test; each setter drops the cached productivity index.
  double GetFBHP() const { return m_dFBHP; }
  void SetFBHP(double v);
  double GetRESP() const { return m_dRESP; }
  void SetRESP(double v);
  double GetQf() const { return m_dQf; }
  void SetQf(double v);
  // Qf / (RESP - FBHP), the no-value marker when the drawdown counts as zero.
  double GetPI() const;

  int GetInitialWellCount() const { return m_nInitWellCount; }
  void SetInitialWellCount(int n) { m_nInitWellCount = n; }
  double GetInitialFBHP() const { return m_dFBHPInit; }
  void SetInitialFBHP(double v) { m_dFBHPInit = v; }

  // Well count history. Row indexes outside the history read 0 and are not written.
  int GetWellCountHistorySize() const { return static_cast<int>(m_WellCounts.size()); }
  double GetWellCountDays(int i) const;
  CDate GetWellCountDate(int i, const CDate& start) const;
  int GetWellCount(int i) const;
  void SetWellCountDays(int i, double days);
  void SetWellCountDate(int i, const CDate& date, const CDate& start);
  void SetWellCount(int i, int n);
  // The change from the row before, or from the initial count for row 0.
  int GetWellCountChange(int i) const;
  // Sets row i's change and keeps the changes of the later rows.
  void SetWellCountChange(int i, int delta);
  // n copies of the row before i (for i = 0: day 0 with the initial count).
  void InsertWellCountRows(int i, int n);
  void DeleteWellCountRows(int i, int n);
  void SortWellCountHistory();
  // 0 for negative days; the count of the last row not after (days, 0), else the initial count.
  int GetWellCountAt(double days) const;
  int GetWellCountAt(const CDate& date, const CDate& start) const;
  BOOL ValidateWellCountHistory(UINT& id, CString& text) const;

  // FBHP history, alike.
  int GetFBHPHistorySize() const { return static_cast<int>(m_FBHPs.size()); }
  double GetFBHPDays(int i) const;
  CDate GetFBHPDate(int i, const CDate& start) const;
  double GetFBHPValue(int i) const;
  void SetFBHPDays(int i, double days);
  void SetFBHPDate(int i, const CDate& date, const CDate& start);
  void SetFBHPValue(int i, double fbhp);
  void InsertFBHPRows(int i, int n);
  void DeleteFBHPRows(int i, int n);
  void SortFBHPHistory();
  double GetFBHPAt(double days) const;
  double GetFBHPAt(const CDate& date, const CDate& start) const;
  BOOL ValidateFBHPHistory(UINT& id, CString& text) const;

  // Relative permeability table, kept sorted by So, then Kro, then Krg.
  int GetRelPermRowCount() const { return static_cast<int>(m_RelPerm.size()); }
  void InsertRelPermRows(int i, int n);
  void DeleteRelPermRows(int i, int n);
  void SortRelPerm();
  double GetRelPermSo(int i) const;
  double GetRelPermKro(int i) const;
  double GetRelPermKrg(int i) const;
  void SetRelPermSo(int i, double v);
  void SetRelPermKro(int i, double v);
  void SetRelPermKrg(int i, double v);
  // soMin: the lowest liquid saturation the case allows (its connate water).
  BOOL ValidateRelPerm(UINT& id, CString& text, double soMin) const;
  // Krg/Kro at liquid saturation so, log-linear between the neighbouring rows that have no
  // zero permeability; FALSE when no ratio can be given.
  BOOL GetKrgKroRatio(double so, double& ratio) const;
  // New curves against So that the caller owns.
  CCurveObj* CreateKroCurve() const;
  CCurveObj* CreateKrgCurve() const;
  CCurveObj* CreateKrgKroCurve() const;

  // Viscosity table, kept sorted by P, then Uo, then Ug.
  int GetViscosityRowCount() const { return static_cast<int>(m_Viscosities.size()); }
  void InsertViscosityRows(int i, int n);
  void DeleteViscosityRows(int i, int n);
  void SortViscosity();
  double GetViscosityP(int i) const;
  double GetViscosityUo(int i) const;
  double GetViscosityUg(int i) const;
  void SetViscosityP(int i, double v);
  void SetViscosityUo(int i, double v);
  void SetViscosityUg(int i, double v);
  BOOL ValidateViscosity(UINT& id, CString& text) const;
  // Linear in pressure between the neighbouring rows, the end intervals extended beyond the
  // table; FALSE with fewer than two rows or over an interval of no pressure.
  BOOL GetViscositiesAt(double p, double& uo, double& ug) const;

  // Section "Well Data" and its sub-sections, read from files of version 2.12 on ("FBHP
  // History" and "FBHPInit" from 2.14; older files take FBHPInit from FBHP). A damaged section
  // changes nothing.
  void Serialize(CArchiveEx& archive);

 private:
  static std::span<const vorn::model::CKeyedField<CWellData>> FileFields();
  bool Load(CArchiveEx& archive);
  void Store(CArchiveEx& archive) const;

  int m_nPISource = 0;
  int m_nCalculationType = 0;
  int m_nRelPermOption = 0;
  int m_nViscosityOption = 0;
  double m_dFBHP = 0.0;
  double m_dRESP = 0.0;
  double m_dQf = 0.0;
  int m_nInitWellCount = 0;
  double m_dFBHPInit = 0.0;
  std::vector<WellCountRow> m_WellCounts;
  std::vector<RelPermRow> m_RelPerm;
  std::vector<ViscosityRow> m_Viscosities;
  std::vector<FBHPRow> m_FBHPs;
  mutable bool m_bPIValid = false;
  mutable double m_dPI = 0.0;
};
