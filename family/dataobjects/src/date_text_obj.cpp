#include "dataobjects/date_text_obj.h"

#include "core/no_value.h"
#include <algorithm>
#include <cfloat>

IMPLEMENT_DYNCREATE(CDateTextObj, CBaseDataObj)

void CDateTextObj::SetDateTextValues(int count, const double* dates, const CStringArray& texts) {
  const int n = dates ? std::max(count, 0) : 0;
  m_dates.assign(dates, dates + n);
  m_texts.assign(static_cast<size_t>(n), CString());
  for (int i = 0; i < n && i < texts.GetSize(); ++i) m_texts[i] = texts.GetAt(i);
}

double CDateTextObj::GetDate(int index) const { return index >= 0 && index < GetCount() ? m_dates[index] : vorn::kNoValue; }

CString CDateTextObj::GetText(int index) const { return index >= 0 && index < GetCount() ? m_texts[index] : CString(); }
