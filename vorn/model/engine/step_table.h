#pragma once
// CStepTable: the results of a case's last step-table build or prediction run, kept by its
// prediction settings: the steps (owned), the calculated pressure of each step as a pressure
// list (times in days, flag word 0 for the influx), the curve of calculated pressure against
// time and the maximum recovery of a black oil. Not saved and not copied.
#include <memory>
#include <vector>

#include "model/history/pressure.h"
#include "model/engine/step.h"

class CCurveObj;

class CStepTable {
 public:
  CStepTable();
  ~CStepTable();
  CStepTable(const CStepTable&) = delete;
  CStepTable& operator=(const CStepTable&) = delete;

  int GetSize() const { return static_cast<int>(m_Steps.size()); }
  bool IsEmpty() const { return m_Steps.empty(); }
  // The step, or null outside the table.
  CApparentOHIPStep* GetAt(int i) const;
  CApparentOHIPStep* Add(std::unique_ptr<CApparentOHIPStep> step);
  void RemoveAll() { m_Steps.clear(); }

  CPressureArray& GetCalculatedPressures() { return m_CalculatedPressures; }
  const CPressureArray& GetCalculatedPressures() const { return m_CalculatedPressures; }
  // Stores the entry at index i, replacing the one there; one past the end appends.
  void SetCalculatedPressure(int i, double days, double pressure);

  // Owned; the setter deletes the curve held before.
  CCurveObj* GetCalculatedPressureCurve() const { return m_pPressureCurve.get(); }
  void SetCalculatedPressureCurve(CCurveObj* curve);

  // Percent; the no-value marker until a black-oil run sets it.
  double GetMaximumRecovery() const { return m_dMaximumRecovery; }
  void SetMaximumRecovery(double percent) { m_dMaximumRecovery = percent; }

  // Steps, calculated pressures, curve and recovery.
  void Clear();

 private:
  std::vector<std::unique_ptr<CApparentOHIPStep>> m_Steps;
  CPressureArray m_CalculatedPressures;
  std::unique_ptr<CCurveObj> m_pPressureCurve;
  double m_dMaximumRecovery;
};
