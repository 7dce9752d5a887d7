#include "report_loads.h"

#include <algorithm>

#include "general/report_view.h"

CReportLoads& CReportLoads::Instance() {
  static CReportLoads loads;
  return loads;
}

bool CReportLoads::TryBegin(CReportView* view) {
  if (!m_running) {
    m_running = true;
    return true;
  }
  if (!IsWaiting(view)) m_waiting.push_back(view);
  return false;
}

void CReportLoads::End() {
  m_running = false;
  if (m_waiting.empty()) return;
  CReportView* next = m_waiting.front();
  m_waiting.pop_front();
  next->RunQueuedLoad();
}

void CReportLoads::Forget(CReportView* view) {
  m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), view), m_waiting.end());
}

bool CReportLoads::IsWaiting(const CReportView* view) const {
  return std::find(m_waiting.begin(), m_waiting.end(), view) != m_waiting.end();
}
