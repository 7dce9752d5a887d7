// The step table's storage.
#include "model/engine/step_table.h"

#include "dataobjects/curve_obj.h"
#include "model/common/numerics.h"

CStepTable::CStepTable() : m_dMaximumRecovery(vorn::model::kNoValue) {}

CStepTable::~CStepTable() = default;

CApparentOHIPStep* CStepTable::GetAt(int i) const {
  return i >= 0 && i < GetSize() ? m_Steps[static_cast<std::size_t>(i)].get() : nullptr;
}

CApparentOHIPStep* CStepTable::Add(std::unique_ptr<CApparentOHIPStep> step) {
  step->index = GetSize();
  m_Steps.push_back(std::move(step));
  return m_Steps.back().get();
}

void CStepTable::SetCalculatedPressure(int i, double days, double pressure) {
  auto* entry = new CPressure(days, pressure);
  if (i >= 0 && i < m_CalculatedPressures.GetCount()) {
    m_CalculatedPressures.SetAt(i, entry);
  } else {
    m_CalculatedPressures.Add(entry);
  }
}

void CStepTable::SetCalculatedPressureCurve(CCurveObj* curve) { m_pPressureCurve.reset(curve); }

void CStepTable::Clear() {
  m_Steps.clear();
  m_CalculatedPressures.Clean();
  m_pPressureCurve.reset();
  m_dMaximumRecovery = vorn::model::kNoValue;
}
