// Whole-number fields: the value class's parser, then the field's limits.
#include "check_messages.h"
#include "controls/value_fields.h"
#include "typing_rules.h"

template <class Value>
CString TIntegerField<Value>::CheckEntry(const CString& name, const CString& text, value_type& value) const {
  CString message;
  value_type parsed = 0;
  if (!Value::ValidateAndGet(text, parsed, &message)) return message;
  const bool hasMinimum = m_minValue != kUnsetMinimum;
  const bool hasMaximum = m_maxValue != kUnsetMaximum;
  if ((hasMinimum && parsed < m_minValue) || (hasMaximum && parsed > m_maxValue)) {
    const CString minimum = Value::Format(m_minValue);
    const CString maximum = Value::Format(m_maxValue);
    return kaldor::OutOfRangeMessage(name, "value", hasMinimum ? &minimum : nullptr, hasMaximum ? &maximum : nullptr);
  }
  value = parsed;
  return CString();
}

template <class Value>
BOOL TIntegerField<Value>::AcceptsWhileTyping(const CString& text) const {
  TIntegerField widened = *this;
  kaldor::WidenToZero(widened.m_minValue, widened.m_maxValue, kUnsetMinimum, kUnsetMaximum);
  return kaldor::AcceptsAsBeginning(text, [&widened](const CString& entry) {
    value_type ignored = 0;
    return widened.CheckEntry(CString(), entry, ignored).IsEmpty();
  });
}

template class TIntegerField<CShort>;
template class TIntegerField<CUShort>;
template class TIntegerField<CLong>;
template class TIntegerField<CULong>;
