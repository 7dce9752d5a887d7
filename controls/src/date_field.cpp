// Date fields: the held date reads the text by its own styles, then the field's limits.
#include <string_view>

#include "check_messages.h"
#include "controls/value_fields.h"
#include "core/no_value.h"

CString CDateField::CheckEntry(const CString& name, const CString& text, CDate& value) {
  CString message;
  if (!m_date.ValidateAndSet(text, &message)) return message;
  const double day = m_date.JulianValue();
  const bool hasMinimum = vorn::HasValue(m_dMinValue);
  const bool hasMaximum = m_dMaxValue != DBL_MAX;
  if ((hasMinimum && day < m_dMinValue) || (hasMaximum && day > m_dMaxValue)) {
    const CString minimum = hasMinimum ? WriteThroughHeldDate(m_dMinValue) : CString();
    const CString maximum = hasMaximum ? WriteThroughHeldDate(m_dMaxValue) : CString();
    return kaldor::OutOfRangeMessage(name, "date", hasMinimum ? &minimum : nullptr, hasMaximum ? &maximum : nullptr);
  }
  value = m_date;
  return CString();
}

BOOL CDateField::AcceptsWhileTyping(const CString& text) const {
  return std::string_view(text.str()).find_first_not_of("0123456789-\\/") == std::string_view::npos;
}

CString CDateField::WriteThroughHeldDate(double dayNumber) {
  m_date = dayNumber;
  CString text;
  FormatDay(m_date.JulianValue(), text);
  return text;
}
