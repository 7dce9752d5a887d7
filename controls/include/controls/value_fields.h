#pragma once
// The typed values of the edits and combo boxes: their limits and number settings, the full
// check of an entry (the parser's message or the range message) and the check while typing.
// The parsers are those of the value classes; the range messages are built here.
#include <limits>

#include "controls/double.h"
#include "controls/integers.h"
#include "core/cstring.h"
#include "core/no_value.h"
#include "core/wintypes.h"
#include "dates/date.h"

// A whole-number field of a value class (CShort, CUShort, CLong or CULong). A limit equal to
// the type's own limit is unset.
template <class Value>
class TIntegerField {
 public:
  using value_type = typename Value::value_type;
  static constexpr value_type kUnsetMinimum = std::numeric_limits<value_type>::min();
  static constexpr value_type kUnsetMaximum = std::numeric_limits<value_type>::max();

  TIntegerField() = default;
  TIntegerField(value_type minimum, value_type maximum) : m_minValue(minimum), m_maxValue(maximum) {}

  void SetMinMaxValues(value_type minimum, value_type maximum) {
    m_minValue = minimum;
    m_maxValue = maximum;
  }
  value_type GetMinValue() const { return m_minValue; }
  value_type GetMaxValue() const { return m_maxValue; }

  // The message of an entry that fails (the parser's, or the range message naming the field
  // `name`); empty, with `value` set, for one that passes.
  CString CheckEntry(const CString& name, const CString& text, value_type& value) const;
  // A partly typed entry: it passes with the range widened to reach 0 (so the first digits of
  // an entry beyond a limit away from 0 get through), as it stands or, when it ends in a sign,
  // a point or an exponent mark, with a digit to follow.
  BOOL AcceptsWhileTyping(const CString& text) const;

  // The value's text; always shown.
  static BOOL FormatValue(value_type value, CString& text) {
    text = Value::Format(value);
    return TRUE;
  }
  // The text a combo box writes for the value (list items, its edit field).
  static CString WriteValue(value_type value) { return Value::Format(value); }
  static value_type FailedValue() { return 0; }

 protected:
  value_type m_minValue = kUnsetMinimum;
  value_type m_maxValue = kUnsetMaximum;
};

extern template class TIntegerField<CShort>;
extern template class TIntegerField<CUShort>;
extern template class TIntegerField<CLong>;
extern template class TIntegerField<CULong>;

// A double field: decimals 2, rounding on, scientific notation off; DBL_MIN and DBL_MAX as
// limits mean none. The no-data value (DBL_MIN, a blank entry) passes only when no data is
// allowed and the limits take it in as the tiny positive number it is.
class CDoubleField {
 public:
  using value_type = double;

  void SetMinMaxValues(double minimum, double maximum) {
    m_dMinValue = minimum;
    m_dMaxValue = maximum;
  }
  void SetDecimalPlaces(int decimals) { m_nDecimalPlaces = decimals; }
  void SetRound(int round) { m_bRound = round; }
  void SetScientificNotation(int scientific) { m_bScientific = scientific; }
  double GetMinValue() const { return m_dMinValue; }
  double GetMaxValue() const { return m_dMaxValue; }
  int GetDecimalPlaces() const { return m_nDecimalPlaces; }
  int GetRound() const { return m_bRound; }
  int GetScientificNotation() const { return m_bScientific; }
  int GetAllowNoData() const { return m_bAllowNoData; }

  CString CheckEntry(const CString& name, const CString& text, double& value) const;
  // As for whole numbers, and the beginnings of the marker texts ("?", "+I", "-IN", ...).
  BOOL AcceptsWhileTyping(const CString& text) const;

  // The value with the field's decimals, rounding and notation.
  BOOL FormatValue(double value, CString& text) const {
    text = CDouble::Format(value, m_nDecimalPlaces, m_bRound, m_bScientific);
    return TRUE;
  }
  CString WriteValue(double value) const { return CDouble::Format(value, m_nDecimalPlaces, m_bRound, m_bScientific); }
  static double FailedValue() { return vorn::kNoValue; }

 protected:
  // Only the edits have the setting; the combo boxes always take a blank entry.
  void SetAllowNoData(int allow) { m_bAllowNoData = allow; }

  int m_nDecimalPlaces = 2;
  int m_bRound = 1;
  int m_bAllowNoData = 1;
  double m_dMinValue = vorn::kNoValue;
  double m_dMaxValue = DBL_MAX;
  int m_bScientific = 0;
};

// A date field: a held date (which decides what date texts it reads, see MakeStyleValid),
// a style for the texts it writes (0 mm/dd/yyyy, 1 mm/dd/yy, 2 mm/yyyy, 3 mm/yy), a
// separator, and limits as day numbers (DBL_MIN and DBL_MAX: none), which only the combo
// boxes set.
class CDateField {
 public:
  using value_type = CDate;

  CDateField() : m_date(1) {}

  // Styles beyond the four are kept (they write no text), so the style is held as an int.
  void SetDateStyle(int style) { m_nDateStyle = style; }
  void SetDateSeperator(char separator) { m_cSeparator = separator; }
  void MakeStyleValid(CDate::DATE_STYLE style, int valid) { m_date.MakeStyleValid(style, valid); }
  int GetDateStyle() const { return m_nDateStyle; }
  char GetDateSeperator() const { return m_cSeparator; }
  const CDate& GetHeldDate() const { return m_date; }

  // The held date takes the text (its message when it cannot), then the range test; limits in
  // the message are written through the held date, which is left on the last one written.
  CString CheckEntry(const CString& name, const CString& text, CDate& value);
  // Digits, '-', '\\' and '/' only; the date itself is judged on leaving.
  BOOL AcceptsWhileTyping(const CString& text) const;

  // The date in the field's style; FALSE, and `text` untouched, for a style beyond the four.
  BOOL FormatValue(const CDate& date, CString& text) const { return FormatDay(date.JulianValue(), text); }
  BOOL FormatDay(double dayNumber, CString& text) const {
    return CDate::FormatStyle(dayNumber, m_nDateStyle, text, m_cSeparator);
  }
  // The held date is set to the day and written in the style (empty for other styles): the
  // combo boxes write their dates so.
  CString WriteThroughHeldDate(double dayNumber);
  CString WriteValue(const CDate& date) { return WriteThroughHeldDate(date.JulianValue()); }
  CDate FailedValue() const { return m_date; }

 protected:
  void SetMinMaxValues(double minimum, double maximum) {
    m_dMinValue = minimum;
    m_dMaxValue = maximum;
  }
  void SetMinMaxValues(const CDate& minimum, const CDate& maximum) {
    SetMinMaxValues(minimum.JulianValue(), maximum.JulianValue());
  }

  CDate m_date;
  double m_dMinValue = vorn::kNoValue;
  double m_dMaxValue = DBL_MAX;
  int m_nDateStyle = CDate::MMsDDsYYYY;
  char m_cSeparator = '/';
};
