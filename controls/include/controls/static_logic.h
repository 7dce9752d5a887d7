#pragma once
// The logic of the typed statics: a remembered text (kept while there is no window), the
// typed assignments and the readings back of the shown text, which never show a message.
#include "controls/control_window.h"
#include "controls/remembered_text.h"
#include "controls/value_fields.h"
#include "core/cstring.h"

class CStaticLogic {
 public:
  CStaticLogic() = default;
  CStaticLogic(const CStaticLogic&) = delete;
  CStaticLogic& operator=(const CStaticLogic&) = delete;
  virtual ~CStaticLogic() = default;

  // The dialog attaches the window: a static of a dialog (or property page) shows the
  // remembered text when one was set, so a template's text stays otherwise.
  void Attach(IControlWindow* window, BOOL parentIsDialog);
  void OnCloseOrDestroy() { m_text.Capture(); }
  void Detach() { m_text.Detach(); }
  IControlWindow* GetWindow() const { return m_text.Window(); }

  void SetWindowText(const char* text) { m_text.Set(text); }
  void GetWindowText(CString& text) const { m_text.Get(text); }
  int GetWindowText(char* buffer, int size) { return m_text.Get(buffer, size); }
  operator CString() const { return ShownText(); }

 protected:
  CString ShownText() const {
    CString text;
    GetWindowText(text);
    return text;
  }

 private:
  CRememberedText m_text;
};

// A whole-number static; `Fallback` is what a text that does not parse reads as.
template <class Value, int Fallback>
class TIntegerStaticLogic : public CStaticLogic {
 public:
  using value_type = typename Value::value_type;
  using CStaticLogic::SetWindowText;

  void SetWindowText(value_type value) { CStaticLogic::SetWindowText(Value::Format(value)); }
  value_type operator=(value_type value) {
    SetWindowText(value);
    return value;
  }
  operator value_type() const {
    value_type value = static_cast<value_type>(Fallback);
    Value::ValidateAndGet(ShownText(), value, nullptr);
    return value;
  }
};

using CShortStaticLogic = TIntegerStaticLogic<CShort, -1>;
using CUShortStaticLogic = TIntegerStaticLogic<CUShort, 0>;
using CLongStaticLogic = TIntegerStaticLogic<CLong, -1>;
using CULongStaticLogic = TIntegerStaticLogic<CULong, 0>;

// Assigned with its own settings (2 decimals, rounding on, fixed) or with settings given; the
// shown text reads back as the number it shows, no data for a blank text or "??", 0 when it
// is not a number.
class CDoubleStaticLogic : public CStaticLogic {
 public:
  using CStaticLogic::SetWindowText;

  void SetWindowText(double value, int decimals, int round, int scientific) {
    CStaticLogic::SetWindowText(CDouble::Format(value, decimals, round, scientific));
  }
  double operator=(double value) {
    SetWindowText(value, m_nDecimalPlaces, m_bRound, m_bScientific);
    return value;
  }
  operator double() const;

  void SetDecimalPlaces(int decimals) { m_nDecimalPlaces = decimals; }
  void SetRound(int round) { m_bRound = round; }
  void SetScientificNotation(int scientific) { m_bScientific = scientific; }

 private:
  int m_nDecimalPlaces = 2;
  int m_bRound = 1;
  int m_bScientific = 0;
};

// Shows dates in a style (0 mm/dd/yyyy, 1 mm/dd/yy, 2 mm/yyyy, 3 mm/yy) with a separator; a
// style beyond those leaves the shown text as it is.
class CDateStaticLogic : public CStaticLogic {
 public:
  using CStaticLogic::SetWindowText;

  void SetWindowText(const CDate& date, int style, char separator) {
    SetWindowText(date.JulianValue(), style, separator);
  }
  void SetWindowText(double dayNumber, int style, char separator);
  const CDate& operator=(const CDate& date) {
    SetWindowText(date, m_nDateStyle, m_cSeparator);
    return date;
  }
  double operator=(double dayNumber) {
    SetWindowText(dayNumber, m_nDateStyle, m_cSeparator);
    return dayNumber;
  }

  void SetDateStyle(int style) { m_nDateStyle = style; }
  void SetDateSeperator(char separator) { m_cSeparator = separator; }

 private:
  int m_nDateStyle = CDate::MMsDDsYYYY;
  char m_cSeparator = '/';
};
