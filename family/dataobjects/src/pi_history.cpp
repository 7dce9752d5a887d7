#include "dataobjects/pi_history.h"

#include "core/no_value.h"
#include <cfloat>

IMPLEMENT_DYNCREATE(CPIData, CObject)
IMPLEMENT_DYNAMIC(CPIDataArray, CGeneralObArray)
IMPLEMENT_DYNCREATE(CPIHistory, CObject)
IMPLEMENT_DYNAMIC(CPIWellArray, CGeneralObArray)

CPIData::CPIData() : m_Date(0), m_dValues{vorn::kNoValue, vorn::kNoValue, vorn::kNoValue, vorn::kNoValue, vorn::kNoValue} {}

CPIData::CPIData(const CDate& date, double v1, double v2, double v3, double v4, double v5) : CPIData() {
  Set(date, v1, v2, v3, v4, v5);
}

CPIData& CPIData::operator=(const CPIData& other) {
  m_Date = other.m_Date;
  for (int i = 0; i < kValues; ++i) m_dValues[i] = other.m_dValues[i];
  return *this;
}

void CPIData::Set(const CDate& date, double v1, double v2, double v3, double v4, double v5) {
  m_Date = date;
  m_dValues[0] = v1;
  m_dValues[1] = v2;
  m_dValues[2] = v3;
  m_dValues[3] = v4;
  m_dValues[4] = v5;
}

void CPIData::SetValue(int index, double value) {
  if (index >= 0 && index < kValues) m_dValues[index] = value;
}

CPIHistory::~CPIHistory() { delete m_pData; }

void CPIHistory::Set(const CString& completionKey, const CString& zoneCode, const CString& identifier,
                     CPIDataArray* data) {
  m_csCompletionKey = completionKey;
  m_csZoneCode = zoneCode;
  m_csIdentifier = identifier;
  if (data != m_pData) delete m_pData;
  m_pData = data;
}
