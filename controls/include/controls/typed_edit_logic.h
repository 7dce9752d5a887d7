#pragma once
// The logic of the typed edits: an edit's base logic with a typed field. The value can be set
// before the window exists and read after it is gone; the full check names the field in its
// message and fails a running data exchange.
#include <type_traits>

#include "controls/edit_logic.h"
#include "controls/value_fields.h"

template <class Field>
class TTypedEditLogic : public CEditLogic, public Field {
 public:
  using value_type = typename Field::value_type;
  using CEditLogic::SetWindowText;

  // Shows the value's text through the remembered text (a date in a style beyond the four
  // leaves the text as it is).
  void SetWindowText(const value_type& value) {
    CString text;
    if (this->FormatValue(value, text)) CEditLogic::SetWindowText(text);
  }
  const value_type& operator=(const value_type& value) {
    SetWindowText(value);
    return value;
  }

  // The full check; TRUE with `value` set, or FALSE with `value` untouched after the failure
  // is reported (see CEditLogic::FailCheck).
  BOOL ValidateAndGet(value_type& value, IDataExchange* dx) {
    value_type checked = this->FailedValue();
    const CString message = this->CheckEntry(m_strControlName, EntryText(dx), checked);
    if (!message.IsEmpty()) return FailCheck(message, dx);
    value = checked;
    return TRUE;
  }
  BOOL GetValue(value_type& value) { return ValidateAndGet(value, nullptr); }
  // The value as typed so far, judged without a message: a page showing what the entry gives
  // while the user types must not interrupt a half-typed "-" or ".".
  BOOL PeekValue(value_type& value) const {
    CString text;
    GetWindowText(text);
    value_type checked = this->FailedValue();
    if (!this->CheckEntry(m_strControlName, text, checked).IsEmpty()) return FALSE;
    value = checked;
    return TRUE;
  }
  // The value, or the type's fallback (0; no data for doubles; the held date for dates).
  value_type GetValue() {
    value_type value = this->FailedValue();
    ValidateAndGet(value, nullptr);
    return value;
  }
  // (Dates convert through CDateEditLogic's own operators.)
  operator value_type() requires(!std::is_same_v<value_type, CDate>) { return GetValue(); }

  BOOL Validate() override {
    value_type ignored = this->FailedValue();
    return ValidateAndGet(ignored, nullptr);
  }
  BOOL DynamicValidate(const CString& text) override { return this->AcceptsWhileTyping(text); }
};

using CShortEditLogic = TTypedEditLogic<TIntegerField<CShort>>;
using CUShortEditLogic = TTypedEditLogic<TIntegerField<CUShort>>;
using CLongEditLogic = TTypedEditLogic<TIntegerField<CLong>>;
using CULongEditLogic = TTypedEditLogic<TIntegerField<CULong>>;

class CDoubleEditLogic : public TTypedEditLogic<CDoubleField> {
 public:
  using TTypedEditLogic::operator=;
  // With 0, a blank entry (no data) fails the full check.
  using CDoubleField::SetAllowNoData;
};

class CDateEditLogic : public TTypedEditLogic<CDateField> {
 public:
  using TTypedEditLogic::operator=;
  using TTypedEditLogic::SetWindowText;

  // The held date is set to the day and shown.
  void SetWindowText(double dayNumber) {
    m_date = dayNumber;
    TTypedEditLogic::SetWindowText(m_date);
  }
  double operator=(double dayNumber) {
    SetWindowText(dayNumber);
    return dayNumber;
  }
  // The entry checked into the held date, which is returned whether or not it passed.
  const CDate& GetDate() {
    ValidateAndGet(m_date, nullptr);
    return m_date;
  }
  operator const CDate&() { return GetDate(); }
  operator double() { return GetDate().JulianValue(); }
};
